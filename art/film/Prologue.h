#pragma once

#include "studio/Catalogue.h"

namespace jichuan::art {

// Story/Prologue.ogv: how the four kitchen imps left the mountain.
void AddPrologue(Catalogue& catalogue);

}  // namespace jichuan::art
