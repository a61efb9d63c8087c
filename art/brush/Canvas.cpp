/*
 * Keeps a sheet of premultiplied pixels together with the transform, window, clip and opacity in
 * force, and hands the pixels to cairo for compositing and to libpng for writing. Apply, Clip,
 * Enter and Thin change the state for whatever is painted afterwards; a Scope saves a copy of it
 * and puts that back. Cairo paints straight into the canvas's own pixel vector, so Paste and Load
 * have nothing to copy back.
 */
#include "brush/Canvas.h"

#include <cairo.h>
#include <png.h>

#include <stdexcept>

#include "brush/Print.h"
#include "brush/Shading.h"

namespace jichuan::art {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo's view of a canvas's pixels.
Surface SurfaceOf(const Canvas& canvas) {
    // The surface borrows the pixels and must not outlive them. Cairo takes no const pointer, and
    // Paste and Load do paint through this one.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(canvas.Pixels().data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, canvas.Width(), canvas.Height(),
                                                4 * canvas.Width()),
            cairo_surface_destroy};
}

Surface SurfaceOf(const Mask& mask) {
    const Rect area = mask.Area();
    // Cairo pads the rows of an A8 surface, so the bytes are placed by its stride, not by the
    // width.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, area.width, area.height), cairo_surface_destroy);
    unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) bytes[y * stride + x] = 255 * mask.At(area.x + x, area.y + y);
    }
    // Cairo must be told that the bytes were changed behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Inks as a PNG file lists them, no longer premultiplied.
struct Swatches {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;

    explicit Swatches(const std::vector<uint32_t>& inks) {
        for (const uint32_t ink : inks) {
            const uint32_t alpha = ink >> 24;
            // Divides the alpha out again: a stored 64 under alpha 128 becomes 64 * 255 / 128 =
            // 127. Full transparency gives 0 instead of a division by zero.
            const auto straight = [=](int shift) -> png_byte {
                return alpha ? std::min(255u, (ink >> shift & 255) * 255 / alpha) : 0;
            };
            colours.push_back({straight(16), straight(8), straight(0)});
            alphas.push_back(alpha);
        }
    }
};

}  // namespace

Canvas::Scope::Scope(Canvas& canvas) : canvas(canvas) {
    canvas.saved.push_back(canvas.state);
}

Canvas::Scope::~Scope() {
    // The saved states form a stack, so scopes must end in the reverse order of their making.
    // Pixels and `random` are not put back.
    canvas.state = std::move(canvas.saved.back());
    canvas.saved.pop_back();
}

// Bounds() reads the members `width` and `height`, so the class must declare them before `state`.
Canvas::Canvas(int width, int height, uint64_t seed)
    : random(seed), width(width), height(height), pixels(width * height), state{.window = Bounds()} {}

void Canvas::Apply(const Transform& transform) {
    // The newest transform acts first: after Translate(10, 0) and Scale(2), x = 3 lands at 16.
    state.transform = state.transform * transform;
}

void Canvas::Clip(const Path& shape) {
    const Path onSheet = shape.Transformed(state.transform);
    state.window = Overlap(state.window, onSheet.Bounds());
    auto mask = std::make_shared<Mask>(state.window, onSheet);
    // Saved states may share the old mask, so the new one is multiplied by it and the old one
    // stays untouched.
    if (state.clip) mask->Intersect(*state.clip);
    state.clip = std::move(mask);
}

void Canvas::Enter(Rect cell) {
    // Without turn or skew the cell stays an upright rectangle, and the window alone can clip it,
    // without a mask.
    if (state.transform.b == 0 && state.transform.c == 0) {
        const Rect box = Path::Box(cell).Transformed(state.transform).Bounds();
        // Rounds the edges and not the size, so that neighbouring cells meet without gap or
        // overlap: cells 10.4 wide have edges at 0, 10 and 21.
        const float left = std::round(box.x), top = std::round(box.y);
        state.window =
            Overlap(state.window, {left, top, std::round(box.Right()) - left, std::round(box.Bottom()) - top});
    } else {
        Clip(Path::Box(cell));
    }
    // Comes after the clipping, because `cell` is given in the coordinates from before the move.
    Translate(cell.x, cell.y);
}

void Canvas::Thin(float opacity) {
    state.opacity *= opacity;
}

void Canvas::Paste(const Canvas& picture, Rect area, float opacity) {
    // A side of zero would give a matrix that cannot be inverted, which cairo refuses.
    if (area.width == 0 || area.height == 0) return;
    const Surface target = SurfaceOf(*this), source = SurfaceOf(picture);
    cairo_t* cairo = cairo_create(target.get());
    cairo_rectangle(cairo, state.window.x, state.window.y, state.window.width, state.window.height);
    cairo_clip(cairo);
    // With a clip, the picture goes to a layer of its own first, so that the mask can be applied
    // to it below.
    if (state.clip) cairo_push_group(cairo);

    // Read from the right: the picture's pixels are stretched to the size of `area`, moved to its
    // corner, then taken to the sheet. A picture 200 wide in an area 50 wide has a zoom of 0.25.
    const Transform t = state.transform * Transform::Shift({area.x, area.y}) *
                        Transform::Zoom(area.width / picture.width, area.height / picture.height);
    const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.e, t.f};
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    // The better filter is slow, and only shows when a picture shrinks to less than half.
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             t.Magnification() < 0.5f ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, opacity * state.opacity);

    if (state.clip) {
        // Popping the group also restores the matrix from before the push, so the mask is placed
        // in sheet pixels.
        cairo_pop_group_to_source(cairo);
        cairo_mask_surface(cairo, SurfaceOf(*state.clip).get(), state.clip->Area().x, state.clip->Area().y);
    }
    cairo_destroy(cairo);
}

Rect Canvas::Painted() const {
    // Starts inside out, so a blank sheet fails `left < right` and gives an empty rectangle. Right
    // and bottom lie one past the last pixel: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return left < right ? Rect{1.f * left, 1.f * top, 1.f * (right - left), 1.f * (bottom - top)} : Rect{};
}

// Not compressed: paper grain hardly packs, and the game reads a picture several times faster as it stands.
void Canvas::Save(const std::filesystem::path& file) const {
    const std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    const Print print = Print::Of(pixels, width);
    const Swatches swatches(print.inks);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this line. The objects with destructors are all
    // made above it, so the jump skips none of them.
    if (!out || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + file.string());
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, 0);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    // One byte per pixel points into the palette, which PNG limits to 256 entries.
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, swatches.colours.data(), std::ssize(print.inks));
    png_set_tRNS(png, info, swatches.alphas.data(), std::ssize(print.inks), nullptr);
    png_write_info(png, info);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) png_write_row(png, &print.dots[width * y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

Canvas Canvas::Load(const std::filesystem::path& png) {
    const Surface file(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    // Cairo returns a surface even when reading fails, so the status tells and not the pointer.
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + png.string());
    Canvas canvas(cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get()));
    // The file's surface may have another pixel format or stride; painting it over the blank
    // canvas turns it into premultiplied ARGB.
    const Surface target = SurfaceOf(canvas);
    cairo_t* cairo = cairo_create(target.get());
    cairo_set_source_surface(cairo, file.get(), 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    return canvas;
}

}  // namespace jichuan::art
