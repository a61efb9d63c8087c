#pragma once

#include <array>
#include <string>

#include "rules/Records.h"

// The content of the main road, the roaming sites, the workshop, the canteen, the outfits and the gift tray.
// Requests carry positions in these tables, so rows are never reordered.
namespace jichuan::Rules {

extern const std::array<std::string, 24> Roads;
extern const std::array<std::string, 24> Tales;
extern const std::array<std::string, 4> Crossing;  // the question at the end of each volume
extern const std::array<std::string, 8> Echoes;    // its outcome, row volume * 2 + choice - 1
// Title, " · " and passage, for three or more lamps given away, for two, and for fewer.
extern const std::array<std::string, 3> RoadEndings;
extern const std::array<std::string, 5> JourneyNames;
extern const std::array<std::string, 3> PrepGoals;

extern const std::array<Route, 12> Routes;  // three sites to a season
extern const std::array<std::string, 4> Sides;
inline constexpr std::array<int, 5> Improve = {4, 12, 24, 40, 60};  // stamps that raise a site from each level

extern const std::array<std::string, 2> WorkJobs;
inline constexpr std::array<int, 4> WorkBatches = {1, 3, 5, 10};
inline constexpr std::array<int, 6> WorkThresholds = {0, 3, 9, 20, 40, 80};  // where craft levels 1 to 6 begin
extern const std::array<WorkshopRecipe, 12> WorkRecipes;                     // six to a craft

struct Diner {
    int actor = 0;  // portrait
    std::string name;
    bool wantsNuts = false;
    std::string request;
    std::string thanks;  // said only for the dish the guest likes
};

extern const std::array<Diner, 12> Diners;
extern const std::array<std::string, 3> GreenDishes;
extern const std::array<std::string, 3> NutDishes;

extern const std::array<std::string, 5> OutfitNames;
extern const std::array<std::string, 5> ParcelNames;  // in the order of the group bits

}  // namespace jichuan::Rules
