#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Records.h"

// The lamp trail: 36 lamps in four areas, their stars, the etched charts and the daily sweep.
namespace jichuan::Rules {

inline constexpr int kBeyondAreas = 4;
inline constexpr int kAreaLamps = 9;
inline constexpr int kBeyondLamps = kBeyondAreas * kAreaLamps;
inline constexpr int kMaxEtch = 9;

int BeyondLimit(int node);  // the last round that still earns the time star
int BeyondFoe(int node);
int BeyondCoins(int node);
int BeyondOre(int node);
int SweepCoins(int node);
int SweepOre(int node);

// Lamps lit in a row from the first one.
int BeyondCount(const Hero& h);
// Stars on the lit lamps of an area, or of the whole trail for area -1.
int BeyondStars(const Hero& h, int area);
// Why the area is closed, or empty.
std::string BeyondGate(const Hero& h, int area);

// The hero's figures on the trail, raised by the etched charts and by `extra` percent.
int BeyondAttack(const Hero& h, int extra);
int BeyondHealth(const Hero& h, int extra);

std::string EtchEffect(int area, int rank);
std::string BeyondLoot(int coins, int ore);
bool BeyondRoom(const Hero& h, int coins, int ore);

BeyondNode BeyondInfo(const Hero& h, int node);
BeyondEtch EtchInfo(const Hero& h, int area);
Choice BeyondSweep(const Hero& h, int64_t now);
// The area's advice during a trail fight, else empty.
std::string BeyondTip(const Hero& h);

// "beyond" (a node), "etch" (an area) and "lightSweep" (the arg of `BeyondSweep`).
std::string BeyondAct(Hero& h, std::string_view action, int arg, int64_t now);
// Refuses the next move of a trail fight that could not be paid or no longer matches its lamp.
void CheckBeyondBattle(const Hero& h);
// Awards the stars, and the first-clear pay, of the trail fight just won.
std::string BeyondWin(Hero& h);

void NormalizeBeyond(Hero& h);

}  // namespace jichuan::Rules
