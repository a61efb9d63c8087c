/*
 * Makes shared textures from raw pixels, PNG bytes or a PNG file, and hands out copies of their
 * pixels. A texture opened from a file holds only its size, and its empty pixel list is what sends
 * Read to the file. Once Replace has supplied pixels, the file is no longer consulted.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Png.h"

namespace jichuan {
namespace {

void RequireCount(int width, int height, const std::vector<Rgba>& pixels) {
    // Widening before the multiplication keeps a large width times height from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        throw std::invalid_argument("the pixels do not match the texture's size");
    }
}

}  // namespace

TexturePtr Texture::FromPixels(int width, int height, std::vector<Rgba> pixels, RowOrder order) {
    RequireCount(width, height, pixels);
    if (order == RowOrder::BottomFirst) {
        // Swaps rows from both ends towards the middle. With a height of 5, rows 0 and 4 and rows
        // 1 and 3 change places, and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            const auto row = pixels.begin() + y * width;
            std::swap_ranges(row, row + width, pixels.end() - (y + 1) * width);
        }
    }
    auto texture = std::make_shared<Texture>();
    texture->bitmap = {width, height, std::move(pixels)};
    return texture;
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    std::optional<Bitmap> decoded = DecodePng(bytes);
    if (!decoded) return nullptr;
    return FromPixels(decoded->width, decoded->height, std::move(decoded->pixels), RowOrder::TopFirst);
}

TexturePtr Texture::FromFile(const std::filesystem::path& file) {
    const std::optional<Bitmap> size = ReadPngSize(file);
    if (!size) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->bitmap = *size;
    texture->file = file;
    return texture;
}

Bitmap Texture::Read() const {
    if (!bitmap.pixels.empty()) return bitmap;
    std::optional<Bitmap> decoded = ReadPng(file);
    // The file may have changed since its size was read. Another size counts as damage, so the
    // result matches Width and Height.
    if (decoded && decoded->width == Width() && decoded->height == Height()) return std::move(*decoded);
    return {Width(), Height(), std::vector<Rgba>(static_cast<size_t>(Width()) * Height())};
}

void Texture::Replace(std::vector<Rgba> pixels) {
    RequireCount(Width(), Height(), pixels);
    bitmap.pixels = std::move(pixels);
    ++revision;
}

TexturePtr Textures::Load(std::string_view key) {
    if (const auto found = opened.find(key); found != opened.end()) return found->second;
    TexturePtr texture = Texture::FromFile(folder / (std::string(key) + ".png"));
    // A failed load is not remembered, so the next call tries the file again.
    if (texture) opened.emplace(key, texture);
    return texture;
}

}  // namespace jichuan
