/*
 * Turns the yard's ovals, tapered strokes and berries into fans and point pairs. The constructor
 * picks the garden's frame or a bench's. Shapes too small or too transparent to see are dropped
 * here, so painters may shrink and fade freely. The state is held by reference and must outlive
 * the pen.
 */
#include "paint/CraftPen.h"

namespace jichuan::ink {
namespace {

// The stove's foot, at (368, 241) in the garden, stands at (66, 137) of a bench.
constexpr float kBenchScale = 0.76f;
// Comes to (-213.68, -46.16).
constexpr Vec2 kBenchOrigin = Vec2{66, 137} - Vec2{368, 241} * kBenchScale;

}  // namespace

CraftPen::CraftPen(Mesh& mesh, const CraftInk::State& yard)
    : Pen(yard.bench < 0 ? Pen(mesh) : Pen(mesh, kBenchOrigin, kBenchScale)), yard(yard) {}

void CraftPen::Oval(Vec2 centre, float rx, float ry, Color color, Rim rim) {
    if (rx < 0.2f || ry < 0.2f || color.a <= 0) return;
    Fan(centre, {rx, ry}, rx < 5 ? 8 : rx < 20 ? 14 : 28, color, rim);
}

void CraftPen::Brush(const Curve& curve, float radius, Color left, Color right, int segments) {
    if (radius < 0.12f || (left.a <= 0 && right.a <= 0)) return;
    for (int i = 0; i <= segments; ++i) {
        const float t = Share(i, segments);
        const Vec2 point = curve.At(t);
        // The 0.04 keeps a sliver of width where Hump is zero.
        const Vec2 half = Across(curve.Direction(t)) * ((Hump(t) * 0.96f + 0.04f) * radius);
        Pair(point - half, left, point + half, right, i == 0);
    }
}

void CraftPen::Berry(Vec2 centre, float radius, Color color) {
    Disc(centre, radius, color);
    Oval(centre + Vec2{-0.18f, -0.22f} * radius, 0.86f * radius, 0.77f * radius, Fade(Sun, 0.8f), Rim::Soft);
    // Oval drops this highlight on tiny berries: a radius of 0.9 gives a height of 0.189, under
    // its 0.2 limit.
    Oval(centre + Vec2{-0.29f, -0.38f} * radius, 0.24f * radius, 0.21f * radius, Foam);
}

}  // namespace jichuan::ink
