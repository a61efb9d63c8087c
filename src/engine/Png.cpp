/*
 * Reads and writes PNG files through libpng's simplified interface, with 8-bit RGBA pixels on both
 * sides. A read first parses the header into an Image, whose Size checks the limits before Pixels
 * allocates and decodes; the destructor frees what libpng holds on every way out.
 */
#include "engine/Png.h"

#include <png.h>

#include "base/Errors.h"

namespace jichuan {
namespace {

// At 4 bytes a pixel, the largest square takes 256 MiB.
constexpr png_uint_32 kLargestSide = 8192;

struct Image : png_image {
    // libpng wants the structure zeroed and the version set before its first call.
    Image() : png_image{} { version = PNG_IMAGE_VERSION; }
    // A copy would share libpng's state, and both destructors would free it.
    Image(const Image&) = delete;
    ~Image() { png_image_free(this); }

    std::optional<Bitmap> Size() const {
        if (width > kLargestSide || height > kLargestSide) return std::nullopt;
        return Bitmap{static_cast<int>(width), static_cast<int>(height)};
    }

    std::optional<Bitmap> Pixels() {
        std::optional<Bitmap> bitmap = Size();
        if (!bitmap) return std::nullopt;
        // Set after the header is read, because that fills in the file's own format; the new value
        // makes libpng convert to RGBA.
        format = PNG_FORMAT_RGBA;
        // Samples of 16 bits with no stated gamma are taken as sRGB, not as linear.
        flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        bitmap->pixels.resize(size_t{width} * height);
        if (!png_image_finish_read(this, nullptr, bitmap->pixels.data(), 0, nullptr)) return std::nullopt;
        return bitmap;
    }
};

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    Image image;
    return png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ? image.Pixels() : std::nullopt;
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& file) {
    Image image;
    return png_image_begin_read_from_file(&image, file.c_str()) ? image.Pixels() : std::nullopt;
}

std::optional<Bitmap> ReadPngSize(const std::filesystem::path& file) {
    Image image;
    // Stops after the header, so no pixel is decoded and `pixels` stays empty.
    return png_image_begin_read_from_file(&image, file.c_str()) ? image.Size() : std::nullopt;
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    Image image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The pixels must number width times height, because libpng reads that many; a stride of 0
    // means rows without padding.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
        throw StorageError("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace jichuan
