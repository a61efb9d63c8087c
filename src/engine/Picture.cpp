/*
 * Draws a rectangle as plain colour, as one textured quad, or as nine quads whose borders keep
 * their size. Draw turns the shown part into top-down fractions, works out how many texels fall on
 * a screen pixel, and from that asks for a halved copy of the texture. It names the material with
 * `Use` before adding the quads that need it.
 */
#include "engine/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/DrawList.h"

namespace jichuan {
namespace {

// Bilinear filtering stays smooth up to about this many texels to a pixel; beyond it a halved copy is used.
constexpr float kSmoothShrink = 1.8f;
constexpr int kMostHalvings = 8;

// Halves the ratio until filtering copes: 5 texels to a pixel become 2.5, then 1.25, which gives
// level 2. The cap also ends the loop for an infinite ratio, as a zero scale gives.
int LevelFor(float texelsPerPixel) {
    int level = 0;
    for (; texelsPerPixel > kSmoothShrink && level < kMostHalvings; ++level) texelsPerPixel /= 2;
    return level;
}

// From y up to y down, and no further than the texture reaches.
Rect TopDown(Rect uv) {
    const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
    const float left = unit(uv.x);
    const float top = unit(1 - uv.Bottom());
    // Both edges are clamped before subtracting, so a part that reaches outside is cut, not
    // shifted, and a negative size stays negative. The top quarter, {0, 0.75, 1, 0.25}, gives top
    // 0 and height 0.25.
    return {left, top, unit(uv.Right()) - left, unit(1 - uv.y) - top};
}

std::array<float, 4> Cuts(float start, float length, float border) {
    // With length 10 and border 8, the border becomes 5 and the cuts 0, 5, 5, 10: the middle is
    // empty and the borders do not overlap.
    border = std::min(border, length / 2);
    return {start, start + border, start + length - border, start + length};
}

void AddNineSlice(DrawList& list, const Transform& toScreen, Vec2 size, float border, Rect uv, Vec2 uvBorder,
                  Rgba color) {
    const auto xs = Cuts(0, size.x, border);
    const auto ys = Cuts(0, size.y, border);
    const auto us = Cuts(uv.x, uv.w, uvBorder.x);
    const auto vs = Cuts(uv.y, uv.h, uvBorder.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.Empty()) continue;
            list.AddQuad(toScreen, cell, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]},
                         color);
        }
    }
}

}  // namespace

void Picture::SetTexture(TexturePtr value) {
    // `texture` starts out null, so `plain` is tested too: setting null on a new picture must
    // still end the plain rectangle.
    if (!plain && value == texture) return;
    texture = std::move(value);
    plain = false;
    Repaint();
}

void Picture::SetSlices(float texels, float units) {
    Change(sliceTexels, texels);
    Change(sliceUnits, units);
}

void Picture::Draw(DrawList& list, const Transform& toScreen, float alpha) {
    const Rect box{0, 0, Size().x, Size().y};
    const Color color = DrawnColor(alpha);
    if (color.a <= 0 || box.Empty() || (!plain && !texture) || list.Hidden(toScreen.Bounds(box))) return;
    const Rgba ink = DrawList::Premultiplied(color);
    if (plain) {
        list.Use({});
        list.AddQuad(toScreen, box, {}, ink);
        return;
    }

    const Rect part = TopDown(uv);
    const Vec2 texels{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    const Vec2 pixelsPerUnit{toScreen.xAxis.Length(), toScreen.yAxis.Length()};
    if (sliceTexels > 0 && sliceUnits > 0) {
        // The border alone has a fixed shrink, so it picks the level: 24 texels over 12 units at
        // one pixel a unit make 2, thus level 1.
        list.Use({texture.get(), LevelFor(sliceTexels / (sliceUnits * pixelsPerUnit.x))});
        AddNineSlice(list, toScreen, box.Size(), sliceUnits, part, {sliceTexels / texels.x, sliceTexels / texels.y},
                     ink);
        return;
    }
    // The lesser shrink decides, so that a picture squeezed one way is not blurred the other way.
    const float shrink = std::min(std::abs(part.w) * texels.x / (box.w * pixelsPerUnit.x),
                                  std::abs(part.h) * texels.y / (box.h * pixelsPerUnit.y));
    list.Use({texture.get(), LevelFor(shrink)});
    list.AddQuad(toScreen, box, part, ink);
}

}  // namespace jichuan
