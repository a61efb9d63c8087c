#pragma once

#include "engine/Color.h"
#include "engine/GlyphAtlas.h"
#include "engine/TextLayout.h"

namespace jichuan {

class DrawList;

// Lays texts out and draws them. Pages are rebuilt on every tap with mostly the same texts, so layouts are remembered.
class Typesetter {
public:
    explicit Typesetter(const std::filesystem::path& fontFolder) : fonts(fontFolder), atlas(fonts) {}

    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextStyle& style, Vec2 box);
    // `rim` thickens the letters by that many units, for an outline.
    void Draw(DrawList& list, const TextLayout& layout, const Transform& toScreen, Color color, float rim = 0);
    GlyphAtlas& Atlas() { return atlas; }

private:
    Fonts fonts;
    GlyphAtlas atlas;
    std::unordered_map<size_t, std::shared_ptr<const TextLayout>> layouts;  // by a hash of what they were made from
};

}  // namespace jichuan
