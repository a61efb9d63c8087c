// The pictures and the tales of the lantern lanes. Lane n and lantern n share a name.
#pragma once

#include <array>
#include <string_view>

#include "ui/Kit.h"

namespace jichuan {

extern const std::array<std::string_view, 12> LightErrands;
extern const std::array<std::string_view, 12> LightLetters;

// A band across the canvas, cut from the middle of the district's scene.
void LampScene(Kit& ui, int district, float y, float height);
Picture& PaperLamp(Kit& ui, int index, float x, float y, float size);
// Centred on (x, y), with the glow and the flames of its rank.
void VillageLamp(Kit& ui, int index, float x, float y, float size, int rank);

}  // namespace jichuan
