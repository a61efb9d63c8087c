#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Texture.h"

namespace jichuan {

// These give nothing for what is missing, damaged or too large to be a texture.
std::optional<Bitmap> DecodePng(std::string_view bytes);
std::optional<Bitmap> ReadPng(const std::filesystem::path& file);
// Only the width and the height.
std::optional<Bitmap> ReadPngSize(const std::filesystem::path& file);

// Throws StorageError.
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace jichuan
