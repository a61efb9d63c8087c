/*
 * Turns a hero's stored levels, gear and choices into costs, waiting times and fight stats,
 * without changing the hero. For attack, life and rate the bonuses are summed as percents on top
 * of 100 and applied in one product, so they add up instead of compounding. Affix and Set reach
 * the stats through the Extra functions, and Power folds the finished stats into one figure.
 * Indexes are used unchecked, so callers pass 0 to 2 for a piece or a pet.
 */
#include "rules/Growth.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/Cultivation.h"
#include "rules/Tables.h"

namespace jichuan::Rules {
namespace {

int OnPath(const Hero& h, int path, int bonus) {
    return h.path == path ? bonus : 0;
}

// The fourth layer of a realm is left only with pills.
bool AtRealmEnd(const Hero& h) {
    return h.level % 4 == 0;
}

}  // namespace

// Four layers make a realm and levels count from 1: level 6 gives realm row 5 / 4 = 1 and layer
// row 5 % 4 = 1.
std::string Rank(const Hero& h) {
    return Realms[(h.level - 1) / 4] + "·" + Numerals[(h.level - 1) % 4] + "重";
}

std::string Lv(int value) {
    return fmt::format(" {}阶", value);
}

int Need(const Hero& h) {
    return (8 * h.level + 22) * (h.level - 1) + 100;
}

int GrowthNeed(const Hero& h) {
    if (h.level < MaxLevel) return Need(h);
    return h.lamp < MaxLamp ? LampCost(h) : 0;
}

int GrowthWait(const Hero& h) {
    const int missing = GrowthNeed(h) - h.xp;
    const int rate = Rate(h);
    if (missing <= 0 || rate <= 0) return 0;
    // Points a minute equal sixtieths a second, so this is the missing sixtieths over the rate,
    // rounded up. With 10 points missing, 30 sixtieths held and a rate of 23, (600 - 30 - 1 + 23)
    // / 23 gives 25 seconds.
    return (missing * 60 - h.xpRemainder - 1 + rate) / rate;
}

// The guild's bonus has no top, hence the wide product.
int Rate(const Hero& h) {
    const int64_t base = 5 * h.level + 2 * h.tower + 23;
    const int percent =
        100 + h.guildBonus + 12 * h.camp + OnPath(h, PathKind::Companion, 15) + 5 * Count(h, 1) + ExtraRate(h);
    return static_cast<int>(base * percent / 100);
}

int BreakPills(const Hero& h) {
    return h.level >= MaxLevel ? 0 : BreakCost(h);
}

int BreakCost(const Hero& h) {
    // Level 4 costs 1 pill, level 12 costs 2 and level 24 costs 3.
    return AtRealmEnd(h) ? h.level / 12 + 1 : 0;
}

int Chance(const Hero& h) {
    // Only a try at a realm's end without pity can fail; once pity is held the next one is
    // certain.
    return AtRealmEnd(h) && h.pity == 0 ? 75 : 100;
}

int BreakChance(const Hero& h) {
    return Chance(h);
}

int GardenYield(const Hero& h) {
    return h.camp + 6;
}

int LampCost(const Hero& h) {
    return 120 * h.lamp + 1000;
}

int SkillCost(const Hero& h) {
    return 40 * h.skill + 40;
}

int CampCost(const Hero& h) {
    return 65 * h.camp + 65;
}

int GearCoin(const Hero& h, int piece) {
    return 25 * h.gear[piece] + 30;
}

int GearOre(const Hero& h, int piece) {
    return h.gear[piece] + 2;
}

bool Forged(const Hero& h, int piece) {
    return h.gear[piece] >= MaxGear;
}

int PolishCost(const Hero& h, int piece) {
    return 2 * h.grades[piece] + 1;
}

int StarCost(const Hero& h, int piece) {
    return 3 * h.grades[piece] + 2;
}

int BondNeed(const Hero& h, int pet) {
    return h.pets[pet] + 2;
}

int FoodNeed(const Hero& h, int pet) {
    return h.pets[pet] / 2 + 1;
}

int Count(const Hero& h, int branch) {
    return static_cast<int>(std::count(h.decisions.begin(), h.decisions.end(), branch));
}

// A shortfall of zero or less means enough is held, so with 30 coins and -6 ore missing only the
// coins are named.
std::string CostGap(std::string_view first, int n, std::string_view second, int m) {
    if (n > 0 && m > 0) return fmt::format("缺{} {}、{} {}", first, n, second, m);
    if (n > 0) return fmt::format("缺{} {}", first, n);
    if (m > 0) return fmt::format("缺{} {}", second, m);
    return "材料已备齐";
}

std::string ForgeGap(const Hero& h, int piece) {
    return CostGap("铜钱", GearCoin(h, piece) - h.coins, "星砂", GearOre(h, piece) - h.ore);
}

std::string RefineGap(const Hero& h, int piece) {
    return CostGap("洗练石", PolishCost(h, piece) - h.polish, "星砂", StarCost(h, piece) - h.ore);
}

int Force(int rank) {
    return 5 * rank + rank * rank / 3 + 27;
}

int Vitality(int rank) {
    return rank * (2 * rank + 23) + 150;
}

int Attack(const Hero& h) {
    return Force(h.level) * (100 + h.lamp + 6 * h.gear[0] + 4 * Count(h, 2) + 3 * PetBonus(h, 1) + ExtraForce(h)) / 100;
}

int Life(const Hero& h) {
    return Vitality(h.level) * (100 + h.lamp + 7 * h.gear[1] + OnPath(h, PathKind::Life, 25) + ExtraLife(h)) / 100;
}

int Defense(const Hero& h) {
    return 2 * (h.gear[2] + PetBonus(h, 2));
}

int Crit(const Hero& h) {
    return 10 + OnPath(h, PathKind::Crit, 25) + ExtraCrit(h);
}

int PetBonus(const Hero& h, int pet) {
    // Only the pet that is out counts, and with none out (-1) the levels are not read.
    if (h.pet != pet) return 0;
    return (h.pets[pet] + 1) * (h.path == PathKind::Companion ? 2 : 1);
}

int ExtraForce(const Hero& h) {
    return Affix(h, AffixKind::Attack) + 3 * Set(h) + 2 * (h.manuals[0] + h.grades[0]);
}

int ExtraLife(const Hero& h) {
    return 3 * (h.manuals[1] + h.grades[1] + Set(h)) + Affix(h, AffixKind::Life);
}

int ExtraCrit(const Hero& h) {
    return h.manuals[2] + Affix(h, AffixKind::Crit) + h.grades[2];
}

int ExtraRate(const Hero& h) {
    return Affix(h, AffixKind::Rate) + 5 * h.manuals[3];
}

int Power(const Hero& h) {
    const int crit = Crit(h);
    // Life stretched by defense: 200 life at 20 percent counts as 250. Defense has to stay below
    // 100, since the remainder is the divisor.
    const int shield = 100 * Life(h) / (100 - Defense(h));
    const int bodyWeight = 100 + 4 * (PetBonus(h, 0) + OnPath(h, PathKind::Heal, 4));
    const int strikeWeight = 550 + OnPath(h, PathKind::Burn, 60) + 12 * h.skill + 5 * h.relics[1] +
                             6 * crit * h.relics[0] / 20 + 3 * (crit + h.relics[2]);
    return bodyWeight * shield / 100 + Attack(h) * strikeWeight / 100;
}

}  // namespace jichuan::Rules
