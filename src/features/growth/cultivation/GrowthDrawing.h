#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/Tables.h"
#include "ui/Kit.h"

// What the growth page, its sheets and the cultivation tabs draw alike.
namespace jichuan {

struct Stat {
    enum : int { Power, Life, Attack, Defense, Crit, Rate, Count };
};

inline constexpr std::array<const char*, Stat::Count> GrowthLabels{"战力", "气血", "攻势", "减伤", "会心", "静修"};

std::array<int, Stat::Count> GrowthValues(const Hero& h);
// With the unit of that stat.
std::string GrowthValue(int value, int stat);

// The three pieces of gear, by slot.
inline constexpr int kGearSlots = 3;
std::string GearGrade(const Hero& h, int slot);     // "翠品 4阶"
std::string QualityBonus(const Hero& h, int slot);  // "攻势 +2%"

inline constexpr int kFirstStance = 3;  // in Rules::Spells, after the bursts
const Rules::Art& BurstArt(const Hero& h);
const Rules::Art& StanceArt(const Hero& h);

Picture& GrowthPlate(Kit& ui, float x, float y, float w, float h, Color fill);
// Centred on the point, also when it is moved with `SetPivotPosition`.
Picture& GrowthDiamond(Kit& ui, float x, float y, float size, Color color);
void GrowthSeal(Kit& ui, std::string_view label, float x, float y);

// The stats of two heroes side by side. Unless `full`, defence and critical chance are left out.
void GrowthTable(Kit& ui, const Hero& before, const Hero& after, float y, std::string_view heading, bool full,
                 std::string_view baseline);

}  // namespace jichuan
