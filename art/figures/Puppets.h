#pragma once

#include "studio/Rig.h"

namespace jichuan::art {

// Each paints its parts afresh, at `resolution` pixels to a unit of the drawing.
Rig AliPuppet(float resolution);
Rig GuPuppet(float resolution);
Rig BluewingPuppet(float resolution);
Rig MossPuppet(float resolution);

}  // namespace jichuan::art
