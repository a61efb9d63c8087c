#pragma once

#include "engine/Fonts.h"
#include "engine/Geometry.h"

namespace jichuan {

// The glyphs drawn so far, each at the size it has on the screen, packed in shelves on one sheet of coverage.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    struct Sprite {
        Rect box;  // in pixels from the pen; empty for a space
        Rect uv;
    };
    // The sizes are in quarters of a pixel.
    struct Size {
        int em = 0;
        int rim = 0;
    };
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit GlyphAtlas(Fonts& fonts) : fonts(fonts) {}

    const Sprite& Get(const Glyph& glyph, Size size);
    // A glyph found no room. The owner should clear the sheet and draw the frame again.
    bool Overflowed() const { return overflowed; }
    void Clear();

    const std::vector<uint8_t>& Coverage() const { return coverage; }
    // The rows written since the last call.
    Rows TakeChanges();

private:
    Sprite Pack(const GlyphBitmap& bitmap);

    Fonts& fonts;
    std::unordered_map<uint64_t, Sprite> sprites;
    std::vector<uint8_t> coverage;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfUsed = 0;
    Rows changed{kSide, 0};
    bool overflowed = false;
};

}  // namespace jichuan
