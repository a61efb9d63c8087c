/*
 * Holds the brush strokes shared by the battle pictures, built as strips and fans in the mesh.
 * Brush, Ring and Wash roughen their edges with Hash, which depends on an index alone, so a redraw
 * with the same input gives the same wobble. Ribbon and Scatter combine the simpler strokes into
 * moving effects, driven by a progress from 0 to 1.
 */
#include "paint/FightPen.h"

#include <algorithm>

namespace jichuan::ink {

float FightPen::Hash(int index) {
    // Unsigned arithmetic wraps on overflow, which the mixing relies on. The low 16 bits give a
    // value from 0 to 1 with both ends included, and index 0 gives 0.
    std::uint32_t mixed = static_cast<std::uint32_t>(index) * 0x9E3779B1u;
    mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA77u;
    return static_cast<float>(mixed & 0xFFFFu) / 65535;
}

void FightPen::Spot(Vec2 centre, float radius, Color color, Rim rim) {
    if (radius > 0 && color.a > 0) Fan(centre, {radius, radius}, radius < 7 ? 7 : 16, color, rim);
}

void FightPen::Brush(const Curve& curve, float width, Color color, float from, float to) {
    if (color.a <= 0 || from >= to) return;
    const int steps = width < 3 ? 9 : 22;
    for (int i = 0; i <= steps; ++i) {
        const float along = Share(i, steps);
        const float t = from + (to - from) * along;
        const Vec2 point = curve.At(t);
        // Half the thickness is 0.4625 of the width in the middle and 0.05 at the ends, before the
        // roughening. The taper follows `along`, so a partly drawn curve is also pointed at both
        // of its ends.
        const Vec2 half = Across(curve.Direction(Clamp01(t))) * ((1.65f * along * (1 - along) + 0.05f) * width);
        Pair(point + half * (0.85f + 0.3f * Hash(i + 6)), color, point - half * (0.85f + 0.3f * Hash(i + 34)), color,
             i == 0);
    }
}

void FightPen::Ring(Vec2 centre, float radius, float start, float sweep, float width, Color color) {
    if (radius < 1 || std::abs(sweep) < 0.01f || color.a <= 0) return;
    const int steps = radius > 95 ? 60 : 32;
    for (int i = 0; i <= steps; ++i) {
        const float along = Share(i, steps);
        const Vec2 outwards = Unit(start + along * sweep);
        // At mid-stroke this is 0.54 of the width, times a factor between 0.76 and 1.1. The sweep
        // may be negative, which draws the ring the other way round.
        const float half = (2 * along * (1 - along) + 0.04f) * width * (0.76f + 0.34f * Hash(i + 7));
        Rung(centre + outwards * radius, outwards * half, color, i == 0);
    }
}

void FightPen::Wash(Rect area, Color color) {
    if (std::abs(area.w) < 0.1f) return;
    // Taking the absolute width lets bars run leftwards. A width of 306 gives 25 steps, and the
    // limits keep short washes at 4 and long ones at 40.
    const int steps = std::clamp(FloorToInt(std::abs(area.w) / 12), 4, 40);
    const float depth = std::min(0.14f * area.h, 2.0f);
    for (int i = 0; i <= steps; ++i) {
        const float x = area.x + area.w * Share(i, steps);
        Pair({x, area.y + depth * Hash(i + 3)}, color, {x, area.Bottom() - depth * Hash(i + 44)}, color, i == 0);
    }
}

void FightPen::Ribbon(const Curve& curve, float progress, float width, Color color) {
    // Nothing is drawn at either end of the range, so callers can pass a clamped progress without
    // testing whether the effect has started or ended.
    if (progress <= 0 || progress >= 1) return;
    // The head arrives at 0.72 and the tail leaves at 0.14. At progress 0.5 the visible piece runs
    // from about 0.42 to 0.69 of the curve.
    const float head = Clamp01(progress / 0.72f);
    const float tail = Clamp01((progress - 0.14f) / 0.86f);
    const float fade = 1 - Clamp01((progress - 0.76f) / 0.24f);

    // Halo, body, gold edge and pale core; then the glowing head.
    Brush(curve, 2.4f * width, Fade(color, 0.18f * fade), tail, head);
    Brush(curve, width, Fade(color, 0.93f * fade), tail, head);
    Brush(curve + Vec2{0, -0.41f * width}, 1.9f, Fade(fight.timber, 0.78f * fade), tail, head);
    Brush(curve, 0.23f * width, Fade(Paper, 0.95f * fade), tail, head);
    Spot(curve.At(head), 2.7f * width, Fade(Amber, 0.92f * fade), Rim::Soft);
    Spot(curve.At(head), 0.37f * width, Fade(Paper, fade));

    for (int drop = 0; drop < 8; ++drop) {
        const float along = Hash(drop + 1);
        const Vec2 point = curve.At(tail + along * (head - tail)) + Vec2{0, (Hash(drop + 10) - 0.5f) * 3 * width};
        Spot(point, 1 + 2 * along, Fade(drop % 3 == 2 ? color : Amber, fade * along));
    }
}

void FightPen::Scatter(Vec2 centre, float progress, float reach, int count, Color color) {
    if (progress <= 0 || progress >= 1) return;
    for (int i = 1; i <= count; ++i) {
        const float size = Hash(i + 26);
        const Vec2 thrown = Unit(2.4f * i) * ((58 + 112 * size) * reach) - Vec2{0, 28};
        // The square term pulls the sparks down, against the initial lift of 28 in `thrown`.
        const auto flight = [&](float t) { return centre + thrown * t + Vec2{0, 69 * t * t}; };
        // The streak reaches back 0.09 in progress; the limit at 0 keeps its start from falling
        // behind the centre of the burst.
        const Vec2 start = flight(std::max(progress - 0.09f, 0.0f));
        const Vec2 end = flight(progress);
        const Color faded = Fade(i % 3 == 1 ? Amber : color, 1 - progress * progress);
        Brush({start, (start + end) / 2, end}, 2 + 3 * size, faded);
        Spot(end, (1 - progress) * (1 + 4 * size), faded);
    }
}

}  // namespace jichuan::ink
