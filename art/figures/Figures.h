#pragma once

#include "studio/Catalogue.h"

namespace jichuan::art {

// Everything with a transparent ground: figures, icons and the figures' rigs.
void AddFigures(Catalogue& catalogue);

}  // namespace jichuan::art
