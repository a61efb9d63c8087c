/*
 * Follows the trail of 36 lamps: opening them in order, earning stars, spending stars on charts
 * and sweeping the last lit lamp. Act plays a command that must succeed and Refused returns the
 * reason for one that must not, so the tests read as a list of replies. Win leaves out the fight
 * itself and only sets how it ended.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

std::string Win(Hero& h, int node, int round, int healthPercent) {
    Act(h, "beyond", node, kMonday);
    h.fighting = false;
    h.round = round;
    // With a maximum of 100 the health is also the percentage that the stars are judged by.
    h.maxHp = 100;
    h.hp = healthPercent;
    return BeyondWin(h);
}

TEST(Beyond, LampsHaveTheirFoesLimitsAndPay) {
    // The columns are node, foe, round limit, coins and ore. Nodes 0 and 8 are the ends of the
    // first nine, 27 and 35 those of the last.
    const int rows[][5] = {{0, 0, 5, 30, 2}, {8, 1, 7, 70, 4}, {27, 0, 10, 66, 5}, {35, 4, 12, 106, 7}};
    for (const auto& [node, foe, limit, coins, ore] : rows) {
        const BeyondNode lamp = BeyondInfo(Traveller(24), node);
        EXPECT_EQ(lamp.enemy, foe) << node;
        EXPECT_EQ(lamp.turnLimit, limit) << node;
        EXPECT_EQ(lamp.loot, "首通 " + BeyondLoot(coins, ore)) << node;
    }
}

TEST(Beyond, LampsOpenInOrderBehindTheRoad) {
    EXPECT_EQ(Refused(Traveller(5), "beyond", 9), "先通过主线第6关");
    Hero h = Traveller(6);
    EXPECT_EQ(Refused(h, "beyond", 1), "先点亮上一盏灯");
    EXPECT_EQ(Refused(h, "beyond", 36), "没有此处灯火");
    h.decisions[0] = 0;
    EXPECT_EQ(Refused(h, "beyond", 9), "先完成第1卷抉择");

    // The gap at the third lamp ends the lit row, so Normalize drops the 3 behind it and 1 + 2 = 3
    // stars remain. That makes lamp 2 the next to open.
    h.beyond.stars = {1, 2, 0, 3};
    Normalize(h);
    EXPECT_EQ(BeyondStars(h, 0), 3);
    EXPECT_EQ(Act(h, "beyond", 2, kMonday), "守灯人前来试招");
    h.coins = InventoryCap;
    EXPECT_EQ(Refused(h, "move", Move::Strike), "铜钱或星砂将满，请先撤退整理");
}

TEST(Beyond, OnlyTheFirstClearPaysAndStarsOnlyGrow) {
    Hero h = Traveller(1);
    EXPECT_EQ(Win(h, 0, 6, 40), "首通一星 · 铜钱+30 星砂+2");
    // Lamp 0 has a limit of 5 rounds. Finishing within it at half health or more gives all three
    // stars; 6 rounds at 49 percent miss both marks, but the best result stands.
    EXPECT_EQ(Win(h, 0, 5, 50), "挑战三星 · 最佳三星");
    EXPECT_EQ(Win(h, 0, 6, 49), "挑战一星 · 最佳三星");
    EXPECT_EQ(h.coins, 1030);
}

TEST(Beyond, EtchingCostsStarsAndRaisesTheTrailsFigures) {
    Hero h = Traveller(24);
    EXPECT_EQ(Refused(h, "etch", 0), "本地还差1星");
    h.beyond.stars.assign(36, 3);
    h.beyond.ranks[3] = 8;
    const BeyondEtch etch = EtchInfo(h, 3);
    EXPECT_EQ(etch.need, 24);
    // Each rank adds 5 percent, so rank 8 stands at 140 and rank 9 at 145. Adding 50 before
    // dividing by 100 rounds to the nearest whole number.
    EXPECT_EQ(etch.currentValue, (Life(h) * 140 + 50) / 100);
    EXPECT_EQ(Act(h, "etch", 3, kMonday), "灯谱升至9阶 · 气血+45%");
    EXPECT_EQ(h.coins, 1000 - 176);
    EXPECT_EQ(h.ore, 1000 - 13);
    EXPECT_EQ(BeyondHealth(h, 0), etch.nextValue);
    // This chart raises health only, so attack stays at its plain value.
    EXPECT_EQ(BeyondAttack(h, 0), Attack(h));
    EXPECT_EQ(Refused(h, "etch", 3), "灯谱已圆满");

    // A full chart has nothing further to offer.
    const BeyondEtch full = EtchInfo(h, 3);
    EXPECT_EQ(full.nextValue, 0);
    EXPECT_EQ(full.currentValue, BeyondHealth(h, 0));
    EXPECT_EQ(full.next, "已圆满");
}

TEST(Beyond, TheLastLitLampIsSweptTwiceADay) {
    Hero h = Traveller(6);
    EXPECT_EQ(Refused(h, "lightSweep", -1), "先点亮一盏灯");
    std::fill_n(h.beyond.stars.begin(), 10, 1);
    // Ten lit lamps make 9 the last one. A command naming 8 comes from an outdated view and is
    // refused.
    EXPECT_EQ(Refused(h, "lightSweep", 8), "请刷新巡灯进度");
    EXPECT_EQ(Act(h, "lightSweep", 9, kMonday), "巡灯 · 铜钱+25 星砂+2");
    Act(h, "lightSweep", 9, kMonday);
    EXPECT_EQ(Refused(h, "lightSweep", 9), "今日已巡灯两次");
    Act(h, "lightSweep", 9, DaysLater(1));
    EXPECT_EQ(BeyondSweep(h, DaysLater(1)).title, "巡灯 1/2");
    // The clock now lies before the last sweep, so no count is offered.
    EXPECT_EQ(BeyondSweep(h, kMonday).detail, "请校准时间");
}

}  // namespace
}  // namespace jichuan::Rules
