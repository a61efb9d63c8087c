/*
 * Turns simple shapes into vertices and triangles. Each shape adds its vertices in one run and
 * builds its triangles from the first index, so it depends on the mesh numbering them
 * consecutively.
 */
#include "paint/Pen.h"

#include <array>

namespace jichuan::ink {
namespace {

using Circle = std::array<Vec2, Pen::kMostSides + 1>;

// Fans make most of a picture's vertices, so their corners are worked out once.
const Circle& UnitCircle(int sides) {
    // Built once, at the first call. Row n holds n + 1 points, the last at the same angle as the
    // first, so that Fan can close without wrapping its index.
    static const auto circles = [] {
        std::array<Circle, Pen::kMostSides + 1> all;
        for (int n = 1; n <= Pen::kMostSides; ++n) {
            for (int i = 0; i <= n; ++i) all[n][i] = Unit(2 * kPi * Share(i, n));
        }
        return all;
    }();
    // Throws for more than kMostSides instead of reading past the table.
    return circles.at(sides);
}

}  // namespace

// The corners must go round the outline, because both triangles share the diagonal from a to c.
void Pen::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    const int n = Dot(a, color);
    for (const Vec2 corner : {b, c, d}) Dot(corner, color);
    mesh.AddTriangle(n, n + 1, n + 2);
    mesh.AddTriangle(n, n + 2, n + 3);
}

void Pen::Line(Vec2 from, Vec2 to, float width, Color color) {
    // Ends that nearly coincide give a zero vector, so the band collapses and shows nothing.
    const Vec2 half = Across(Normalized(to - from)) * (width / 2);
    Quad(from + half, to + half, to - half, from - half, color);
}

void Pen::Fan(Vec2 centre, Vec2 radii, int sides, Color color, Rim rim) {
    const Circle& circle = UnitCircle(sides);
    const Color edge = rim == Rim::Soft ? color.WithAlpha(0) : color;
    const int hub = Dot(centre, color);
    for (int i = 0; i <= sides; ++i) {
        const int corner = Dot(centre + Vec2{radii.x * circle[i].x, radii.y * circle[i].y}, edge);
        if (i > 0) mesh.AddTriangle(hub, corner - 1, corner);
    }
}

void Pen::ClosedFan(Vec2 centre, Vec2 radii, int sides, Color color) {
    const Circle& circle = UnitCircle(sides);
    const int hub = Dot(centre, color);
    for (int i = 0; i < sides; ++i) {
        const int corner = Dot(centre + Vec2{radii.x * circle[i].x, radii.y * circle[i].y}, color);
        if (i > 0) mesh.AddTriangle(hub, corner - 1, corner);
    }
    // The rim holds the indices hub + 1 to hub + sides, so this triangle joins the last corner to
    // the first.
    mesh.AddTriangle(hub, hub + sides, hub + 1);
}

void Pen::Star(Vec2 centre, float radius, Color color) {
    const int hub = Dot(centre, color);
    for (int i = 0; i <= 10; ++i) {
        // Even steps are the five tips, starting straight up, and odd steps the notches. Step 10
        // repeats step 0 to close the star.
        const int corner = Dot(centre + Unit(i * kPi / 5 - kPi / 2) * (i % 2 == 0 ? radius : 0.51f * radius), color);
        if (i > 0) mesh.AddTriangle(hub, corner - 1, corner);
    }
}

}  // namespace jichuan::ink
