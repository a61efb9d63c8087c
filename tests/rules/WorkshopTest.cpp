/*
 * Starts, harvests and cancels orders at the workbenches. The argument of "workStart" is the
 * recipe times 100 plus the number of units, so 610 is ten of recipe 6. Materials and coins are
 * paid at the start, and units ripen one after another on the clock. Claiming takes what is ripe,
 * and cancelling is possible only once nothing ripe is left.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

TEST(Workshop, AnOrderIsPaidAtOnceAndRipensUnitByUnit) {
    Hero h = Traveller(0);
    for (const int arg : {1203, 102, -5}) EXPECT_EQ(Refused(h, "workStart", arg), "配方或份数有误");
    EXPECT_EQ(Refused(h, "workStart", 101), "炼丹2级开放");
    EXPECT_EQ(Act(h, "workStart", 5, kMonday), "松烟露 ×5 已开工，离线也会继续制作");
    EXPECT_EQ(h.herbs, 980);
    EXPECT_EQ(h.coins, 925);
    EXPECT_EQ(Refused(h, "workStart", 1), "请先完成这门手艺的订单");
    EXPECT_EQ(Refused(h, "workClaim", 0, kMonday + 29), "尚无成品，稍候再来");
    EXPECT_FALSE(WorkshopReady(h, kMonday + 29));
    // A unit takes 30 seconds, so 95 seconds make three, and 29 seconds above make none.
    EXPECT_EQ(WorkDue(h.workshop.benches[0], kMonday + 95), 3);
}

TEST(Workshop, FineUnitsFollowTheBenchsGenerator) {
    Hero h = Traveller(0);
    // This seed makes three of the five units fine. A fine unit yields two, so the harvest is 5 +
    // 3 = 8, and room for 7 refuses it as a whole.
    h.workshop.benches[0].seed = 95098700;
    Act(h, "workStart", 5, kMonday);
    h.dew = InventoryCap - 7;
    EXPECT_EQ(Refused(h, "workClaim", 0, kMonday + 150), "灵露已满，整理背包后再收获");
    h.dew = 0;
    EXPECT_EQ(Act(h, "workClaim", 0, kMonday + 150), "灵露 +8 · 5份中有3份上品 · 炼丹升至2级");
    EXPECT_EQ(h.dailyCrafts, 5);
    EXPECT_EQ(Refused(h, "workClaim", 0, kMonday + 150), "没有进行中的订单");
}

TEST(Workshop, TheUnitAfterFiveMissesIsFine) {
    for (const auto& [misses, dew] : {std::pair{4, 1}, {5, 2}}) {
        Hero h = Traveller(0);
        h.workshop.benches[0] = {.misses = misses, .seed = 0};  // the next roll is 43
        Act(h, "workStart", 1, kMonday);
        Act(h, "workClaim", 0, kMonday + 30);
        EXPECT_EQ(h.dew, dew);
    }
}

TEST(Workshop, CancellingReturnsTheMaterialsButNoCoins) {
    Hero h = Traveller(0);
    Act(h, "workStart", 610, kMonday);
    EXPECT_EQ(Refused(h, "workCancel", 1, kMonday + 120), "已有成品，请先收获再撤单");
    Act(h, "workClaim", 1, kMonday + 120);
    EXPECT_EQ(Act(h, "workCancel", 1, kMonday + 120), "已退星砂×18、松子×6，工钱不退");
    // Ten units took 30 ore. Four are ripe after 120 seconds, and the other six return 18, so 1000
    // - 30 + 18 = 988. The 150 coins stay spent.
    EXPECT_EQ(h.ore, 988);
    EXPECT_EQ(h.coins, 850);
}

TEST(Workshop, ADamagedOrderIsRefused) {
    Hero h = Traveller(0);
    // Each bench breaks one rule: a recipe that does not exist, one that belongs to another bench,
    // a number of units that cannot be ordered, a negative harvest, and a start so early that
    // subtracting it from the clock would overflow. WorkDue must stay within the count even for
    // these.
    for (const Workbench& bench : {Workbench{.recipe = 12, .count = 1},
                                   {.recipe = 6, .count = 1},
                                   {.count = 2},
                                   {.count = 1, .taken = -1},
                                   {.count = 1, .started = INT64_MIN}}) {
        h.workshop.benches[0] = bench;
        EXPECT_LE(WorkDue(bench, kMonday), bench.count);
        EXPECT_EQ(Refused(h, "workClaim", 0), "订单记录或时间异常");
    }
}

}  // namespace
}  // namespace jichuan::Rules
