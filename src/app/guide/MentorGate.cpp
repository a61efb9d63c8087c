/*
 * Turns a hero's progress into gates, each with an id that is its bit in a mask. Available holds
 * the conditions and returns the mask. List asks that same mask whether a gate is open and builds
 * the record with its page, its argument and a matching hint, so the two cannot disagree on what
 * is open. A new gate needs a place in both.
 */
#include "app/guide/MentorGate.h"

#include <fmt/core.h>

#include "rules/Rules.h"
#include "ui/Art.h"

namespace jichuan {
namespace {

// The gates' numbers. The last three each begin a run.
enum { kSweep = 0, kTower = 1, kLamp = 2, kCanteen = 20, kNightTiers = 2, kRegions = 5, kRecipes = 8 };

constexpr std::array kRegionNames{"夏浦", "秋岭", "冬村"};

MentorGate NightGate(int tier, bool open) {
    return {1 << (kNightTiers + tier),
            "夜行 · " + LanternBattle::Bosses[tier],
            Art::Lantern,
            "party",
            tier,
            open,
            open ? fmt::format("推荐战力 {}，与山友一起守灯", LanternBattle::Recommend(tier))
                 : fmt::format("联网并通过主线第 {} 关", LanternBattle::MinStage(tier))};
}

MentorGate RegionGate(int region, bool open) {
    // Region 1 opens the page on site 6. Its closed hint names stage 12 and Routes[5], the same
    // values that Available tests as the stage and roam.choices[5].
    const int site = 3 * region + 3;
    return {1 << (kRegions + region),
            std::string(kRegionNames[region]) + "山野",
            Art::Road,
            "roam",
            site,
            open,
            open ? fmt::format("探访{}，寻找新材料", Rules::Routes[site].name)
                 : fmt::format("过第 {} 关，探访{}", 6 * region + 6, Rules::Routes[site - 1].name)};
}

MentorGate RecipeGate(int index, bool open) {
    const auto& recipe = Rules::WorkRecipes[index];
    const auto& craft = Rules::WorkJobs[recipe.job];
    // A recipe without a stage requirement leaves this clause out of the closed hint.
    const std::string stage = recipe.stage > 0 ? fmt::format("，过第 {} 关", recipe.stage) : "";
    return {1 << (kRecipes + index),
            recipe.name,
            recipe.icon,
            "workshop",
            index,
            open,
            open ? fmt::format("{}新方 · 每份 {} 秒", craft, recipe.seconds)
                 : fmt::format("百工坊{} {} 级{}", craft, recipe.level, stage)};
}

}  // namespace

int MentorGate::Available(const Hero& h) {
    int mask = 0;
    const auto set = [&mask](int id, bool open) { mask |= open ? 1 << id : 0; };
    set(kCanteen, Rules::CanteenOpen(h));
    set(kSweep, h.stage > 0);
    set(kTower, h.stage > 1);
    set(kLamp, h.level >= Rules::MaxLevel);
    // Tiers start at 1, so they take bits 3 and 4; tier 0 would fall on kLamp, which is also 2.
    for (const int tier : {1, 2}) set(kNightTiers + tier, h.stage >= LanternBattle::MinStage(tier));
    for (int region = 0; region < std::ssize(kRegionNames); ++region) {
        set(kRegions + region, h.stage >= 6 * region + 6 && h.roam.choices[3 * region + 2] >= 1);
    }
    // Recipes take bits from 8 up, so index 12 would land on kCanteen's bit 20: the table has room
    // for twelve.
    for (int index = 0; index < std::ssize(Rules::WorkRecipes); ++index) {
        const auto& recipe = Rules::WorkRecipes[index];
        const int level = Rules::WorkLevel(h.workshop.benches[recipe.job].xp);
        set(kRecipes + index, recipe.level > 1 && level >= recipe.level && h.stage >= recipe.stage);
    }
    return mask;
}

std::vector<MentorGate> MentorGate::List(const Hero& h) {
    // The mask is computed once and held in the lambda, so each gate in the list is judged by the
    // same state.
    const auto open = [mask = Available(h)](int id) { return (mask >> id & 1) != 0; };
    const auto fixed = [&open](int id, const char* name, int icon, const char* route, const char* there,
                               const char* takes) {
        return MentorGate{1 << id, name, icon, route, 0, open(id), open(id) ? there : takes};
    };
    // clang-format off
    std::vector<MentorGate> gates{
        fixed(kCanteen, "四喜灶",     Art::Pot,     "canteen", "给过路小妖做饭，赚铜钱和口碑",     "通过主线第 1 关后开灶"),
        fixed(kSweep,   "赶集扫荡",   Art::Road,    "map",     "每次消耗 1 次吐纳，领取巡山物资", "通过主线第 1 关后开放"),
        fixed(kTower,   "望灯塔",     Art::Tower,   "map",     "登塔拿星砂，提高静修速度",         "通过主线第 2 关后开放"),
        fixed(kLamp,    "温养四季灯", Art::Lantern, "gear",    "积攒灵露、修为和星砂温养灯火",     "修至归山四重后开放"),
    };
    // clang-format on
    for (const int tier : {1, 2}) gates.push_back(NightGate(tier, open(kNightTiers + tier)));
    for (int region = 0; region < std::ssize(kRegionNames); ++region) {
        gates.push_back(RegionGate(region, open(kRegions + region)));
    }
    for (int index = 0; index < std::ssize(Rules::WorkRecipes); ++index) {
        // Level 1 recipes never set a bit in Available, so they get no gate here either.
        if (Rules::WorkRecipes[index].level > 1) gates.push_back(RecipeGate(index, open(kRecipes + index)));
    }
    return gates;
}

}  // namespace jichuan
