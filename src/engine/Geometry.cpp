/*
 * Overlaps rectangles, and runs affine maps backwards, over whole rectangles and one after
 * another.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jichuan {

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::Intersect(Rect other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // For spans 0 to 10 and 20 to 25 the difference is -10, which becomes a width of 0.
    return {left, top, std::max(0.f, std::min(Right(), other.Right()) - left),
            std::max(0.f, std::min(Bottom(), other.Bottom()) - top)};
}

Vec2 Transform::Unapply(Vec2 p) const {
    const float area = Determinant();
    if (area == 0) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    const Vec2 d = p - origin;
    // Cramer's rule, with the determinant as divisor.
    return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
}

Rect Transform::Bounds(Rect rect) const {
    const Vec2 corner = Apply(rect.Origin());
    const Vec2 across = xAxis * rect.w;
    const Vec2 down = yAxis * rect.h;
    // An axis may point backwards: -10 across moves the left edge 10 to the left and still adds 10
    // to the width.
    return {corner.x + std::min(across.x, 0.f) + std::min(down.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(down.y, 0.f), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer origin is added only to the inner origin.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

}  // namespace jichuan
