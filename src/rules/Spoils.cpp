// How fights and duels end, and what they pay.
#include <fmt/core.h>

#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Chests.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "rules/Trial.h"

namespace jichuan::Rules {
namespace {

constexpr int kDailyDuels = 10;

// Pays by the stage and tower as they stand, so callers raise those counters only afterwards.
Spoils PaySpoils(Hero& h, int mode) {
    const Spoils spoils = WinSpoils(h, mode);
    h.coins = Add(h.coins, spoils.coins);
    h.ore = Add(h.ore, spoils.ore);
    h.herbs = Add(h.herbs, spoils.herbs);
    h.food = Add(h.food, spoils.food);
    h.dew = Add(h.dew, spoils.dew);
    return spoils;
}

void PayKeepsakes(Hero& h, int pet) {
    h.bonds[pet] = Add(h.bonds[pet], 2);
}

// Pay is worked out for floor tower + 1, and TowerReward reads the counter after it rises, so both
// mean the same floor. From tower 4 the win pays 55 coins, 6 ore and the chest of floor 5.
std::string WinTower(Hero& h) {
    const Spoils spoils = PaySpoils(h, FightMode::Tower);
    ++h.tower;
    return fmt::format("登塔成功 · 星砂+{} 灵露+1 钱+{}{}", spoils.ore, spoils.coins, TowerReward(h));
}

std::string WinRoad(Hero& h) {
    const int xp = RewardXp(h, 3 * Need(h) / 4);
    const Spoils spoils = PaySpoils(h, FightMode::Road);
    // Uses the stage just fought, while RoadReward below reads the raised one. RoadRoom foresees
    // the payout in this same split, so the two have to change together.
    PayKeepsakes(h, h.stage % 3);
    ++h.stage;
    return fmt::format("胜利 · 钱+{} 草药+{} 砂+3 修为+{}{}", spoils.coins, spoils.herbs, xp, RoadReward(h));
}

// A trial settles its own wins and losses, so it is tested first. Beyond wins return before
// dailyWins rises and do not use up the day's patrols.
std::string Settle(Hero& h, bool won) {
    if (h.mode == FightMode::Trial) return TrialEnd(h, won);
    if (!won) return std::string(h.hp > 0 ? "二十回合未分胜负" : "惜败") + " · 试试突破或锻造行装";
    if (h.mode == FightMode::Beyond) return BeyondWin(h);
    h.dailyWins = Add(h.dailyWins, 1);
    if (h.mode == FightMode::Tower) return WinTower(h);
    return h.mode == FightMode::Patrol ? GatherLoot(h) : WinRoad(h);
}

}  // namespace

std::string End(Hero& h, bool won) {
    h.fighting = false;
    return h.log = Settle(h, won);
}

// Any mode other than Road and Tower gets the patrol payout. At stage 17 the depth is 2, which
// gives 45 coins, 4 ore, 6 herbs and 3 food.
Spoils WinSpoils(const Hero& h, int mode) {
    if (mode == FightMode::Road) return {.coins = WinCoins(h), .ore = 3, .herbs = h.stage / 6 + 2};
    if (mode == FightMode::Tower) {
        const int floor = h.tower + 1;
        return {.coins = 5 * floor + 30, .ore = floor / 6 + 6, .dew = 1};
    }
    const int depth = h.stage / 8;
    return {.coins = 10 * depth + 25, .ore = depth + 2, .herbs = depth + 4, .food = depth + 1};
}

int WinCoins(const Hero& h) {
    return 7 * h.stage + 50;
}

Find TowerFind(int floor) {
    // Multiples of five are tested before parity, so floor 15 gives a chest and not polish.
    if (floor % 5 == 0) return {"chest", 1};
    return {floor % 2 == 1 ? "polish" : "relic", 2};
}

Find RoadFind(int stage) {
    return stage % 3 == 0 ? Find{"chest", 1} : Find{"pages", 2};
}

std::string GatherLoot(Hero& h) {
    const int pet = Roll(h, 3);
    const Spoils spoils = PaySpoils(h, FightMode::Patrol);
    PayKeepsakes(h, pet);
    RewardXp(h, Need(h) / 4);
    return fmt::format("巡山 · 草药+{} 砂+{} 松子+{} {}信物+2{}", spoils.herbs, spoils.ore, spoils.food, Pets[pet],
                       PatrolReward(h));
}

std::string PatrolReward(Hero& h) {
    const Reward& find = Pick(h, PatrolPool);
    return Drop(h, find.id, find.count);
}

std::string TowerReward(Hero& h) {
    const Find find = TowerFind(h.tower);
    return Drop(h, find.id, find.count);
}

std::string RoadReward(Hero& h) {
    const Find find = RoadFind(h.stage);
    return Drop(h, find.id, find.count);
}

bool ProgressWin(const Hero& h) {
    if (h.fighting || h.foeHp > 0 || h.mode == FightMode::Trial) return false;
    // A Beyond win counts only if previous is 0 and something was earned, so repeating a lamp for
    // more stars is not progress.
    return h.mode != FightMode::Beyond || (h.beyond.previous == 0 && h.beyond.earned > 0);
}

std::string Duel(Hero& h, const Hero& opponent, int64_t now) {
    Ensure(&opponent != &h, "请选择另一位山友");
    Ensure(!h.fighting, "先结束当前比试");
    Tick(h, now);
    Ensure(h.duels < kDailyDuels, "今日已切磋十场");
    ++h.duels;
    // Both rolls are drawn from h, and the opponent is left unchanged. The percentages are not
    // divided by 100, since both sides carry the same scale; a tie counts as a loss.
    const int mine = Power(h) * (Roll(h, 21) + 90);
    const int theirs = Power(opponent) * (Roll(h, 21) + 90);
    if (mine <= theirs) {
        h.coins = Add(h.coins, 12);
        return "切磋惜败 · 钱+12";
    }
    h.duelWins = Add(h.duelWins, 1);
    h.coins = Add(h.coins, 45);
    h.ore = Add(h.ore, 2);
    return "切磋获胜 · 钱+45 星砂+2";
}

}  // namespace jichuan::Rules
