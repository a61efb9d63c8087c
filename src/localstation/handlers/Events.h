#pragma once

#include <vector>

#include "localstation/Purse.h"

namespace jichuan::localstation {

// Every event that runs on one of the `days` days from today, with the player's progress. `ends` is the first second
// at which it is over. An event keeps its id from the day it is announced, and no other ever has that id.
std::vector<EventBanner> EventsWithin(Context& context, int days);

// What a goal of one of those events pays.
const std::vector<Goods>& EventPrize(int id, int slot);

// Pays a ready goal, or refuses.
void ClaimEventGoal(Context& context, int id, int slot, std::string_view key);

}  // namespace jichuan::localstation
