/*
 * Caches rasterized glyphs on one sheet of coverage. `Get` looks a glyph up by its packed key and
 * on a miss has `Pack` place it on the current shelf and widen the range of changed rows, which
 * `TakeChanges` hands out and resets. A glyph that finds no room gets an empty sprite, which stays
 * cached until `Clear`.
 */
#include "engine/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace jichuan {

const GlyphAtlas::Sprite& GlyphAtlas::Get(const Glyph& glyph, Size size) {
    // `font` has one bit here and each size 16, so a font value above 1 or a size outside 0 to
    // 65535 would run into its neighbours.
    const uint64_t key = uint64_t{glyph.index} << 33 | static_cast<uint64_t>(glyph.font) << 32 |
                         static_cast<uint64_t>(size.em) << 16 | static_cast<uint64_t>(size.rim);
    const auto [entry, isNew] = sprites.try_emplace(key);
    if (isNew) entry->second = Pack(fonts.Rasterize(glyph, size.em / 4.f, size.rim / 4.f));
    return entry->second;
}

void GlyphAtlas::Clear() {
    sprites.clear();
    coverage.clear();
    changed = {kSide, 0};
    shelfTop = shelfHeight = shelfUsed = 0;
    overflowed = false;
}

GlyphAtlas::Rows GlyphAtlas::TakeChanges() {
    return std::exchange(changed, {kSide, 0});
}

// Each sprite includes a clear pixel all round, so that its edge stays soft when it is turned or stretched.
GlyphAtlas::Sprite GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    if (shelfUsed + width > kSide) {
        shelfTop += shelfHeight;
        shelfHeight = shelfUsed = 0;
    }
    if (width > kSide || shelfTop + height > kSide) {
        overflowed = true;
        return {};
    }
    const int left = std::exchange(shelfUsed, shelfUsed + width);
    shelfHeight = std::max(shelfHeight, height);
    // Grows by whole rows, zeroed, so the border that the copy below leaves out stays clear.
    coverage.resize(static_cast<size_t>(shelfTop + shelfHeight) * kSide);
    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[y * bitmap.width], bitmap.width, &coverage[(shelfTop + 1 + y) * kSide + left + 1]);
    }
    changed = {std::min(changed.first, shelfTop), std::max(changed.end, shelfTop + height)};

    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    constexpr float kTexel = 1.f / kSide;
    return {{bitmap.left - 1.f, bitmap.top - 1.f, size.x, size.y},
            {left * kTexel, shelfTop * kTexel, size.x * kTexel, size.y * kTexel}};
}

}  // namespace jichuan
