#pragma once

#include <string>
#include <string_view>

#include "rules/Hero.h"

// Costs, rates and fight stats. Every division truncates where it stands: the station computes the same numbers.
namespace jichuan::Rules {

inline constexpr int LampOre = 8;
inline constexpr int GardenSeconds = 45;

std::string Rank(const Hero& h);  // "拾露·一重"
std::string Lv(int value);        // " 3阶"

int Need(const Hero& h);        // points for the next breakthrough
int GrowthNeed(const Hero& h);  // the same, or for the lamp at the top level; 0 when both are complete
int GrowthWait(const Hero& h);  // seconds until that many are held
int Rate(const Hero& h);        // points a minute
int BreakPills(const Hero& h);  // as shown: 0 at the top level
int BreakCost(const Hero& h);
int Chance(const Hero& h);  // percent
int BreakChance(const Hero& h);

int GardenYield(const Hero& h);
int LampCost(const Hero& h);
int SkillCost(const Hero& h);
int CampCost(const Hero& h);
int GearCoin(const Hero& h, int piece);
int GearOre(const Hero& h, int piece);
bool Forged(const Hero& h, int piece);
int PolishCost(const Hero& h, int piece);
int StarCost(const Hero& h, int piece);
int BondNeed(const Hero& h, int pet);
int FoodNeed(const Hero& h, int pet);
// Volumes that ended with this answer.
int Count(const Hero& h, int branch);

// What is missing of two materials, `n` and `m` being the shortfalls.
std::string CostGap(std::string_view first, int n, std::string_view second, int m);
std::string ForgeGap(const Hero& h, int piece);
std::string RefineGap(const Hero& h, int piece);

int Force(int rank);
int Vitality(int rank);
int Attack(const Hero& h);
int Life(const Hero& h);
int Defense(const Hero& h);  // percent
int Crit(const Hero& h);     // percent
int PetBonus(const Hero& h, int pet);
int ExtraForce(const Hero& h);
int ExtraLife(const Hero& h);
int ExtraCrit(const Hero& h);
int ExtraRate(const Hero& h);
int Power(const Hero& h);

}  // namespace jichuan::Rules
