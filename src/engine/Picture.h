#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace jichuan {

// A rectangle of plain colour until it is given a texture, which the colour then tints.
class Picture : public Graphic {
public:
    using Graphic::Graphic;

    const TexturePtr& GetTexture() const { return texture; }
    // A null texture is a missing picture: nothing is drawn.
    void SetTexture(TexturePtr value);

    // The part of the texture shown, in fractions of it, with the origin at its BOTTOM-left corner and y upwards.
    Rect Uv() const { return uv; }
    void SetUv(Rect value) { Change(uv, value); }

    // Draws as a nine-slice: the outer `texels` of the texture keep a width of `units`, and the middle stretches.
    // Borders that do not fit the rectangle shrink. Zero turns it off.
    void SetSlices(float texels, float units);
    float SliceUnits() const { return sliceUnits; }

    // Shows the pixels that `Texture::Replace` brought.
    void Refresh() { Repaint(); }

    void Draw(DrawList& list, const Transform& toScreen, float alpha) override;

private:
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
    float sliceTexels = 0;
    float sliceUnits = 0;
    bool plain = true;
};

}  // namespace jichuan
