#pragma once

#include <span>
#include <string>
#include <string_view>

#include "rules/Tables.h"

namespace jichuan::Rules {

// A draw of the loot generator, in 0..upper-1.
int DrawLoot(Hero& h, int upper);
const Reward& Pick(Hero& h, std::span<const Reward> pool);
// Opens all the chests or, when a find would not fit, none.
std::string OpenChest(Hero& h, int count);
// Grants what fits. The text begins with a blank, to be appended to a result line.
std::string Drop(Hero& h, std::string_view id, int count);
std::string ChestOdds();

}  // namespace jichuan::Rules
