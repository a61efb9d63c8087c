// Rules::Normalize. A hero may come from any station, so every value that indexes a table or feeds a product is brought
// into range here, once. A valid hero passes through unchanged.
#include <algorithm>

#include "rules/Beyond.h"
#include "rules/Core.h"
#include "rules/Cultivation.h"
#include "rules/RoadTables.h"

namespace jichuan::Rules {
namespace {

// Far beyond anything reachable in play, and low enough for the arithmetic that follows.
constexpr int kHealthLimit = 1000000;
constexpr int kAttackLimit = 50000;
// A time at this limit can still be multiplied by 131071 within int64_t.
constexpr int64_t kTimeLimit = int64_t{1} << 46;

// The length also sets the least number of benches that NormalizeWorkshop provides.
constexpr std::array kBenchSeeds{95098700, 131836271};
constexpr int kLootSeed = 2029354;

struct Range {
    int Hero::*field;
    int low;
    int high;
};

// Inclusive bounds for int fields whose limits are fixed. A new field that indexes a table or
// enters a product needs a row here. Fields limited by another field, such as hp, are handled in
// NormalizeCounters.
constexpr Range kRanges[] = {
    {&Hero::path, 0, 4},
    {&Hero::level, 1, MaxLevel},
    {&Hero::stage, 0, MaxStage},
    {&Hero::tower, 0, MaxTower},
    {&Hero::guildBonus, 0, InventoryCap},
    {&Hero::xp, 0, InventoryCap},
    {&Hero::camp, 0, MaxCamp},
    {&Hero::skill, 0, MaxSkill},
    {&Hero::lamp, 0, MaxLamp},
    {&Hero::burst, 0, 2},
    {&Hero::stance, 0, 2},
    {&Hero::day, 0, INT32_MAX},
    {&Hero::streak, 0, 7},
    {&Hero::dailyWins, 0, InventoryCap},
    {&Hero::dailyCrafts, 0, InventoryCap},
    {&Hero::mainClaims, 0, MaxStage / 3},
    {&Hero::duels, 0, 10},
    {&Hero::duelWins, 0, InventoryCap},
    {&Hero::stoveServed, 0, CanteenLimit},
    {&Hero::stoveFame, 0, InventoryCap},
    {&Hero::stoveGifts, 0, InventoryCap},
    {&Hero::outfit, 0, 4},
    {&Hero::purchases, 0, InventoryCap},
    {&Hero::breath, 0, BreathSlots},
    {&Hero::breathTick, 0, BreathSeconds - 1},
    {&Hero::garden, 0, 1},
    {&Hero::pity, 0, 1},
    {&Hero::xpRemainder, 0, 59},
    {&Hero::mode, FightMode::Road, FightMode::Trial},
    {&Hero::enemy, 0, 4},
    {&Hero::maxHp, 0, kHealthLimit},
    {&Hero::foeMax, 0, kHealthLimit},
    {&Hero::energy, 0, MaxEnergy},
    {&Hero::round, 0, MaxRounds + 1},  // a round past the last stays one, for the trail and the trial to refuse
    {&Hero::burn, 0, 2},
    {&Hero::guard, 0, 1},
    {&Hero::pattern, 0, 1},
    {&Hero::enemyAtk, 0, kAttackLimit},
};

// type_identity_t keeps high out of deduction, so T follows value and an int limit also serves an
// int64_t.
template <class T>
void Limit(T& value, std::type_identity_t<T> high) {
    value = std::clamp<T>(value, 0, high);
}

// Short lists grow with zeros. Longer ones keep their extra entries, which are clamped as well.
void LimitEach(std::vector<int>& values, size_t size, int high) {
    Slots(values, size);
    for (int& value : values) Limit(value, high);
}

// An index out of range becomes -1, meaning none, instead of being clamped to an entry that was
// not chosen.
void NoneUnlessBelow(int& index, size_t count) {
    if (index < 0 || static_cast<size_t>(index) >= count) index = -1;
}

// The generators keep the sign of their state, and a negative draw would be used as an index.
void ClearSign(int& seed) {
    // Masking also copes with INT32_MIN, which cannot be negated, and leaves a valid seed
    // unchanged.
    seed &= INT32_MAX;
}

void NormalizeAffixes(std::vector<int>& affixes) {
    Slots(affixes, Gear.size());
    for (int& affix : affixes) {
        // Tens hold the type and units the level, so 23 is type 2 at level 3. A negative affix has
        // a level below 1 and is cleared.
        const int type = affix / 10, level = affix % 10;
        if (type < AffixKind::Attack || type > AffixKind::Rate || level < 1 || level > MaxGrade + 2) affix = 0;
    }
}

void NormalizeCounters(Hero& h) {
    for (const auto& [field, low, high] : kRanges) h.*field = std::clamp(h.*field, low, high);
    for (const Item& item : Items) Limit(h.*item.counter, InventoryCap);
    // Must follow the table: maxHp and foeMax are limits here, and std::clamp is undefined when
    // the upper bound lies below the lower one.
    Limit(h.hp, h.maxHp);
    Limit(h.foeHp, h.foeMax);
    Limit(h.last, kTimeLimit);
    Limit(h.gardenAt, kTimeLimit);
    NoneUnlessBelow(h.pet, Pets.size());
    ClearSign(h.seed);
    ClearSign(h.lootSeed);
}

void NormalizeLists(Hero& h) {
    LimitEach(h.manuals, Books.size(), MaxManual);
    LimitEach(h.relics, Antiques.size(), MaxAntique);
    LimitEach(h.grades, Gear.size(), MaxGrade);
    LimitEach(h.gear, Gear.size(), MaxGear);
    LimitEach(h.pets, Pets.size(), MaxPet);
    LimitEach(h.bonds, Pets.size(), InventoryCap);
    NormalizeAffixes(h.affixes);
    NormalizeAffixes(h.candidates);
    // An answer that was never on offer has not been given.
    Slots(h.decisions, MaxStage / 6);
    for (int& answer : h.decisions) {
        if (answer != 1 && answer != 2) answer = 0;
    }
}

void PayBagGift(Hero& h) {
    // The version marks the gift as paid, so normalizing again adds nothing.
    if (h.bagVersion > 0) return;
    h.chest = Add(h.chest, 1);
    h.polish = Add(h.polish, 2);
    h.pages = Add(h.pages, 3);
    // Both operands are non-negative once ClearSign has run, so the new seed is too.
    h.lootSeed = h.seed ^ kLootSeed;
    h.bagVersion = 1;
}

void NormalizeBests(std::vector<int>& best) {
    // Unlike Slots, this also cuts a longer list, because the loop reads TrialCaps at the same
    // index.
    best.resize(TrialCaps.size());
    for (size_t tier = 0; tier < best.size(); ++tier) Limit(best[tier], TrialCaps[tier]);
}

}  // namespace

void Slots(std::vector<int>& values, size_t size) {
    if (values.size() < size) values.resize(size);
}

void NormalizeRoaming(Hero& h) {
    RoamState& roam = h.roam;
    // Version 0 discards whatever else the record holds, and the lists are then sized from
    // defaults.
    if (roam.version == 0) roam = {};
    LimitEach(roam.choices, Routes.size(), 2);
    LimitEach(roam.levels, Routes.size(), RoamMaxLevel);
    LimitEach(roam.seconds, Routes.size(), RoamLimit);
    LimitEach(roam.fractions, Routes.size(), InventoryCap);
    NoneUnlessBelow(roam.site, Routes.size());
    NoneUnlessBelow(roam.pending, Routes.size());
    Limit(roam.tokens, InventoryCap);
    Limit(roam.today, InventoryCap);
    Limit(roam.since, kTimeLimit);
}

// A damaged order is left as it is: the workshop refuses it rather than guess what was ordered.
void NormalizeWorkshop(Hero& h) {
    if (h.workshop.version == 0) h.workshop = {.version = 1};
    std::vector<Workbench>& benches = h.workshop.benches;
    while (benches.size() < kBenchSeeds.size()) {
        // The size before the push selects the seed, so a missing bench 1 gets the second entry
        // even if bench 0 was already there.
        benches.push_back({.seed = kBenchSeeds[benches.size()] ^ (h.seed & INT32_MAX)});
    }
    for (Workbench& bench : benches) {
        Limit(bench.xp, InventoryCap);
        Limit(bench.misses, WorkGuarantee - 1);
        ClearSign(bench.seed);
    }
}

void NormalizeTrial(Hero& h) {
    TrialState& trial = h.trial;
    trial.seals.resize(TrialSeasons.size());
    trial.records.resize(TrialSeasons.size());
    for (int& seals : trial.seals) Limit(seals, 3);
    // A record is held to the sum of the three tier caps.
    for (int& record : trial.records) Limit(record, TrialCaps[0] + TrialCaps[1] + TrialCaps[2]);
    NormalizeBests(trial.best);
    NormalizeBests(trial.lastBest);
    trial.claims &= 0b111;
    trial.lastClaims &= 0b111;

    const bool running = h.fighting && h.mode == FightMode::Trial;
    // A running trial without a usable tier or week is ended, since its tables could not be read.
    // Week 0 is accepted while no trial runs.
    if (trial.tier < 0 || trial.tier > 2 || trial.week < 0 || (trial.week == 0 && running)) {
        trial.tier = 0;
        if (running) h.fighting = false;
    }
    Limit(trial.week, InventoryCap);
}

void NormalizePlans(Hero& h) {
    // PlanAct indexes this list with arg % 3, so it needs exactly three slots. A code of 0 is an
    // empty slot.
    h.plans.resize(3);
    for (int& code : h.plans) {
        if (code < 0 || code > PlanMax) code = 0;
    }
}

// Counters come first because NormalizeTrial reads the clamped mode. The bag gift comes last, so
// it is added to counters already in range and its lootSeed is made from a seed without a sign.
void Normalize(Hero& h) {
    NormalizeCounters(h);
    NormalizeRoaming(h);
    NormalizeWorkshop(h);
    NormalizeBeyond(h);
    NormalizeTrial(h);
    NormalizePlans(h);
    NormalizeLists(h);
    PayBagGift(h);
}

}  // namespace jichuan::Rules
