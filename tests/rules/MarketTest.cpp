/*
 * Checks buying and selling at the market through Act. Both actions pack several values into the
 * decimal digits of one argument, so the tests are mostly about decoding it, the limits on each
 * value and the order of refusals. Coins, stock and the daily dew allowance carry over from one
 * call to the next.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

// The units digit is the good and the rest is the number of portions minus one. So 80 means nine
// portions of good 0, 9 · 35 = 315 coins, and 13 means two of good 3. Nine of those cost 720,
// which is 195 more than the 525 left.
TEST(Market, BundlesAreBoughtByTheirArgument) {
    Hero h = Traveller(0);
    EXPECT_EQ(Act(h, "buy", 80, kMonday), "草药 +54 · 花费 315 钱，余 685");
    EXPECT_EQ(Act(h, "buy", 13, kMonday), "三友信物各 +2 · 花费 160 钱，余 525");
    EXPECT_THAT(h.bonds, testing::Each(2));
    EXPECT_EQ(Refused(h, "buy", 83), "还差 195 铜钱");
    EXPECT_EQ(Refused(h, "buy", 90), "每次可买 1 至 9 份");
    EXPECT_EQ(Refused(h, "buy", 5), "没有这件商品");
    EXPECT_EQ(Refused(h, "buy", -10), "没有这件商品");
    h.bonds[1] = InventoryCap;
    EXPECT_EQ(Refused(h, "buy", 3), "小青翎的信物放不下了");
}

// Three dew are sold per day. After buying two, a request for two more is refused whole, not cut
// down to the one left. The next day allows three again: 2 + 1 + 3 = 6.
TEST(Market, DewRunsOutUntilTheNextDay) {
    Hero h = Traveller(0);
    Act(h, "buy", 14, kMonday);
    EXPECT_EQ(MarketOptions(h)[4].detail, "50钱 · 今日余 1/3");
    EXPECT_EQ(Refused(h, "buy", 14), "今日灵露只剩 1 份");
    Act(h, "buy", 4, kMonday);
    EXPECT_EQ(MarketOptions(h)[4].detail, "50钱 · 已售罄");
    EXPECT_EQ(Refused(h, "buy", 4), "今日灵露已售罄，零时补货");
    Act(h, "buy", 24, DaysLater(1));
    EXPECT_EQ(h.dew, 6);
}

// Each digit is the amount of one good: 203 sells three herbs and two food. That takes the herbs
// from 4 to 1, the least that must remain, so the next herb is refused.
TEST(Market, ASaleLeavesOneOfEachGood) {
    Hero h = Traveller(0);
    h.herbs = 4;
    EXPECT_EQ(Act(h, "sell", 203, kMonday), "卖出 5 件山货，铜钱 +7 · 现有 1007");
    EXPECT_EQ(h.food, 998);
    EXPECT_EQ(Refused(h, "sell", 11), "草药不足，需至少保留 1 件");
    EXPECT_EQ(Refused(h, "sell", 0), "尚未选中可售山货");
    EXPECT_EQ(Refused(h, "sell", 1000), "出售数量有误");
    h.coins = InventoryCap - 2;
    EXPECT_EQ(Refused(h, "sell", 10), "铜钱放不下了，请减少出售数量");
}

}  // namespace
}  // namespace jichuan::Rules
