#pragma once

#include "localstation/Context.h"

namespace jichuan::localstation {

// The player's night soup run and the two weekly boards, as they stand.
KettleView ReadKettle(Context& context);

// Pays a ready gift of this week or the last, or refuses. Returns the line that tells of it.
std::string ClaimKettleGift(Context& context, int week, int slot);

}  // namespace jichuan::localstation
