/*
 * Finds which of two font files has a character and draws its glyph as coverage with FreeType.
 * `Find` remembers each answer under the font asked for, while `Rasterize` draws anew at each
 * call. Both use the same faces: `Rasterize` changes a face's size, but `Find` measures in
 * unscaled font units and so is not affected.
 */
#include "engine/Fonts.h"

#include <ft2build.h>

#include <cmath>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

namespace jichuan {
namespace {

// In the order of `Font`, whose value is the index into `faces`.
constexpr const char* kFileNames[] = {"Ink", "Brush"};

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    return library;
}

FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& shape, float rim) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(rim), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border takes the place of the old outline, which is freed: a rim of 2 adds 2
    // pixels on each side.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& source = drawn.bitmap;
    // FreeType measures the top upwards from the baseline, while `top` grows downwards, hence the
    // minus.
    GlyphBitmap bitmap{drawn.left, -drawn.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace

Fonts::Fonts(const std::filesystem::path& folder) : library(StartFreeType(), FT_Done_FreeType) {
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::filesystem::path file = folder / kFileNames[i];
        if (FT_New_Face(library.get(), file.c_str(), 0, &faces[i]) != 0 || !FT_IS_SCALABLE(faces[i])) {
            throw std::runtime_error("cannot read the font " + file.string());
        }
    }
}

Glyph Fonts::Find(Font preferred, char32_t character) {
    // The brush's figures are hard to tell apart (its 1 is a bare stroke), and numbers must be read at a glance.
    if (character >= '0' && character <= '9') preferred = Font::Ink;
    const auto [entry, isNew] = known[static_cast<size_t>(preferred)].try_emplace(character);
    if (isNew) {
        Glyph glyph = Measure(preferred, character);
        if (glyph.index == 0) glyph = Measure(preferred == Font::Ink ? Font::Brush : Font::Ink, character);
        // When neither font has the character, Ink's sign for a missing one is remembered as well.
        entry->second = glyph.index != 0 ? glyph : Measure(Font::Ink, character);
    }
    return entry->second;
}

Glyph Fonts::Measure(Font font, char32_t character) const {
    const FT_UInt index = FT_Get_Char_Index(Face(font), character);
    FT_Fixed advance = 0;
    FT_Get_Advance(Face(font), index, FT_LOAD_NO_SCALE, &advance);
    // 500 units at 1000 to the em give 0.5.
    return {font, index, static_cast<float>(advance) / Face(font)->units_per_EM};
}

// Unhinted: hinting would bend the brush strokes, and make widths depend on the size of the window.
GlyphBitmap Fonts::Rasterize(const Glyph& glyph, float pixels, float rim) {
    FT_Face face = Face(glyph.font);
    FT_Glyph shape = nullptr;
    // At 72 dots to the inch a point is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixels), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    // Before the conversion to a bitmap, because the stroker works on outlines.
    if (rim > 0) Grow(library.get(), shape, rim);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // On success the outline has been freed and `shape` is the bitmap; on failure it is still the
    // outline. Taking ownership only now frees the right one.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    return drawn ? Copy(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

}  // namespace jichuan
