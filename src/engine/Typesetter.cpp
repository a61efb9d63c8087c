/*
 * Remembers finished layouts and turns them into glyph quads. Layout looks a text up by a hash of
 * its inputs and builds it only when the slot holds something else. Draw picks a glyph size from
 * the layout and the screen transform, fetches each inked character's sprite from the atlas and
 * adds it to the draw list.
 */
#include "engine/Typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/DrawList.h"

namespace jichuan {
namespace {

constexpr size_t kRememberedLayouts = 4096;
constexpr float kLargestEm = 384;  // pixels; bigger letters are stretched from this size

size_t LayoutHash(std::string_view text, const TextStyle& style, Vec2 box) {
    size_t hash = std::hash<std::string_view>{}(text);
    // Wrapping, truncation and line spacing are not mixed in, so layouts that differ only there
    // share a slot. Layout's full comparison tells them apart.
    for (const int part : {static_cast<int>(style.font), style.size, style.smallestSize, static_cast<int>(style.align),
                           std::bit_cast<int>(box.x), std::bit_cast<int>(box.y)}) {
        hash = hash * 1000003 + static_cast<size_t>(part);
    }
    return hash;
}

bool UprightAndUniform(const Transform& map) {
    return map.xAxis.y == 0 && map.yAxis.x == 0 && map.xAxis.x > 0 && std::abs(map.xAxis.x - map.yAxis.y) < 1e-4f;
}

}  // namespace

std::shared_ptr<const TextLayout> Typesetter::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    // Clearing comes before the reference into the map is taken. Layouts that callers still hold
    // live on through their shared pointers.
    if (layouts.size() > kRememberedLayouts) layouts.clear();
    std::shared_ptr<const TextLayout>& layout = layouts[LayoutHash(text, style, box)];
    if (!layout || layout->text != text || layout->style != style || layout->box != box) {
        layout = std::make_shared<const TextLayout>(fonts, text, style, box);
    }
    return layout;
}

// Upright text is copied from the atlas pixel for pixel, which keeps it sharp. Any other is mapped like a picture.
void Typesetter::Draw(DrawList& list, const TextLayout& layout, const Transform& toScreen, Color color, float rim) {
    const float wanted = layout.size * std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    // Written as a negation so that a NaN size is turned away too.
    if (color.a <= 0 || !(wanted >= 1)) return;
    const bool sharp = wanted <= kLargestEm && UprightAndUniform(toScreen);
    // Sharp text goes to the nearest half pixel, so 20.3 becomes 20.5. Other text goes up to a
    // whole pixel, at most 384.
    const float em = sharp ? std::rint(wanted * 2) / 2 : std::min(std::ceil(wanted), kLargestEm);
    const float unitsPerPixel = layout.size / em;
    // Both sizes are in quarter pixels: an em of 20.5 is passed as 82.
    const GlyphAtlas::Size size{static_cast<int>(em * 4), static_cast<int>(std::rint(rim / unitsPerPixel * 4))};
    const Rgba ink = DrawList::Premultiplied(color);

    Transform pen;
    if (!sharp) pen = {toScreen.xAxis * unitsPerPixel, toScreen.yAxis * unitsPerPixel, {}};
    list.Use({.glyphs = true});
    for (const TextLayout::Line& line : std::span(layout.lines).first(layout.shownLines)) {
        const float baseline = layout.Baseline(line);
        for (const TextLayout::Character& character :
             std::span(layout.characters).subspan(line.first, line.end - line.first)) {
            if (!character.inked) continue;
            const GlyphAtlas::Sprite& sprite = atlas.Get(character.glyph, size);
            pen.origin = toScreen.Apply({character.x, baseline});
            // Whole-pixel origins keep atlas pixels lined up with screen pixels.
            if (sharp) pen.origin = {std::rint(pen.origin.x), std::rint(pen.origin.y)};
            list.AddQuad(pen, sprite.box, sprite.uv, ink);
        }
    }
}

}  // namespace jichuan
