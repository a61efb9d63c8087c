/*
 * Draws weighted rewards from the loot generator stored in the hero and adds them to the goods.
 * OpenChest gathers all its draws into one tally, tests every total, and only then takes the
 * chests and grants the finds.
 */
#include "rules/Chests.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/Core.h"

namespace jichuan::Rules {
namespace {

constexpr int kLootIncrement = 67;
constexpr int kPagesInChest = 2;

// Ids in the order first drawn, which is the order of the result line.
using Tally = std::vector<std::pair<std::string_view, int>>;

// Repeated finds are merged so that OpenChest tests the whole amount of an id against the cap, not
// each draw alone.
Tally DrawChests(Hero& h, int count) {
    Tally tally{{"pages", kPagesInChest * count}};
    for (int i = 0; i < count; ++i) {
        const Reward& row = Pick(h, ChestPool);
        auto entry = std::find_if(tally.begin(), tally.end(), [&](const auto& seen) { return seen.first == row.id; });
        if (entry == tally.end()) entry = tally.emplace(entry, row.id, 0);
        entry->second += row.count;
    }
    return tally;
}

void AppendNote(std::string& line, const std::string& note) {
    if (!line.empty()) line += "  ";
    line += note;
}

}  // namespace

int DrawLoot(Hero& h, int upper) {
    return Step(h.lootSeed, kLootIncrement) % upper;
}

const Reward& Pick(Hero& h, std::span<const Reward> pool) {
    int total = 0;
    for (const Reward& row : pool) total += row.weight;
    // With weights 50, 30, 20 a draw of 60 falls to 10, then to -20, and picks the second row. The
    // floor of 1 keeps the modulus from being zero for an empty pool, which ends in the refusal
    // below.
    int drawn = DrawLoot(h, std::max(total, 1));
    for (const Reward& row : pool) {
        drawn -= row.weight;
        if (drawn < 0) return row;
    }
    Refuse("空奖励池");
}

// Expects the hero to own at least `count` chests.
std::string OpenChest(Hero& h, int count) {
    const int seedBefore = h.lootSeed;
    const Tally tally = DrawChests(h, count);
    for (const auto& [id, amount] : tally) {
        if (CanGrant(h, id, amount)) continue;
        h.lootSeed = seedBefore;  // making room must not change what is inside
        Refuse(ItemName(id) + "已达上限，请先使用");
    }
    h.chest -= count;
    std::string line;
    for (const auto& [id, amount] : tally) {
        Grant(h, id, amount);
        AppendNote(line, fmt::format("{}+{}", ItemName(id), amount));
    }
    return line;
}

std::string Drop(Hero& h, std::string_view id, int count) {
    const int room = InventoryCap - Amount(h, id);
    if (room <= 0) return " " + ItemName(id) + "已满";
    // With room for 3 and a drop of 5, 3 are granted and the other 2 are lost.
    const int amount = std::min(room, count);
    Grant(h, id, amount);
    return fmt::format(" {}+{}", ItemName(id), amount);
}

// Weights are printed as percentages as they stand, which holds only while ChestPool sums to 100.
std::string ChestOdds() {
    std::string line;
    for (const Reward& row : ChestPool) {
        AppendNote(line, fmt::format("{}×{} ({}%)", ItemName(row.id), row.count, row.weight));
    }
    return line;
}

}  // namespace jichuan::Rules
