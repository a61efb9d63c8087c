#pragma once

#include <cmath>

#include "base/Numbers.h"
#include "engine/Mesh.h"

// What all the painters have in common. Each has its own brushes, which differ in their taper and their grain.
// Angles are radians; y grows downwards, so they turn clockwise.
namespace jichuan::ink {

inline Vec2 Unit(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// The point at `angle` on an upright ellipse around the origin.
inline Vec2 OnEllipse(Vec2 radii, float angle) {
    return {radii.x * std::cos(angle), radii.y * std::sin(angle)};
}

// A quarter turn clockwise.
constexpr Vec2 Across(Vec2 v) {
    return {-v.y, v.x};
}

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-5f ? v / length : Vec2{};
}

// A quadratic Bézier curve from a to c, drawn towards b.
struct Curve {
    Vec2 a, b, c;

    constexpr Vec2 At(float t) const { return a * ((1 - t) * (1 - t)) + b * (2 * t * (1 - t)) + c * (t * t); }
    Vec2 Direction(float t) const { return Normalized((b - a) + ((c - b) - (b - a)) * t); }
    constexpr Curve operator+(Vec2 shift) const { return {a + shift, b + shift, c + shift}; }
};

// How far `t` has come from `begin` to `end`, as 0..1.
constexpr float Stage(float t, float begin, float end) {
    return begin == end ? 0 : Clamp01((t - begin) / (end - begin));
}

// Starts fast and slows to a stop.
constexpr float Ease(float t) {
    return t * (2 - t);
}

constexpr float Smooth(float t) {
    return SmoothStep(0, 1, t);
}

// Two ways from 0 up to 1 and back. In float, Bell(1) is a hair below zero, so what it fades is not drawn at all.
constexpr float Hump(float t) {
    return 4 * t * (1 - t);
}

inline float Bell(float t) {
    return std::sin(kPi * Clamp01(t));
}

inline float Fraction(float value) {
    return Repeat(value, 1);
}

constexpr float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

constexpr Color Fade(Color color, float opacity) {
    return color.Faded(Clamp01(opacity));
}

// Adds strips, fans and quads to a mesh. A design point p lands at origin + scale * p.
class Pen {
public:
    explicit Pen(Mesh& mesh, Vec2 origin = {}, float scale = 1) : mesh(mesh), origin(origin), scale(scale) {}

    // One rung of a strip. Unless it is the first, it is joined to the rung before.
    void Pair(Vec2 a, Color colorA, Vec2 b, Color colorB, bool first) {
        const int n = Dot(a, colorA);
        Dot(b, colorB);
        if (first) return;
        mesh.AddTriangle(n - 2, n - 1, n);
        mesh.AddTriangle(n, n - 1, n + 1);
    }

    // A rung that reaches `half` to either side of `middle`.
    void Rung(Vec2 middle, Vec2 half, Color color, bool first) {
        Pair(middle + half, color, middle - half, color, first);
    }

    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);
    // A straight band of the whole `width`.
    void Line(Vec2 from, Vec2 to, float width, Color color);

    enum class Rim { Hard, Soft };  // a soft rim is transparent, which makes a glow
    static constexpr int kMostSides = 44;
    // An ellipse of `sides` triangles, whose rim starts and ends on the same angle with a vertex each time.
    void Fan(Vec2 centre, Vec2 radii, int sides, Color color, Rim rim);
    // The same with one vertex for each corner of the rim: the last triangle goes back to the first corner.
    void ClosedFan(Vec2 centre, Vec2 radii, int sides, Color color);
    void Star(Vec2 centre, float radius, Color color);

private:
    int Dot(Vec2 point, Color color) { return mesh.AddVertex(origin + point * scale, color); }

    Mesh& mesh;
    Vec2 origin;
    float scale;
};

}  // namespace jichuan::ink
