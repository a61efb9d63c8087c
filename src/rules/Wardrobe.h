#pragma once

#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Tables.h"

// Outfits: the first is owned from the start, one is bought with coins and the others are earned.
namespace jichuan::Rules {

struct Outfit {
    enum : int { WorkClothes, Bamboo, Cook, Harvest, Snow, Count };
};

// The canteen fame that earns the cook's outfit.
inline constexpr int OutfitFame = 6;

bool ValidOutfit(int id);
std::string OutfitName(int id);
bool OutfitOwned(const Hero& h, int id);
// True when the outfit can be unlocked now.
bool OutfitReady(const Hero& h, int id);

// Unlocks the outfit and puts it on.
void GiveOutfit(Hero& h, int id);
// "dress" wears an owned outfit and "tailor" unlocks one.
std::string OutfitAct(Hero& h, std::string_view action, int id);

}  // namespace jichuan::Rules
