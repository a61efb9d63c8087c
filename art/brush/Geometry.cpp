/*
 * Does the arithmetic of rectangles, affine transforms and flattened paths. Curves and ellipses
 * become plain lists of points when they are made, so Transformed and Bounds need only go through
 * points. Each operation returns a new value and leaves its operands alone.
 */
#include "brush/Geometry.h"

#include <algorithm>

namespace jichuan::art {

// The index counts from 0: in 3 columns and 2 rows, index 4 is column 1, row 1.
Rect Rect::Cell(int columns, int rows, int index) const {
    const int column = index % columns, row = index / columns;
    return {x + width * column / columns, y + height * row / rows, width / columns, height / rows};
}

Transform Transform::Turn(float degrees, Point about) {
    const float cosine = std::cos(degrees * kPi / 180), sine = std::sin(degrees * kPi / 180);
    // Moves `about` to the origin, turns, and moves back. 90 degrees about the origin take (1, 0)
    // to (0, 1), which is downwards.
    return Shift(about) * Transform{cosine, sine, -sine, cosine, 0, 0} * Shift(about * -1);
}

Transform Transform::operator*(const Transform& first) const {
    const Point origin = (*this)({first.e, first.f});
    return {a * first.a + c * first.b,
            b * first.a + d * first.b,
            a * first.c + c * first.d,
            b * first.c + d * first.d,
            origin.x,
            origin.y};
}

Path Path::Line(std::vector<Point> points, bool closed) {
    return {{{std::move(points), closed}}};
}

Path Path::Curve(const std::vector<Point>& points, bool closed) {
    constexpr int kSteps = 12;
    const int count = static_cast<int>(points.size());
    if (count < 3) return Line(points, closed);

    // A closed curve wraps round for its neighbours; an open one repeats its end points.
    auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Each span runs from p1 up to but not including p2, where the next begins. An open curve
        // therefore needs its last point added: 4 points give 3 * 12 + 1 = 37.
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;  // Catmull-Rom
            const Point cubic = (p1 - p2) * 3 + p3 - p0, square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
            curve.push_back(p1 + ((cubic * t + square) * t + p2 - p0) * (t / 2));
        }
    }
    if (!closed) curve.push_back(points.back());
    return Line(std::move(curve), closed);
}

Path Path::Ellipse(Point centre, float radiusX, float radiusY) {
    constexpr int kSteps = 72;
    std::vector<Point> points;
    for (int step = 0; step < kSteps; ++step) {
        // Starts at the upper left, at -2 radians. The last step stops short of the first point,
        // since the contour is closed.
        const float angle = 2 * kPi * step / kSteps - 2;
        points.push_back(centre + Point{radiusX * std::cos(angle), radiusY * std::sin(angle)});
    }
    return Line(std::move(points), true);
}

Path Path::Box(Rect rect) {
    return Line({{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}},
                true);
}

Path Path::Transformed(const Transform& transform) const {
    Path moved = *this;
    for (Contour& contour : moved.contours) {
        for (Point& point : contour.points) point = transform(point);
    }
    return moved;
}

Rect Path::Bounds() const {
    // Starts inside out, so a path without points is recognised below and gives an empty
    // rectangle.
    Point low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Contour& contour : contours) {
        for (Point point : contour.points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace jichuan::art
