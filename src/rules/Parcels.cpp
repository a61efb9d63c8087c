/*
 * Turns daily and trial rewards into lines of items and amounts, then tells what a selection of
 * lines adds up to and whether the hero has room for it. LocalParcels builds the lines from the
 * quest options and from two trial weeks. A caller picks groups by bit mask, and ParcelBlock sums
 * the picked lines through ParcelTotal and tests each sum with Fits. The hero is read here and not
 * changed, so paying and marking as claimed are left to the caller.
 */
#include "rules/Parcels.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/Core.h"
#include "rules/Options.h"
#include "rules/Trial.h"

namespace jichuan::Rules {
namespace {

constexpr int kLoginDays = 7;
constexpr int kMilestoneStages = 3;
constexpr int kLastTask = 2;  // asks for the other two to be claimed

// The two lists come from the station and may differ in length.
size_t Entries(const ParcelLine& line) {
    // The shorter length wins, so an item without an amount, or an amount without an item, is
    // ignored.
    return std::min(line.items.size(), line.amounts.size());
}

// Merges by key: lines of 60 and 100 coins become one entry of 160.
void AddTo(ParcelSums& sums, const std::string& key, int amount) {
    const auto found = std::find_if(sums.begin(), sums.end(), [&](const auto& sum) { return sum.first == key; });
    if (found == sums.end()) {
        sums.emplace_back(key, amount);
    } else if (__builtin_add_overflow(found->second, amount, &found->second)) {
        throw std::overflow_error("gift total out of range");
    }
}

bool Fits(const Hero& h, std::string_view key, int amount, int jade) {
    // Widened to 64 bits, so that the check cannot itself overflow.
    if (key == "jade") return int64_t{jade} + amount <= std::numeric_limits<int>::max();
    if (key != "bonds") return CanGrant(h, key, amount);
    // The amount goes to each companion, so one of them without room is enough to refuse.
    return std::all_of(h.bonds.begin(), h.bonds.end(),
                       [&](int held) { return int64_t{held} + amount <= InventoryCap; });
}

ParcelSums DailyContents(const Hero& h, std::string_view action, int arg) {
    if (action == "login") {
        // Streak runs from 1 to 7, so the coins run from 70 to 130.
        ParcelSums contents = {{"coins", 60 + 10 * Streak(h)}, {"food", 3}};
        if (Streak(h) == kLoginDays) contents.emplace_back("dew", 3);
        return contents;
    }
    if (action == "main") return {{"coins", 100}, {"ore", 5}, {"pills", 1}};
    if (action == "claim" && arg == 0) return {{"coins", 60}, {"dew", 1}};
    if (action == "claim" && arg == 1) return {{"coins", 60}, {"herbs", 5}};
    if (action == "claim" && arg == kLastTask) return {{"coins", 120}, {"bonds", 2}};
    Refuse("功课不存在");
}

void ListMilestones(const Hero& h, std::vector<ParcelLine>& lines) {
    // With stage 10 and one milestone claimed, passed takes 1 and 2, which gives lines for stages
    // 6 and 9.
    for (int passed = h.mainClaims; passed < h.stage / kMilestoneStages; ++passed) {
        lines.push_back(DailyGift(h, "main", 0, fmt::format("通过第 {} 关", (passed + 1) * kMilestoneStages)));
    }
}

void ListDailyGifts(const Hero& h, int64_t now, std::vector<ParcelLine>& lines) {
    // Tasks in the list count as claimed, so the last task can go in the same tray as the two it waits for.
    int claimed = h.dailyClaims;
    for (const Choice& option : Options(h, "quest", now)) {
        const bool task = option.action == "claim";
        if (option.action == "main") {
            ListMilestones(h, lines);
        } else if (option.ready || (task && option.arg == kLastTask && (claimed & 0b111) == 0b011)) {
            lines.push_back(DailyGift(h, option.action, option.arg, option.title));
            // When tasks 0 and 1 are both listed, claimed grows from 0 to 0b001 to 0b011, and that
            // admits the last task. This works because the last task is met after the other two.
            if (task) claimed |= 1 << option.arg;
        }
    }
}

void ListTrialGifts(const Hero& h, int week, std::string_view when, std::vector<ParcelLine>& lines) {
    const int claimed = week == h.trial.week ? h.trial.claims : h.trial.lastClaims;
    for (int slot = 0; slot < std::ssize(TrialNeeds); ++slot) {
        if (TrialPoints(h, week) < TrialNeeds[slot] || (claimed & (1 << slot))) continue;
        // The arg packs week and slot: slot 2 of week 700 becomes 7002.
        lines.push_back({.group = ParcelTrial,
                         .arg = week * 10 + slot,
                         .title = fmt::format("{} · {} 分", when, TrialNeeds[slot]),
                         .action = "trialGift",
                         .items = {TrialItems[slot]},
                         .amounts = {TrialAmounts[slot]}});
    }
}

}  // namespace

std::string ParcelName(std::string_view key) {
    if (key == "bonds") return "三友信物各";
    if (key == "jade") return "灯玉";
    return ItemName(key);
}

std::string ParcelText(const ParcelLine& row) {
    std::string text;
    for (size_t i = 0; i < Entries(row); ++i) {
        text += fmt::format("{}{} ×{}", i > 0 ? "  " : "", ParcelName(row.items[i]), row.amounts[i]);
    }
    return text;
}

int ParcelMask(const std::vector<ParcelLine>& lines) {
    int mask = 0;
    for (const ParcelLine& line : lines) mask |= line.group;
    return mask;
}

ParcelSums ParcelTotal(const std::vector<ParcelLine>& lines, int mask) {
    ParcelSums sums;
    for (const ParcelLine& line : lines) {
        if (!(line.group & mask)) continue;
        for (size_t i = 0; i < Entries(line); ++i) AddTo(sums, line.items[i], line.amounts[i]);
    }
    return sums;
}

std::string ParcelBlock(const Hero& h, const std::vector<ParcelLine>& lines, int mask, int jade) {
    if (h.fighting) return "请先结束比试";
    // Refuses an empty or negative mask and any bit that no line carries. If the lines hold groups
    // 1 and 4, a mask of 6 fails on bit 2.
    if (mask <= 0 || (mask & ~ParcelMask(lines))) return "请选择有礼可领的来源";
    // Sums are tested instead of single lines, since two gifts that fit alone may not fit
    // together.
    for (const auto& [key, amount] : ParcelTotal(lines, mask)) {
        if (!Fits(h, key, amount, jade)) return ParcelName(key) + "放不下，请先整理或减少勾选";
    }
    return "";
}

int Streak(const Hero& h) {
    // The day after the last login continues the run, and a streak of 7 wraps to 7 % 7 + 1 = 1. A
    // gap also gives 1.
    return h.day == int64_t{h.login} + 1 ? h.streak % kLoginDays + 1 : 1;
}

ParcelLine DailyGift(const Hero& h, std::string_view action, int arg, std::string_view title) {
    ParcelLine line{.group = ParcelDaily, .arg = arg, .title = std::string(title), .action = std::string(action)};
    for (const auto& [key, amount] : DailyContents(h, action, arg)) {
        line.items.push_back(key);
        line.amounts.push_back(amount);
    }
    return line;
}

std::vector<ParcelLine> LocalParcels(const Hero& h, int64_t now) {
    std::vector<ParcelLine> lines;
    // The claim bits belong to h.day, so they say nothing about another day.
    if (h.fighting || h.day != Day(now)) return lines;
    ListDailyGifts(h, now, lines);
    if (TrialClockOk(h, now)) {
        // Week numbers advance by 7, so this is the week before.
        ListTrialGifts(h, TrialWeek(now) - 7, "上周", lines);
        ListTrialGifts(h, TrialWeek(now), "本周", lines);
    }
    return lines;
}

}  // namespace jichuan::Rules
