/*
 * Runs the weekly trial from entry to score. TrialAct splits its argument into a week and a digit
 * and hands them to a start, a gift claim or a seal. Each of these consults the same block reason
 * that TrialInfo, TrialGift and TrialSeal report for display, and changes the hero only after it
 * is clear. StartTrial records the week and tier in h.trial, and TrialEnd later scores the fight
 * from that record. Results are kept for two weeks, as old gifts stay claimable.
 */
#include "rules/Trial.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Growth.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

constexpr int kTopTier = 2;
constexpr int kMaxSeals = 3;
// Tied to the second gift's threshold of 600 points, so changing that gift also moves the seal.
constexpr int kSealPoints = TrialNeeds[1];

// What stops every trial action alike.
std::string TrialLock(const Hero& h, int64_t now) {
    if (h.fighting) return "请先结束当前比试";
    if (!TrialClockOk(h, now)) return "请校准时间";
    return "";
}

// The tier must already be in range, as it indexes TrialGates directly; TrialInfo checks it first.
std::string TierBlock(const Hero& h, int tier, int64_t now) {
    if (std::string lock = TrialLock(h, now); !lock.empty()) return lock;
    const int gate = TrialGates[tier];
    if (h.stage < gate) return fmt::format("先过主线第 {} 关", gate);
    if (const auto volume = UnansweredVolume(h, gate)) return fmt::format("请先完成第 {} 卷抉择", *volume);
    return "";
}

// The result is a bit mask by slot: 5 means that slots 0 and 2 are taken. A week with no kept
// record gives 0.
int ClaimedGifts(const TrialState& trial, int week) {
    if (week == trial.week) return trial.claims;
    return week == trial.lastWeek ? trial.lastClaims : 0;
}

std::string GiftBlock(const Hero& h, int week, int slot, int64_t now) {
    if (std::string lock = TrialLock(h, now); !lock.empty()) return lock;
    const int thisWeek = TrialWeek(now);
    // Weeks are keyed by day index, so the previous one is 7 less, not 1.
    if (week != thisWeek && week != thisWeek - 7) return "仅可领取本周和上周周礼";
    if (ClaimedGifts(h.trial, week) & (1 << slot)) return "已领取";
    const int missing = TrialNeeds[slot] - TrialPoints(h, week);
    if (missing > 0) return fmt::format("还差 {} 分", missing);
    if (!CanGrant(h, TrialItems[slot], TrialAmounts[slot])) return "行囊将满，请先整理";
    return "";
}

std::string SealBlock(const Hero& h, int64_t now) {
    if (std::string lock = TrialLock(h, now); !lock.empty()) return lock;
    const int week = TrialWeek(now);
    if (h.trial.seals[TrialSeason(week)] >= kMaxSeals) return "本季印已圆满";
    // One seal a week, whatever its season; MakeSeal writes stampWeek.
    if (h.trial.stampWeek >= week) return "本周已制印";
    if (TrialPoints(h, week) < kSealPoints) return fmt::format("本周达到 {} 分可制印", kSealPoints);
    if (h.coins < TrialSealCoins || h.ore < TrialSealOre) return "铜钱或星砂不足";
    return "";
}

// Actions name their week, so that a tap on a page left open since last week is refused.
int WeekArg(int week, int digit) {
    // Week 20003 with digit 2 becomes 200032, which TrialAct splits again with / 10 and % 10. The
    // product is formed in 64 bits so that the multiplication cannot overflow an int.
    return static_cast<int>(10 * int64_t{week} + digit);
}

// The old week's scores and claims are kept, as its gifts can still be claimed.
void RollOver(TrialState& trial, int week) {
    // The copies must come before the reset. This runs when a trial is started, not when the
    // calendar week turns, so until then the finished week still sits in the current fields.
    trial.lastBest = trial.best;
    trial.lastWeek = trial.week;
    trial.lastClaims = trial.claims;
    trial.week = week;
    trial.best.assign(trial.best.size(), 0);
    trial.claims = 0;
}

std::string StartTrial(Hero& h, int week, int tier, int64_t now) {
    Ensure(week == TrialWeek(now), "周擂已换场，请刷新");
    // Fetched before the record rolls over. That is harmless, because TrialBest compares weeks and
    // gives 0 for a week without a record.
    const TrialCard card = TrialInfo(h, tier, now);
    EnsureClear(card.blocked);

    TrialState& trial = h.trial;
    if (trial.week != week) RollOver(trial, week);
    trial.highWeek = week;
    trial.tier = tier;
    // Kept so that TrialEnd can tell whether the new score beats the one from before the fight.
    trial.previous = trial.best[tier];
    trial.rounds = trial.score = trial.basePoints = trial.speed = trial.health = trial.bonus = 0;
    trial.expired = trial.parried = trial.varied = false;
    // No move made yet; -1 keeps the last blow goals unmet.
    trial.move = -1;

    OpenFight(h, FightMode::Trial, card.enemy, card.playerHp, card.hp, card.attack);
    // Set after OpenFight, so that opening the fight cannot overwrite it. Two points make a burst
    // affordable in the first round.
    if (card.season == SeasonKind::Winter) h.energy = 2;
    h.pattern = card.pattern;
    return h.log = TrialSeasons[card.season] + "开擂 · " + card.goal;
}

std::string ClaimGift(Hero& h, int week, int slot, int64_t now) {
    const Choice gift = TrialGift(h, week, slot, now);
    Ensure(gift.ready, gift.detail);
    // By now the week is one of the two kept ones: for others TrialPoints gives 0, while the
    // cheapest gift needs 100. The claim bit can therefore go to the current or the last record.
    Grant(h, TrialItems[slot], TrialAmounts[slot]);
    (week == h.trial.week ? h.trial.claims : h.trial.lastClaims) |= 1 << slot;
    h.trial.highWeek = TrialWeek(now);
    return "四时擂周礼 · " + gift.title;
}

std::string MakeSeal(Hero& h, int arg, int64_t now) {
    const Choice seal = TrialSeal(h, now);
    Ensure(seal.ready, seal.detail);
    // The argument carries the seal count as well as the week, so a page showing an older rank is
    // refused.
    Ensure(arg == seal.arg, "印阶或周次已变，请重新查看");
    const int week = TrialWeek(now);
    h.coins -= TrialSealCoins;
    h.ore -= TrialSealOre;
    h.trial.stampWeek = h.trial.highWeek = week;
    const int rank = ++h.trial.seals[TrialSeason(week)];
    return fmt::format("{} · 已达 {} 阶", seal.title, rank);
}

// Winter falls under default, and its goal is a burst as the last blow.
bool GoalMet(const TrialState& trial, int season) {
    switch (season) {
    case SeasonKind::Spring: return trial.move == Move::Strike;
    case SeasonKind::Summer: return trial.parried;
    case SeasonKind::Autumn: return trial.varied;
    default: return trial.move == Move::Burst;
    }
}

}  // namespace

int TrialWeek(int64_t now) {
    // Shifting by 3 puts Mondays on multiples of 7: days 4 to 10 give 4, and day 11 gives 11.
    return static_cast<int>((int64_t{Day(now)} + 3) / 7 * 7 - 3);
}

// Counts whole weeks and wraps after four: week 4 is season 1, week 18 is season 3, and week 25 is
// season 0 again.
int TrialSeason(int week) {
    // The mask keeps a damaged, negative week inside the season tables.
    return static_cast<int>((int64_t{week} + 3) / 7) & 3;
}

bool TrialClockOk(const Hero& h, int64_t now) {
    // Both weeks are compared because gifts and seals advance highWeek without touching
    // trial.week.
    return Day(now) >= h.day && TrialWeek(now) >= std::max(h.trial.highWeek, h.trial.week);
}

int TrialBest(const Hero& h, int week, int tier) {
    // Week 0 is rejected before the comparisons, so a record whose week is still 0 cannot match
    // it.
    if (week <= 0 || !HasIndex(TrialTiers, tier)) return 0;
    if (week == h.trial.week) return h.trial.best[tier];
    return week == h.trial.lastWeek ? h.trial.lastBest[tier] : 0;
}

int TrialPoints(const Hero& h, int week) {
    return TrialBest(h, week, 0) + TrialBest(h, week, 1) + TrialBest(h, week, 2);
}

int TrialBonus(int tier) {
    return tier == kTopTier ? 200 : 100;
}

TrialCard TrialInfo(const Hero& h, int tier, int64_t now) {
    // Must stay ahead of TierBlock and the table reads below, which index by tier unchecked. The
    // pattern alternates between neighbouring tiers and from week to week.
    Ensure(HasIndex(TrialTiers, tier), "擂台场次无效");
    const int week = TrialWeek(now);
    const int season = TrialSeason(week);
    const std::string blocked = TierBlock(h, tier, now);
    return {
        .tier = tier,
        .week = week,
        .season = season,
        .enemy = season + 1,
        .hp = TrialHp[tier],
        .attack = TrialAtk[tier],
        .playerHp = tier == kTopTier ? BeyondHealth(h, 0) : Life(h),
        .playerAttack = TrialPower(h, tier),
        .best = TrialBest(h, week, tier),
        .pattern = (tier + week / 7) % 2,
        .rule = TrialRules[season],
        .goal = TrialGoals[season],
        .blocked = blocked,
        .ready = blocked.empty(),
    };
}

Choice TrialGift(const Hero& h, int week, int slot, int64_t now) {
    Ensure(HasIndex(TrialNeeds, slot), "没有这份周礼");
    const std::string reason = GiftBlock(h, week, slot, now);
    return {"trialGift", WeekArg(week, slot), fmt::format("{} ×{}", ItemName(TrialItems[slot]), TrialAmounts[slot]),
            reason.empty() ? "可领取" : reason, reason.empty()};
}

Choice TrialSeal(const Hero& h, int64_t now) {
    const int week = TrialWeek(now);
    const int season = TrialSeason(week);
    const std::string reason = SealBlock(h, now);
    // Capped at 2 because TrialAct rejects a last digit above 2; a full set of 3 seals would
    // otherwise fail there instead of reporting its own reason.
    return {"trialSeal", WeekArg(week, std::min(kMaxSeals - 1, h.trial.seals[season])), TrialSeasons[season] + "印",
            reason.empty() ? fmt::format("铜钱 {}   星砂 {}", TrialSealCoins, TrialSealOre) : reason, reason.empty()};
}

std::string TrialAct(Hero& h, std::string_view action, int arg, int64_t now) {
    // One limit serves all three actions: tiers, gift slots and capped seal counts each run from 0
    // to 2.
    Ensure(arg > 0 && arg % 10 <= 2, "擂台编号不符");
    if (action == "trialStart") return StartTrial(h, arg / 10, arg % 10, now);
    if (action == "trialGift") return ClaimGift(h, arg / 10, arg % 10, now);
    Ensure(action == "trialSeal", "不认识的操作");
    return MakeSeal(h, arg, now);
}

std::string TrialEnd(Hero& h, bool won) {
    // A loss leaves scores and records alone. Health above zero means that the rounds ran out.
    if (!won) return h.hp > 0 ? "回合已尽，保留本周最佳" : "气血耗尽，保留本周最佳";

    TrialState& trial = h.trial;
    const int season = TrialSeason(trial.week);
    const int share = 50 * trial.tier + 100;  // the most that speed and health can each add
    trial.basePoints = 100 * trial.tier + 100;
    // Round 1 earns the whole share and round 20 nothing; on tier 1, round 6 gives 14 * 150 / 19 =
    // 110. With full speed, full health and the goal met, the tiers reach 400, 600 and 900, the
    // same as TrialCaps.
    trial.speed = (MaxRounds - h.round) * share / (MaxRounds - 1);
    trial.health = h.maxHp == 0 ? 0 : static_cast<int>(int64_t{h.hp} * share / h.maxHp);
    trial.bonus = GoalMet(trial, season) ? TrialBonus(trial.tier) : 0;
    trial.score = trial.basePoints + trial.bonus + trial.speed + trial.health;
    trial.best[trial.tier] = std::max(trial.best[trial.tier], trial.score);
    // Has to follow the update of best, since TrialPoints adds up those values.
    trial.records[season] = std::max(trial.records[season], TrialPoints(h, trial.week));
    return fmt::format("本场 {} 分 · {}", trial.score, trial.previous < trial.score ? "刷新最佳" : "已保留最佳");
}

}  // namespace jichuan::Rules
