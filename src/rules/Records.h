#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

// What the rules hand to pages and to the station, beside the hero itself.
// A `blocked` text says why something cannot be done now; it is empty when it can.
namespace jichuan {

struct BeyondNode {
    int node = 0;
    int area = 0;
    int enemy = 0;
    int hp = 0;
    int attack = 0;
    int playerHp = 0;
    int playerAttack = 0;
    int stars = 0;
    int turnLimit = 0;  // rounds within which the time star is earned
    std::string rule;
    std::string loot;
    std::string blocked;
    bool ready = false;
};

struct BeyondEtch {
    int area = 0;
    int rank = 0;
    int stars = 0;
    int need = 0;  // stars, coins and ore for the next rank
    int coins = 0;
    int ore = 0;
    int currentValue = 0;  // attack in even areas, health in odd ones
    int nextValue = 0;
    std::string effect;
    std::string next;
    std::string blocked;
    bool ready = false;
};

// What one move would do this round, critical hits aside.
struct BattleForecast {
    bool ready = false;
    bool heavy = false;
    bool special = false;
    int hit = 0;
    int taken = 0;
    int healed = 0;
};

struct TrialCard {
    int tier = 0;
    int week = 0;
    int season = 0;
    int enemy = 0;
    int hp = 0;
    int attack = 0;
    int playerHp = 0;
    int playerAttack = 0;
    int best = 0;
    int pattern = 0;
    std::string rule;
    std::string goal;
    std::string blocked;
    bool ready = false;
};

// Values of JourneySlip::mode. The first four are the fight modes of the same name.
struct JourneyMode {
    enum : int { Road, Tower, Patrol, Beyond, Sweep };
};

struct JourneyLeg {
    int index = 0;
    int round = 0;
    int stars = 0;
    int hp = 0;
    int maxHp = 0;
    int enemy = 0;
    int foeHp = 0;
    int foeMax = 0;
    bool won = false;
    std::string log;
    std::vector<int> moves;  // none for a sweep

    JICHUAN_RECORD(index, round, stars, hp, maxHp, enemy, foeHp, foeMax, won, log, moves)
};

struct JourneySlip {
    int64_t at = 0;
    int mode = JourneyMode::Road;
    int limit = 0;  // legs asked for
    int tactic = 0;
    int first = 0;  // number of the first leg
    int wins = 0;
    int stars = 0;
    int xp = 0;
    int breaths = 0;
    std::vector<int> items;  // gain of each row of Rules::Items
    std::vector<int> bonds;
    std::vector<JourneyLeg> legs;
    std::string stop;

    JICHUAN_RECORD(at, mode, limit, tactic, first, wins, stars, xp, breaths, items, bonds, legs, stop)
};

// A loadout: the choices a player switches between as a whole.
struct OutfitPlan {
    int burst = 0;
    int stance = 0;
    int pet = -1;
    int outfit = 0;
    std::array<int, 5> tactics{};  // one for each journey mode

    bool operator==(const OutfitPlan&) const = default;
};

struct PreparationStep {
    std::string action;
    std::string title;
    std::string effect;
    int arg = 0;
    int rank = 0;  // before the step
    int icon = 0;
    // What the step spends.
    int coins = 0, ore = 0, food = 0, dew = 0, xp = 0, pages = 0, relic = 0, bonds = 0;
};

struct PreparationPlan {
    std::vector<PreparationStep> steps;
    std::string code;  // echoed by the request that applies the plan
    std::string blocked;
    int power = 0, attack = 0, life = 0, defense = 0, crit = 0, burst = 0, recovery = 0;
    int resultPower = 0, resultAttack = 0, resultLife = 0, resultDefense = 0, resultCrit = 0, resultBurst = 0,
        resultRecovery = 0;
    // What all the steps spend.
    int coins = 0, ore = 0, food = 0, dew = 0, xp = 0, pages = 0, relic = 0, bonds = 0;
    int partner = -1;  // whose keepsakes are spent
};

// Practice fights, summed by slot: the three tactics before a preparation, then the three after it.
struct Rehearsal {
    static constexpr int Samples = 12;  // fights in each slot

    std::string blocked;
    int mode = JourneyMode::Road;
    int index = 0;
    int enemy = 0;
    std::array<int, 6> wins{};
    std::array<int, 6> rounds{};
    std::array<int, 6> stars{};
    std::array<int, 6> health{};           // percent left
    std::array<JourneyLeg, 6> examples{};  // the first fight of each slot
};

// One night's soup run.
struct KettleRun {
    int day = 0;  // seeds every draw
    int season = 0;
    int leg = 0;
    int step = 0;  // choices made
    int hp = 0;
    int maxHp = 0;
    int energy = 0;
    int foe = 0;
    int life = 0;  // the fog's stamina
    int maxLife = 0;
    int round = 0;  // 0 outside a fog fight
    int points = 0;
    int ginger = 0;
    int mint = 0;
    int salt = 0;
    bool done = false;
    bool won = false;
    std::string log;

    JICHUAN_RECORD(day, season, leg, step, hp, maxHp, energy, foe, life, maxLife, round, points, ginger, mint, salt,
                   done, won, log)
};

struct KettleChoice {
    std::string title;
    std::string detail;
    int icon = 0;
    bool ready = false;

    JICHUAN_RECORD(title, detail, icon, ready)
};

struct KettleScene {
    std::string title;
    std::string story;
    std::string intent;
    std::string traits;
    bool combat = false;
    std::vector<KettleChoice> choices;  // three, or none once the run is done

    JICHUAN_RECORD(title, story, intent, traits, combat, choices)
};

struct LightBoard {
    int size = 0;                    // cells a side
    std::vector<std::string> paths;  // cells as letters of Rules::LightAlphabet; the two ends are the lamps
};

struct ParcelLine {
    int group = 0;  // one of the Rules::Parcel* bits
    int arg = 0;
    std::string title;
    std::string action;
    std::vector<std::string> items;  // item ids, "bonds" or "jade"
    std::vector<int> amounts;

    JICHUAN_RECORD(group, arg, title, action, items, amounts)
};

struct ParcelView {
    int day = 0;
    std::string quote;  // sent back unchanged with a claim
    std::vector<ParcelLine> lines;

    JICHUAN_RECORD(day, quote, lines)
};

// A roaming site.
struct Route {
    int season = 0;
    std::string name;
    std::string relic;  // name of its keepsake
    std::string item;   // id of what it yields
    int icon = 0;
    int interval = 0;
    int first = 0;  // amount given on the first visit
    std::string story;
    std::string left;
    std::string right;
};

// Seconds, materials, cost and yield are for one unit.
struct WorkshopRecipe {
    int job = 0;  // also the bench
    int level = 0;
    int stage = 0;
    std::string name;
    int seconds = 0;
    std::string a;
    int aCount = 0;
    std::string b;
    int bCount = 0;
    int cost = 0;
    std::string product;
    int yield = 0;
    int icon = 0;
};

}  // namespace jichuan
