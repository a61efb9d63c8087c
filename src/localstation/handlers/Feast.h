#pragma once

#include "localstation/Context.h"

namespace jichuan::localstation {

// The guild feast as the player sees it.
FeastView ReadFeast(Context& context);

// Pays a ready gift of this week or the last, or refuses. Returns the line that tells of it.
std::string ClaimFeastGift(Context& context, int week, int id);

}  // namespace jichuan::localstation
