#pragma once

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace jichuan::art {

inline constexpr float kPi = std::numbers::pi_v<float>;

inline float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}

// Rises smoothly from 0 at `from` to 1 at `to`.
inline float Ease(float from, float to, float value) {
    float t = (value - from) / (to - from);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return t * t * (3 - 2 * t);
}

// As in SVG, y runs down and angles run clockwise.
struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    float Dot(Point other) const { return x * other.x + y * other.y; }
    float Length() const { return std::sqrt(Dot(*this)); }
};

inline Point Lerp(Point from, Point to, float share) {
    return from + (to - from) * share;
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    Point Centre() const { return {x + width / 2, y + height / 2}; }
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // One cell of this rectangle cut into a grid, counted row by row from the top left.
    Rect Cell(int columns, int rows, int index) const;
};

// SVG's matrix(a b c d e f). In a product the right-hand transform acts first.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Transform Shift(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Transform Zoom(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Transform Turn(float degrees, Point about = {});
    static Transform Parse(std::string_view svgTransform);

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Transform operator*(const Transform& first) const;
    float Magnification() const { return std::sqrt(std::abs(a * d - b * c)); }
};

struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

// Lines and curves, flattened into short straight pieces.
struct Path {
    std::vector<Contour> contours;

    static Path Parse(std::string_view svgPathData);
    static Path Line(std::vector<Point> points, bool closed = false);
    // A smooth curve through the points.
    static Path Curve(const std::vector<Point>& points, bool closed = false);
    static Path Ellipse(Point centre, float radiusX, float radiusY);
    static Path Box(Rect rect);

    Path Transformed(const Transform& transform) const;
    Rect Bounds() const;
};

}  // namespace jichuan::art
