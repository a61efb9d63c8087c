/*
 * Keeps a hero's clock, goods and random generators. Tick turns the seconds since `last` into
 * experience and breath, while Lookup gives the goods functions their access to the hero's fields
 * by item id. Broken rules end in Ensure or Refuse, which throw Refusal.
 */
#include "rules/Core.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "rules/Growth.h"

namespace jichuan::Rules {
namespace {

constexpr int kOfflineLimit = 12 * 60 * 60;
constexpr int kBattleIncrement = 31;

void ResetDailyCounters(Hero& h, int today) {
    // Only a later day resets the counters, so a clock set back grants no second round.
    if (h.day >= today) return;
    h.day = today;
    h.duels = h.purchases = h.dailyCrafts = h.dailyClaims = h.dailyWins = 0;
}

int Meditate(Hero& h, int seconds) {
    // Rate counts points per minute, and the unpaid sixtieths carry over so that frequent ticks
    // lose nothing. Rate 7 over 90 seconds makes 630, which is 10 points with 30 left.
    const int64_t sixtieths = h.xpRemainder + int64_t{Rate(h)} * seconds;
    h.xpRemainder = static_cast<int>(sixtieths % 60);
    return RewardXp(h, static_cast<int>(std::min<int64_t>(sixtieths / 60, InventoryCap)));
}

void RegainBreath(Hero& h, int seconds) {
    const int counted = h.breathTick + seconds;
    h.breath = std::min(BreathSlots, h.breath + counted / BreathSeconds);
    // Progress towards the next breath is dropped once the slots are full, so time spent full is
    // not banked.
    h.breathTick = h.breath == BreathSlots ? 0 : counted % BreathSeconds;
}

}  // namespace

void Refuse(std::string_view hint) {
    throw Refusal(std::string(hint));
}

void Ensure(bool condition, std::string_view hint) {
    if (!condition) Refuse(hint);
}

Hero New(std::string_view name, int path, int64_t now) {
    Ensure(path >= 0 && path < std::ssize(Paths), "请先选一门心法");
    Hero h;
    h.name = Trim(name);
    Ensure(!h.name.empty(), "还没有起名字");
    h.path = path;
    h.level = 1;
    h.coins = 150;
    h.xp = 55;
    h.herbs = 5;
    h.ore = 3;
    h.food = 2;
    h.breath = BreathSlots;
    h.last = now;
    h.day = Day(now);
    h.seed = static_cast<int>(path + ((now & INT32_MAX) ^ 4662803));
    Normalize(h);
    return h;
}

int Day(int64_t now) {
    return FairDate(now);
}

std::string Tick(Hero& h, int64_t now) {
    ResetDailyCounters(h, Day(now));
    if (h.last >= now) return {};
    const int elapsed = static_cast<int>(std::min<int64_t>(kOfflineLimit, now - h.last));
    // Moves all the way to `now`, so time beyond the twelve-hour limit is forfeited, not paid by a
    // later tick.
    h.last = now;
    const int gained = Meditate(h, elapsed);
    RegainBreath(h, elapsed);
    if (elapsed < 60 || gained <= 0) return {};
    return fmt::format("静修 {} 分钟，修为 +{}", elapsed / 60, gained);
}

// Changes the hero it is given, so a display should pass its own copy.
void PreviewMeters(Hero& display, int64_t now) {
    Normalize(display);
    Tick(display, now);
}

int RewardXp(Hero& h, int amount) {
    if (h.level >= MaxLevel && h.lamp >= MaxLamp) return 0;
    const int before = h.xp;
    h.xp = Add(h.xp, amount);
    return h.xp - before;
}

const Item* Lookup(std::string_view id) {
    for (const Item& item : Items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

int Amount(const Hero& h, std::string_view item) {
    const Item* row = Lookup(item);
    return row ? row->Read(h) : 0;
}

const std::string& ItemName(std::string_view item) {
    static const std::string unknown = "未知道具";
    const Item* row = Lookup(item);
    return row ? row->name : unknown;
}

bool CanGrant(const Hero& h, std::string_view item, int amount) {
    const Item* row = Lookup(item);
    // Comparing with the cap less the amount avoids overflowing the sum. An amount of zero or less
    // is refused, so Grant cannot be used to take goods away.
    return row && amount > 0 && row->Read(h) <= InventoryCap - amount;
}

void Grant(Hero& h, std::string_view item, int amount) {
    Ensure(CanGrant(h, item, amount), "道具无效或背包数量已达上限");
    const Item* row = Lookup(item);
    row->Write(h, row->Read(h) + amount);
}

int Add(int value, int amount) {
    // Summed in 64 bits before the cut. There is no lower bound, so a negative amount passes
    // through.
    return static_cast<int>(std::min<int64_t>(InventoryCap, int64_t{value} + amount));
}

void Gift(Hero& h, int amount) {
    for (size_t pet = 0; pet < Pets.size(); ++pet) h.bonds[pet] = Add(h.bonds[pet], amount);
}

int Step(int& state, int increment) {
    // The product needs 64 bits. From a non-negative state the result lies in 0..2147483646, and
    // the increment keeps 0 from repeating for ever: with 31, state 0 becomes 31.
    state = static_cast<int>((int64_t{state} * 48271 + increment) % 2147483647);
    return state;
}

int Roll(Hero& h, int max) {
    return Step(h.seed, kBattleIncrement) % max;
}

}  // namespace jichuan::Rules
