#pragma once

#include <array>
#include <span>
#include <string>

// Names and prices of the features whose outcomes only the station decides: arena, guild, league and mural.
namespace jichuan {

namespace ArenaStyle {
extern const std::array<std::string, 3> Names;
}  // namespace ArenaStyle

namespace CommunityCatalog {

// Guild research: meditation, hunt and harvest, and what one level of each gives.
extern const std::array<std::string, 3> Skills;
extern const std::array<std::string, 3> Benefits;

// Guild supplies: the item, the units of one exchange and its price in merit.
extern const std::array<std::string, 4> Items;
inline constexpr std::array<int, 4> Amounts = {3, 3, 3, 1};
inline constexpr std::array<int, 4> Prices = {5, 6, 7, 9};

inline constexpr int MaxTech = 5;
inline constexpr int MaxElders = 3;
inline constexpr int Cooldown = 600;  // seconds between leaving a guild and joining another

// Guild funds that raise a research skill from level `current`.
int Cost(int current);

}  // namespace CommunityCatalog

namespace LeagueRules {

extern const std::array<std::string, 3> Sites;
extern const std::array<std::string, 3> Tactics;  // each beats the one before it

inline constexpr int SiteLimit = 2;  // attacks on one site in a day
inline constexpr int Roster = 30;    // members of one clan who may fight in a week

// The attacker's power once the two tactics have met.
int Effective(int power, int attack, int defense);

}  // namespace LeagueRules

namespace Rules {

extern const std::array<std::string, 4> MuralNames;
extern const std::array<std::string, 12> MuralSubjects;  // row season * 3 + topic

// Gilding: the painted days it needs, the top rank and what one rank costs.
inline constexpr int MuralDays = 3;
inline constexpr int MuralMaxRank = 6;
inline constexpr int MuralCoins = 1200;
inline constexpr int MuralOre = 60;
inline constexpr int MuralWicks = 2;

int MuralSeason(int week);
// The first topic with the most votes, or -1 when nobody voted.
int MuralWinner(std::span<const int> votes);

}  // namespace Rules

}  // namespace jichuan
