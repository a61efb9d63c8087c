/*
 * Runs a trail of lamps split into areas, where fights earn stars and stars open charts that raise
 * attack or health. BeyondInfo, EtchInfo and BeyondSweep describe what is on offer and why it is
 * blocked; BeyondAct asks them again before changing the hero, so page and action share the same
 * rules. A won fight comes back through BeyondWin, which records stars and pays for a first clear.
 * Most functions index the star and rank lists directly and count on NormalizeBeyond having sized
 * them.
 */
#include "rules/Beyond.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/Growth.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

constexpr int kMaxStars = 3;
constexpr int kSweepsADay = 2;
constexpr const char* kStillFighting = "先结束当前比试";
constexpr const char* kNoRoom = "铜钱或星砂将满，请先使用";

// Every third lamp has a keeper.
bool HasKeeper(int node) {
    return node % 3 == 2;
}

// Charts of the odd areas raise health, those of the even ones attack.
bool RaisesHealth(int area) {
    return area % 2 == 1;
}

// Each rank is worth more in later areas: rank 3 gives 6 percent in area 0 and 15 in area 3.
int EtchPercent(int area, int rank) {
    return rank * (area + 2);
}

int EtchedPercent(const Hero& h, int area) {
    return EtchPercent(area, h.beyond.ranks[area]);
}

int RaisedBy(int value, int percent) {
    // Adding 50 before dividing rounds to the nearest whole number: 110 raised by 5 percent is
    // 115.5 and becomes 116.
    return (value * (100 + percent) + 50) / 100;
}

// Only a first clear pays, so only a first clear needs room.
bool PayFits(const Hero& h, int node) {
    return h.beyond.stars[node] > 0 || BeyondRoom(h, BeyondCoins(node), BeyondOre(node));
}

// Gives the first obstacle found, or an empty string when the lamp is open. The order decides
// which reason the player sees.
std::string NodeBlock(const Hero& h, int node) {
    if (std::string gate = BeyondGate(h, node / kAreaLamps); !gate.empty()) return gate;
    // The lamp just after the lit run is allowed, as are lit ones for another try; anything
    // further is not.
    if (BeyondCount(h) < node) return "先点亮上一盏灯";
    if (h.fighting) return kStillFighting;
    return PayFits(h, node) ? "" : kNoRoom;
}

std::string EtchBlock(const Hero& h, const BeyondEtch& etch) {
    if (std::string gate = BeyondGate(h, etch.area); !gate.empty()) return gate;
    if (h.fighting) return kStillFighting;
    // Must come before the checks on stars and cost, because a full chart carries zeros there and
    // would pass them.
    if (etch.rank == kMaxEtch) return "灯谱已圆满";
    if (etch.stars < etch.need) return fmt::format("本地还差{}星", etch.need - etch.stars);
    if (h.coins < etch.coins || h.ore < etch.ore) return "铜钱或星砂不足";
    return "";
}

int SweepsLeft(const BeyondState& beyond, int today) {
    // The counter belongs to `sweepDay`; once that day is past, the full allowance is back without
    // the counter being reset.
    return beyond.sweepDay < today ? kSweepsADay : kSweepsADay - beyond.sweeps;
}

std::string SweepBlock(const Hero& h, int node, int today) {
    // BeyondSweep passes -1 when no lamp is lit, so this has to come before the index is used.
    if (node < 0) return "先点亮一盏灯";
    if (std::string gate = BeyondGate(h, node / kAreaLamps); !gate.empty()) return gate;
    if (h.fighting) return kStillFighting;
    // A clock set back before a recorded day is refused; otherwise the day stored by the sweep
    // could move backwards.
    if (today < h.day || today < h.beyond.sweepDay) return "请校准时间";
    if (SweepsLeft(h.beyond, today) == 0) return "今日已巡灯两次";
    return BeyondRoom(h, SweepCoins(node), SweepOre(node)) ? "" : kNoRoom;
}

std::string FightNode(Hero& h, int node) {
    const BeyondNode lamp = BeyondInfo(h, node);
    EnsureClear(lamp.blocked);
    h.beyond.node = node;
    h.beyond.earned = 0;
    // Keeps the best result from before the fight, since BeyondWin overwrites the stored stars.
    h.beyond.previous = lamp.stars;
    OpenFight(h, FightMode::Beyond, lamp.enemy, lamp.playerHp, lamp.hp, lamp.attack);
    h.pattern = Roll(h, 2);
    return h.log = (HasKeeper(node) ? "守灯人" : Enemies[lamp.enemy]) + "前来试招";
}

std::string Etch(Hero& h, int area) {
    // Taken before the rank rises, so `etch.next` describes the rank that has just been reached
    // when the line is built.
    const BeyondEtch etch = EtchInfo(h, area);
    EnsureClear(etch.blocked);
    h.coins -= etch.coins;
    h.ore -= etch.ore;
    const int rank = ++h.beyond.ranks[area];
    return fmt::format("灯谱升至{}阶 · {}", rank, etch.next);
}

std::string Sweep(Hero& h, int node, int64_t now) {
    const Choice sweep = BeyondSweep(h, now);
    Ensure(sweep.ready, sweep.detail);
    // Only the furthest lamp of the lit run can be swept. A page drawn before another lamp was lit
    // sends an older index and is told to refresh.
    Ensure(node == sweep.arg, "请刷新巡灯进度");
    Grant(h, "coins", SweepCoins(node));
    Grant(h, "ore", SweepOre(node));
    const int today = Day(now);
    // Compares with the old day, so it must run before the next line stores today. The first sweep
    // of a new day sets the counter to 1.
    h.beyond.sweeps = h.beyond.sweepDay == today ? h.beyond.sweeps + 1 : 1;
    h.beyond.sweepDay = today;
    return "巡灯 · " + sweep.detail;
}

}  // namespace

// The last round in which a win still earns the star for speed, not the length of the fight. An
// ordinary lamp in area 0 allows 5 rounds, a keeper in area 3 allows 3 + 2 + 7 = 12.
int BeyondLimit(int node) {
    const int area = node / kAreaLamps;
    return area + (area >= 3 ? 2 : 0) + (HasKeeper(node) ? 7 : 5);
}

int BeyondFoe(int node) {
    const int area = node / kAreaLamps;
    // Keepers have a fixed foe for each area, while the other lamps cycle through all five kinds.
    return HasKeeper(node) ? area + 1 : (node + area) % 5;
}

int BeyondCoins(int node) {
    // The third lamp of area 2 pays 5 * 2 + 12 * 2 + 30 = 64.
    return 5 * (node % kAreaLamps) + 12 * (node / kAreaLamps) + 30;
}

int BeyondOre(int node) {
    // The remainder is taken before the division by 3, so the ore rises by one after every third
    // lamp within an area.
    return node / kAreaLamps + node % kAreaLamps / 3 + 2;
}

int SweepCoins(int node) {
    return 10 * (node / kAreaLamps) + 15;
}

int SweepOre(int node) {
    return node / kAreaLamps + 1;
}

// Counts the unbroken run from the first lamp. Stars beyond a gap are ignored, here and in
// BeyondStars.
int BeyondCount(const Hero& h) {
    int lit = 0;
    while (lit < kBeyondLamps && h.beyond.stars[lit] > 0) ++lit;
    return lit;
}

// An area of -1 adds up the whole trail.
int BeyondStars(const Hero& h, int area) {
    int stars = 0;
    for (int node = 0, lit = BeyondCount(h); node < lit; ++node) {
        if (area == -1 || node / kAreaLamps == area) stars += h.beyond.stars[node];
    }
    return stars;
}

std::string BeyondGate(const Hero& h, int area) {
    // `at` throws for an area outside the table, so a bad index cannot pass as an open gate.
    const int gate = BeyondGates.at(area);
    if (h.stage < gate) return fmt::format("先通过主线第{}关", gate);
    // Passing the stage is not enough: a story decision still unanswered up to that gate also
    // keeps the area shut.
    if (const auto volume = UnansweredVolume(h, gate)) return fmt::format("先完成第{}卷抉择", *volume);
    return "";
}

// Areas 0 and 2 feed attack, 1 and 3 health. `extra` joins the same sum, so a preview is rounded
// once, just as the real value will be after etching.
int BeyondAttack(const Hero& h, int extra) {
    return RaisedBy(Attack(h), extra + EtchedPercent(h, 0) + EtchedPercent(h, 2));
}

int BeyondHealth(const Hero& h, int extra) {
    return RaisedBy(Life(h), extra + EtchedPercent(h, 1) + EtchedPercent(h, 3));
}

std::string EtchEffect(int area, int rank) {
    return fmt::format("{}{}%", RaisesHealth(area) ? "气血+" : "攻势+", EtchPercent(area, rank));
}

std::string BeyondLoot(int coins, int ore) {
    return fmt::format("铜钱+{} 星砂+{}", coins, ore);
}

bool BeyondRoom(const Hero& h, int coins, int ore) {
    return CanGrant(h, "coins", coins) && CanGrant(h, "ore", ore);
}

BeyondNode BeyondInfo(const Hero& h, int node) {
    // Has to come first, as the star list and the tables below are read without further checks.
    Ensure(HasIndex(BeyondLife, node), "没有此处灯火");
    const int stars = h.beyond.stars[node];
    const std::string blocked = NodeBlock(h, node);
    return {
        .node = node,
        .area = node / kAreaLamps,
        .enemy = BeyondFoe(node),
        .hp = BeyondLife[node],
        .attack = BeyondDamage[node],
        .playerHp = BeyondHealth(h, 0),
        .playerAttack = BeyondAttack(h, 0),
        .stars = stars,
        .turnLimit = BeyondLimit(node),
        .rule = BeyondRules[node / kAreaLamps],
        .loot = stars > 0 ? "已领首通 · 可重试摘星" : "首通 " + BeyondLoot(BeyondCoins(node), BeyondOre(node)),
        .blocked = blocked,
        .ready = blocked.empty(),
    };
}

BeyondEtch EtchInfo(const Hero& h, int area) {
    Ensure(HasIndex(BeyondGates, area), "没有此卷灯谱");
    const int rank = h.beyond.ranks[area];
    const bool full = rank == kMaxEtch;
    const auto stat = RaisesHealth(area) ? BeyondHealth : BeyondAttack;
    // In area 2 at rank 1 the next step needs 3 stars, 30 + 12 + 35 = 77 coins and 5 ore. Rank 0
    // would need no stars by the formula, so it is raised to 1.
    BeyondEtch etch{
        .area = area,
        .rank = rank,
        .stars = BeyondStars(h, area),
        .need = full ? 0 : std::max(1, 3 * rank),
        .coins = full ? 0 : 15 * area + 12 * rank + 35,
        .ore = full ? 0 : area + rank + 2,
        .currentValue = stat(h, 0),
        .nextValue = full ? 0 : stat(h, EtchPercent(area, 1)),
        .effect = EtchEffect(area, rank),
        .next = full ? "已圆满" : EtchEffect(area, rank + 1),
    };
    // EtchBlock reads the need and costs from `etch`, so they must be filled in by now.
    etch.blocked = EtchBlock(h, etch);
    etch.ready = etch.blocked.empty();
    return etch;
}

// The detail holds either the loot or the reason for refusal, and Sweep uses it for both its error
// and its result.
Choice BeyondSweep(const Hero& h, int64_t now) {
    const int today = Day(now);
    const int node = BeyondCount(h) - 1;
    const std::string reason = SweepBlock(h, node, today);
    return {"lightSweep", node, fmt::format("巡灯 {}/{}", SweepsLeft(h.beyond, today), kSweepsADay),
            reason.empty() ? BeyondLoot(SweepCoins(node), SweepOre(node)) : reason, reason.empty()};
}

std::string BeyondTip(const Hero& h) {
    if (!h.fighting || h.mode != FightMode::Beyond) return "";
    switch (h.beyond.node / kAreaLamps) {
    case 0: return "摇铃增伤五成，重击时可防守蓄气";
    case 1: return "防守重击可额外回复两成气血";
    case 2: return h.foeHp > h.foeMax / 2 ? "趁对手高于半血，施放绝招增伤五成" : "对手已过半血，绝招恢复常规伤害";
    default: return "重击加重五成，防守可消去额外伤害";
    }
}

std::string BeyondAct(Hero& h, std::string_view action, int arg, int64_t now) {
    // Covers all three actions, including those whose own checks look for a running fight again.
    Ensure(!h.fighting, kStillFighting);
    if (action == "beyond") return FightNode(h, arg);
    if (action == "etch") return Etch(h, arg);
    Ensure(action == "lightSweep", "不认识的操作");
    return Sweep(h, arg, now);
}

// Called before a move is played, to confirm that the stored fight still agrees with the trail:
// lamp within reach, gate open, right foe, round in range.
void CheckBeyondBattle(const Hero& h) {
    const int node = h.beyond.node;
    const bool reachable = BeyondCount(h) >= node && BeyondGate(h, node / kAreaLamps).empty();
    Ensure(reachable && h.enemy == BeyondFoe(node) && h.round >= 1 && h.round <= MaxRounds, "灯火已变，请先撤退");
    // Room is checked again because stocks may have changed since the fight began, and BeyondWin
    // pays without asking.
    Ensure(PayFits(h, node), "铜钱或星砂将满，请先撤退整理");
}

std::string BeyondWin(Hero& h) {
    const int node = h.beyond.node;
    const int before = h.beyond.stars[node];
    const bool swift = h.round <= BeyondLimit(node);
    // Widened before doubling so that large health values cannot overflow. Exactly half health is
    // enough.
    const bool healthy = 2 * int64_t{h.hp} >= h.maxHp;
    // A win is worth one star, and each condition met adds another: a quick win at low health
    // gives 1 + 1 + 0 = 2.
    const int earned = h.beyond.earned = 1 + swift + healthy;
    const int best = h.beyond.stars[node] = std::max(before, earned);
    // A lamp that already had stars pays nothing more, though a better result is kept.
    if (before > 0) return "挑战" + StarText[earned] + " · 最佳" + StarText[best];

    Grant(h, "coins", BeyondCoins(node));
    Grant(h, "ore", BeyondOre(node));
    return "首通" + StarText[earned] + " · " + BeyondLoot(BeyondCoins(node), BeyondOre(node));
}

void NormalizeBeyond(Hero& h) {
    BeyondState& beyond = h.beyond;
    // Lists that are too short gain zeros and longer ones are cut. This must precede the index
    // check below, which depends on the size.
    beyond.stars.resize(kBeyondLamps);
    beyond.ranks.resize(kBeyondAreas);
    for (int& stars : beyond.stars) stars = std::clamp(stars, 0, kMaxStars);
    for (int& rank : beyond.ranks) rank = std::clamp(rank, 0, kMaxEtch);
    beyond.sweeps = std::clamp(beyond.sweeps, 0, kSweepsADay);
    beyond.previous = std::clamp(beyond.previous, 0, kMaxStars);
    beyond.earned = std::clamp(beyond.earned, 0, kMaxStars);
    if (HasIndex(beyond.stars, beyond.node)) return;

    beyond.node = beyond.previous = beyond.earned = 0;
    // Without a valid lamp a fight on the trail has nothing to refer to and is ended; fights of
    // other modes go on.
    if (h.mode == FightMode::Beyond) h.fighting = false;
}

}  // namespace jichuan::Rules
