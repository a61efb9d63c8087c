#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

// The player character as it travels in replies. Times are Unix seconds, days are UTC+8 day numbers, and a week is the
// day number of its Monday. Lengths and ranges hold once Rules::Normalize has run.
namespace jichuan {

// Values of Hero::mode.
struct FightMode {
    enum : int { Road, Tower, Patrol, Beyond, Trial };
};

// The argument of the action "move".
struct Move {
    enum : int { Strike, Burst, Defend, Recover };
};

struct RoamState {
    int version = 1;   // 0 makes repair start afresh
    int site = -1;     // where the camp stands
    int pending = -1;  // site whose encounter still waits for an answer
    int tokens = 0;
    std::vector<int> choices = std::vector<int>(12);  // 0 not visited, else the answer 1 or 2
    std::vector<int> levels = std::vector<int>(12);
    std::vector<int> seconds = std::vector<int>(12);
    std::vector<int> fractions = std::vector<int>(12);  // yield not yet paid
    int day = 0;
    int today = 0;  // harvest ticks collected on `day`
    int sets = 0;   // a bit for each finished season
    int64_t since = 0;

    bool operator==(const RoamState&) const = default;
    JICHUAN_RECORD(version, site, pending, tokens, choices, levels, seconds, fractions, day, today, sets, since)
};

struct Workbench {
    int xp = 0;      // units ever finished
    int misses = 0;  // units in a row without the quality bonus
    int seed = 0;
    int recipe = 0;
    int count = 0;  // 0 while idle
    int taken = 0;
    int64_t started = 0;

    bool operator==(const Workbench&) const = default;
    JICHUAN_RECORD(xp, misses, seed, recipe, count, taken, started)
};

struct WorkshopState {
    int version = 0;  // 0 makes repair set up the two benches
    std::vector<Workbench> benches;

    bool operator==(const WorkshopState&) const = default;
    JICHUAN_RECORD(version, benches)
};

// The lamp trail.
struct BeyondState {
    int node = 0;      // of the running or last fight
    int earned = 0;    // stars that fight earned
    int previous = 0;  // stars the node had before it
    int sweepDay = 0;
    int sweeps = 0;
    std::vector<int> stars = std::vector<int>(36);
    std::vector<int> ranks = std::vector<int>(4);  // etch rank of each area

    bool operator==(const BeyondState&) const = default;
    JICHUAN_RECORD(node, earned, previous, sweepDay, sweeps, stars, ranks)
};

// The weekly four-season trial.
struct TrialState {
    std::vector<int> seals = std::vector<int>(4);
    std::vector<int> records = std::vector<int>(4);
    int stampWeek = 0;  // when the last seal was made
    int week = 0;       // that `best` and `claims` belong to
    int lastWeek = 0;   // that `lastBest` and `lastClaims` belong to
    int tier = 0;
    int rounds = 0;
    int score = 0;
    int claims = 0;
    int lastClaims = 0;
    int previous = 0;  // the tier's best score before this fight
    int move = 0;      // last move made; -1 as a fight starts
    int basePoints = 0;
    int speed = 0;
    int health = 0;
    int bonus = 0;
    int highWeek = 0;  // guards against a clock set back
    std::vector<int> best = std::vector<int>(3);
    std::vector<int> lastBest = std::vector<int>(3);
    bool expired = false;  // the last fight ran into a new week
    bool parried = false;
    bool varied = false;

    bool operator==(const TrialState&) const = default;
    JICHUAN_RECORD(seals, records, stampWeek, week, lastWeek, tier, rounds, score, claims, lastClaims, previous, move,
                   basePoints, speed, health, bonus, highWeek, best, lastBest, expired, parried, varied)
};

// The lantern lanes.
struct LightsState {
    int week = 0;
    int mask = 0;  // lanes lit in `week`
    int total = 0;
    int fullWeeks = 0;
    int credits = 0;  // wicks
    int display = 0;  // lantern hung: 0 none, else its index + 1
    std::vector<int> ranks = std::vector<int>(12);

    bool operator==(const LightsState&) const = default;
    JICHUAN_RECORD(week, mask, total, fullWeeks, credits, display, ranks)
};

struct Hero {
    std::string name;
    RoamState roam;
    WorkshopState workshop;
    BeyondState beyond;
    TrialState trial;
    std::optional<LightsState> lights;             // created by the first lantern action
    std::vector<int> plans = std::vector<int>(3);  // plan codes, 0 for an empty slot
    int64_t last = 0;                              // the last tick
    int64_t gardenAt = 0;                          // when the herb bed ripens

    int path = 0;
    int level = 0;
    int stage = 0;  // road stages passed
    int tower = 0;  // floors climbed
    int coins = 0;
    int guildBonus = 0;  // percent, set by the station
    int xp = 0;
    int herbs = 0;
    int ore = 0;
    int pills = 0;
    int food = 0;
    int dew = 0;
    int camp = 0;
    int skill = 0;
    int lamp = 0;

    int bagVersion = 0;  // 1 once the starting gift is paid
    int chest = 0;
    int pages = 0;
    int polish = 0;
    int relic = 0;
    int lootSeed = 0;
    std::vector<int> manuals = std::vector<int>(4);
    std::vector<int> grades = std::vector<int>(3);
    std::vector<int> affixes = std::vector<int>(3);     // type * 10 + level, 0 for none
    std::vector<int> candidates = std::vector<int>(3);  // rolled affixes waiting to be kept or discarded
    std::vector<int> relics = std::vector<int>(3);      // stars of each antique
    int learned = 0;                                    // a bit for each spell
    int burst = 0;
    int stance = 0;  // the spell is stance + 3
    std::vector<int> gear = std::vector<int>(3);
    int pet = -1;
    std::vector<int> pets = std::vector<int>(3);       // levels, 0 not yet met
    std::vector<int> bonds = std::vector<int>(3);      // keepsakes
    std::vector<int> decisions = std::vector<int>(4);  // the answer 1 or 2 at the end of each volume

    int day = 0;    // of the last daily reset
    int login = 0;  // day of the last login reward
    int streak = 0;
    int dailyWins = 0;
    int dailyCrafts = 0;
    int dailyClaims = 0;  // a bit for each daily task
    int mainClaims = 0;
    int duels = 0;
    int duelWins = 0;
    int stoveDay = 0;
    int stoveServed = 0;
    int stoveFame = 0;
    int stoveGifts = 0;
    int outfit = 0;
    int outfits = 0;  // a bit for each outfit owned
    int purchases = 0;
    int breath = 0;
    int breathTick = 0;   // seconds counted towards the next breath
    int garden = 0;       // 1 while planted
    int pity = 0;         // 1 after a failed breakthrough
    int xpRemainder = 0;  // sixtieths of a point not yet paid

    // The running fight; once it has ended, how it ended.
    bool fighting = false;
    int mode = FightMode::Road;
    int enemy = 0;
    int hp = 0;
    int maxHp = 0;
    int foeHp = 0;
    int foeMax = 0;
    int energy = 0;
    int round = 0;
    int burn = 0;     // rounds left
    int guard = 0;    // 1 while a counter-blow is charged
    int pattern = 0;  // offset of the foe's three-round cycle
    int enemyAtk = 0;
    int seed = 0;
    std::string log;

    bool operator==(const Hero&) const = default;
    JICHUAN_RECORD(name, roam, workshop, beyond, trial, lights, plans, last, gardenAt, path, level, stage, tower, coins,
                   guildBonus, xp, herbs, ore, pills, food, dew, camp, skill, lamp, bagVersion, chest, pages, polish,
                   relic, lootSeed, manuals, grades, affixes, candidates, relics, learned, burst, stance, gear, pet,
                   pets, bonds, decisions, day, login, streak, dailyWins, dailyCrafts, dailyClaims, mainClaims, duels,
                   duelWins, stoveDay, stoveServed, stoveFame, stoveGifts, outfit, outfits, purchases, breath,
                   breathTick, garden, pity, xpRemainder, fighting, mode, enemy, hp, maxHp, foeHp, foeMax, energy,
                   round, burn, guard, pattern, enemyAtk, seed, log)
};

// One entry of a page's option list: what to show, and what to send when it is tapped.
struct Choice {
    std::string action;
    int arg = 0;
    std::string title;
    std::string detail;
    bool ready = false;
};

}  // namespace jichuan
