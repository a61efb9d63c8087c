#pragma once

#include "engine/Texture.h"

// The white shapes that the kit tints. Each is computed once, on first use.
namespace jichuan::Sprites {

inline constexpr float kPanelBorder = 18;  // texels of the two panels that do not stretch

const TexturePtr& Soft();   // a rounded panel
const TexturePtr& Paper();  // the same with a grain and a rough rim
const TexturePtr& Shade();  // a ground shadow
const TexturePtr& Dab();    // one stroke of a wide brush

}  // namespace jichuan::Sprites
