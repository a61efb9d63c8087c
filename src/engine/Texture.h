#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace jichuan {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class RowOrder { TopFirst, BottomFirst };

// Plain pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A picture that nodes can show, clamped at its edges. It belongs to no engine, so several may share it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static TexturePtr FromPixels(int width, int height, std::vector<Rgba> pixels, RowOrder order);
    // Decodes at once; null when the bytes are not a whole PNG.
    static TexturePtr FromPng(std::string_view bytes);
    // Reads only the size now and the pixels when they are first drawn; null when the file is missing or no PNG.
    static TexturePtr FromFile(const std::filesystem::path& file);

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    // Decodes the file, if there is one, on every call. A damaged file gives clear pixels.
    Bitmap Read() const;

    // New pixels of the same size, top row first, as for each frame of a film. Call `Picture::Refresh` afterwards.
    void Replace(std::vector<Rgba> pixels);
    // Counts the replacements.
    int Revision() const { return revision; }

private:
    Bitmap bitmap;
    std::filesystem::path file;
    int revision = 0;
};

// The built-in pictures, each opened once.
class Textures {
public:
    explicit Textures(std::filesystem::path folder) : folder(std::move(folder)) {}

    // `Load("Paint/items")` opens Paint/items.png. Null when there is no such picture.
    TexturePtr Load(std::string_view key);

private:
    std::filesystem::path folder;
    std::map<std::string, TexturePtr, std::less<>> opened;
};

}  // namespace jichuan
