#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/TextStyle.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace jichuan {

struct Glyph {
    Font font = Font::Ink;
    uint32_t index = 0;  // 0 is the font's sign for a missing character
    float advance = 0;   // in ems
};

// A glyph as coverage, top row first. Its top-left corner lies at (left, top) from the pen, y downwards.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// The two font files.
class Fonts {
public:
    // Throws when one is missing or unreadable.
    explicit Fonts(const std::filesystem::path& folder);

    // From the other font when `preferred` lacks the character.
    Glyph Find(Font preferred, char32_t character);
    // At `pixels` to the em, grown on all sides by `rim` pixels.
    GlyphBitmap Rasterize(const Glyph& glyph, float pixels, float rim);

private:
    FT_FaceRec_* Face(Font font) const { return faces[static_cast<size_t>(font)]; }
    Glyph Measure(Font font, char32_t character) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    std::array<FT_FaceRec_*, 2> faces{};  // owned by the library
    std::array<std::unordered_map<char32_t, Glyph>, 2> known;
};

}  // namespace jichuan
