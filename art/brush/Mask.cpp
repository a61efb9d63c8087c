/*
 * Holds pixel coverage as fractions for a rectangle of whole pixels. Cairo rasterises a shape into
 * bytes, which become floats; after that, masks are softened by running means and combined by
 * multiplication.
 */
#include "brush/Mask.h"

#include <cairo.h>

#include <algorithm>

namespace jichuan::art {
namespace {

// A running mean down each column, written out transposed so that a second call does the rows.
std::vector<float> BlurAndTranspose(const std::vector<float>& cover, int width, int height, int reach) {
    std::vector<float> blurred(cover.size()), sums(width);
    const float weight = 1.f / (2 * reach + 1);
    // Starts above the top so that the sums are filled before the first row is written. Each step
    // adds one row and drops one, so the cost per pixel does not grow with `reach`. Rows outside
    // count as 0: with reach 1, a column 0, 3, 0 becomes 1, 1, 1.
    for (int y = -reach; y < height; ++y) {
        const int entering = y + reach, leaving = y - reach - 1;
        for (int x = 0; x < width; ++x) {
            if (entering < height) sums[x] += cover[entering * width + x];
            if (leaving >= 0) sums[x] -= cover[leaving * width + x];
            if (y >= 0) blurred[x * height + y] = sums[x] * weight;
        }
    }
    return blurred;
}

}  // namespace

Rect Overlap(Rect first, Rect second) {
    // Rounds outwards, so 0.2 to 3.5 becomes 0 to 4 and partly covered pixels are kept.
    const float left = std::floor(std::max(first.x, second.x)), top = std::floor(std::max(first.y, second.y));
    const float right = std::ceil(std::min(first.Right(), second.Right()));
    const float bottom = std::ceil(std::min(first.Bottom(), second.Bottom()));
    return left < right && top < bottom ? Rect{left, top, right - left, bottom - top} : Rect{};
}

// Fractions of `area` are cut off, so it should be whole pixels, as Overlap returns them.
Mask::Mask(Rect area) : left(area.x), top(area.y), width(area.width), height(area.height), cover(width * height) {}

Mask::Mask(Rect area, const Path& shape) : Mask(area) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cairo = cairo_create(surface);
    for (const Contour& contour : shape.contours) {
        cairo_new_sub_path(cairo);
        for (Point point : contour.points) cairo_line_to(cairo, point.x - left, point.y - top);
    }
    // Fills all contours as one path, by cairo's default winding rule: a hole must run against its
    // outline. Open contours are closed for the fill.
    cairo_fill(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);

    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned x = 0; x < width; ++x) cover[row * width + x] = bytes[row * stride + x] * (1 / 255.f);
    }
    cairo_surface_destroy(surface);
}

Rect Mask::Area() const {
    return {1.f * left, 1.f * top, 1.f * width, 1.f * height};
}

Mask Mask::Blurred(float radius) const {
    // Two passes spread by twice the reach, about `radius` in all: 10 gives reach 5. The area does
    // not grow, so what spreads past its edge is lost.
    const int reach = std::max(1, static_cast<int>(radius / 2 + 0.5f));
    Mask blurred = *this;
    for (int pass = 0; pass < 2; ++pass) {
        // The inner call returns the mask transposed, so the outer one takes height and width
        // swapped and turns it back.
        blurred.cover = BlurAndTranspose(BlurAndTranspose(blurred.cover, width, height, reach), height, width, reach);
    }
    return blurred;
}

void Mask::Intersect(const Mask& other) {
    for (unsigned row = 0; row < height; ++row) {
        // Pixels outside the other mask read as 0 and are cleared.
        for (unsigned x = 0; x < width; ++x) cover[row * width + x] *= other.At(left + x, top + row);
    }
}

}  // namespace jichuan::art
