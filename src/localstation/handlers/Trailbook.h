#pragma once

#include "localstation/Purse.h"

namespace jichuan::localstation {

// The player's trail book as it stands.
TrailbookView ReadTrailbook(Context& context);

// What a goal pays; nothing for an id that the book does not have.
std::vector<Goods> TrailPrize(int id);

// Pays a ready goal of the book, or refuses.
void ClaimTrailGoal(Context& context, int id, int cycle);

}  // namespace jichuan::localstation
