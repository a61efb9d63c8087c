#pragma once

#include "studio/Rig.h"

namespace jichuan::art {

// Each paints its parts afresh, at `resolution` pixels to a unit of the drawing.
Rig AliPuppet(float resolution);
Rig GuPuppet(float resolution);
Rig BluewingPuppet(float resolution);
Rig MossPuppet(float resolution);
Rig DumplingPuppet(float resolution);
// The keepers of the four lands beyond, in the order of their lands.
Rig EgretPuppet(float resolution);
Rig FrogPuppet(float resolution);
Rig MousePuppet(float resolution);
Rig SheepPuppet(float resolution);

}  // namespace jichuan::art
