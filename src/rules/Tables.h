#pragma once

#include <array>
#include <string>

#include "rules/Hero.h"

// Content and balance. Requests carry positions in these tables, so rows are never reordered.
// The text tables are built before main starts: do not read them from another static initialiser.
namespace jichuan::Rules {

inline constexpr int InventoryCap = 99999999;
inline constexpr int MaxLevel = 24;
inline constexpr int MaxStage = 24;
inline constexpr int MaxTower = 60;
inline constexpr int MaxPet = 8;
inline constexpr int MaxGear = 12;
inline constexpr int MaxCamp = 8;
inline constexpr int MaxLamp = 30;
inline constexpr int MaxSkill = 12;
inline constexpr int MaxGrade = 3;
inline constexpr int MaxManual = 6;
inline constexpr int MaxAntique = 5;
inline constexpr int MaxEnergy = 4;
inline constexpr int MaxRounds = 20;
inline constexpr int BreathSeconds = 20;
inline constexpr int BreathSlots = 4;
inline constexpr int PlanMax = 43740;
inline constexpr int TrialSealCoins = 350;
inline constexpr int TrialSealOre = 25;
inline constexpr int RoamStep = 300;
inline constexpr int RoamLimit = 43200;
inline constexpr int RoamMaxLevel = 5;
inline constexpr int WorkGuarantee = 6;
inline constexpr int CanteenLimit = 3;
inline constexpr int OutfitPrice = 320;
inline constexpr int ParcelDaily = 1;
inline constexpr int ParcelTrial = 2;
inline constexpr int ParcelSeason = 4;
inline constexpr int ParcelEvents = 8;
inline constexpr int ParcelTrail = 16;

// Values of Hero::path, named after what each is good at.
struct PathKind {
    enum : int { Crit, Life, Burn, Heal, Companion };
};

struct Item {
    std::string id;
    std::string name;
    int icon = 0;
    std::string use;
    std::string source;
    std::string destination;  // page key that its use button opens
    int Hero::*counter = nullptr;

    int Read(const Hero& h) const { return h.*counter; }
    void Write(Hero& h, int count) const { h.*counter = count; }
};

// A manual, a spell or an antique.
struct Art {
    std::string name;
    std::string description;
    int gate = 0;  // road stage that opens it
    int icon = 0;
};

// An entry of a weighted pool.
struct Reward {
    std::string id;
    int count = 0;
    int weight = 0;
};

extern const std::array<Item, 10> Items;
extern const std::array<std::string, 10> ItemIds;
extern const std::array<Reward, 4> ChestPool;
extern const std::array<Reward, 4> PatrolPool;

extern const std::array<std::string, 4> Numerals;  // 一二三四
extern const std::array<std::string, 6> Realms;
extern const std::array<std::string, 5> Paths;
extern const std::array<std::string, 5> Traits;
extern const std::array<std::string, 4> Quality;
extern const std::array<std::string, 4> SetNames;
extern const std::array<std::string, 5> AffixNames;
inline constexpr std::array AffixStep{0, 1, 2, 1, 3};
extern const std::array<Art, 4> Books;
extern const std::array<Art, 6> Spells;  // three bursts, then three stances
extern const std::array<Art, 3> Antiques;
extern const std::array<std::string, 3> Gear;
extern const std::array<std::string, 3> GearEffects;
extern const std::array<std::string, 3> Pets;
extern const std::array<std::string, 3> PetEffects;
extern const std::array<std::string, 5> Enemies;

// The lamp trail: four areas of nine nodes.
inline constexpr std::array BeyondGates{1, 6, 12, 24};
extern const std::array<std::string, 4> BeyondRules;
extern const std::array<std::string, 4> StarText;
// clang-format off
inline constexpr std::array BeyondLife{
     122,  160,  210,   230,   285,   380,   400,   465,   575,
     560,  640,  790,   840,   950,  1150,  1200,  1410,  1690,
    1640, 1980, 2500,  2740,  3300,  4150,  4600,  5300,  6900,
    6800, 7850, 9700, 10800, 12500, 15500, 17600, 20200, 24500,
};
inline constexpr std::array BeyondDamage{
     20,  25,  31,  34,  38,   44,   48,   52,   62,
     60,  69,  81,  89, 100,  115,  125,  139,  166,
    160, 183, 215, 239, 279,  331,  363,  425,  495,
    480, 560, 660, 754, 860, 1020, 1150, 1310, 1520,
};
// clang-format on

// The weekly trial: three tiers, four seasons, three weekly gifts.
extern const std::array<std::string, 3> TrialTiers;
extern const std::array<std::string, 4> TrialSeasons;
extern const std::array<std::string, 4> TrialRules;
extern const std::array<std::string, 4> TrialGoals;
inline constexpr std::array TrialGates{1, 12, 24};
inline constexpr std::array TrialHp{128, 1560, 17800};
inline constexpr std::array TrialAtk{21, 144, 1330};
inline constexpr std::array TrialCaps{400, 600, 900};
inline constexpr std::array TrialNeeds{100, 600, 1250};
extern const std::array<std::string, 3> TrialItems;
inline constexpr std::array TrialAmounts{8, 5, 4};

}  // namespace jichuan::Rules
