// The bag, the market, the wardrobe and the loadout plans.
#include "app/Trail.h"
#include "engine/Engine.h"
#include "rules/Plans.h"
#include "rules/Tables.h"
#include "support/Journey.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// A fresh account is registered for each test and stays signed in on one device. Elsewhere signs
// the same account in once more, so a test can change the hero behind that device's back or obtain
// a second token.
class MarketJourney : public Journey {
protected:
    // The same account on a second device.
    Player& Elsewhere() { return NewPlayer().Login("阿栗", kPassword); }
    // The offers stand in a column, 142 apart from y 377, so offer 4 is tapped at 377 + 568 = 945.
    // A change to the shop's layout must be followed here.
    Player& Choose(int offer) { return player.Tap(577, 377 + 142 * offer); }
    // Read from this device's settings, under a key made from the session and the mode, and not
    // from the hero. This lets the plan test check the hero's half and the device's half of a
    // switch separately.
    int Tactic(int mode) { return SavedTactic(player.Engine().settings, TacticKey(player.Session(), mode)); }

    Player& player = Register("阿栗");
};

TEST_F(MarketJourney, TheDaysDewSellsOut) {
    // 150 coins are just enough for three portions at 50 each, so the purchase below must bring
    // the dew to 3 and the coins to 0.
    Edit(player, [](Hero& h) { h.coins = 150, h.dew = 0; });
    player.Go("shop");
    Choose(4).Tap("－");
    EXPECT_TRUE(Sees(player, "至少选购 1 份"));
    EXPECT_FALSE(Sees(player, "百事"));
    player.Tap("＋").Tap("＋");
    Look(player, "market-purchase");
    EXPECT_TRUE(Sees(player.Tap("＋"), "一次最多可选 3 份"));

    player.Tap(497, 890);
    EXPECT_EQ(player.Hero().dew, 3);
    EXPECT_EQ(player.Hero().coins, 0);
    EXPECT_TRUE(Sees(player, "去酿制"));
    Look(player.Wait(4), "market-sold-out");
    Look(player.Tap("今日灵露"), "market-detail");
    EXPECT_TRUE(Sees(player, "今日售罄"));
    // A tap at y 330 leaves the detail open, while the one at y 1200 closes it without leaving the
    // shop.
    EXPECT_TRUE(Sees(player.Tap(360, 330), "收起"));
    EXPECT_FALSE(Sees(player.Tap(360, 1200), "收起"));
    EXPECT_EQ(player.Page(), "shop");
}

TEST_F(MarketJourney, ABlockedPurchaseLeadsToWhatWouldHelp) {
    // Two obstacles at once: the herbs are at their cap, which leads to the page that uses them
    // up, and 40 coins are too few. Two keepsakes at 80 each cost 160, hence the missing 120; one
    // alone still lacks 40, so earning coins is offered.
    Edit(player, [](Hero& h) { h.coins = 40, h.herbs = Rules::InventoryCap; });
    player.Go("shop");
    EXPECT_EQ(Choose(0).Tap("去使用").Page(), "craft");
    player.Back();
    Look(Choose(3).Tap("＋"), "market-keepsakes");
    EXPECT_TRUE(Sees(player, "还差 120 铜钱"));
    EXPECT_EQ(player.Tap("改为一份").Tap("做功课赚铜钱").Page(), "quest");
    EXPECT_EQ(network.Count("act", "buy"), 0);
}

TEST_F(MarketJourney, ABatchSaleKeepsOneOfEach) {
    Edit(player, [](Hero& h) { h.coins = 0, h.herbs = 3, h.ore = 1, h.food = 12; });
    player.Go("bag").Tap("批量出售").Tap(430, 410);
    Look(player, "bag-sale");
    // The same tap again would take the last piece, so it is refused with the reason while the
    // player is still choosing.
    EXPECT_TRUE(Sees(player.Tap(430, 410), "至少保留 1 件"));
    EXPECT_TRUE(Sees(player.Tap(285, 553), "这件山货已排除"));
    Look(player.Tap("留用").Tap("核对清单"), "bag-review");
    EXPECT_TRUE(Sees(player.Back(), "已选 3 件"));

    // A refresh that changes nothing leaves the quote good.
    player.Tap("核对清单").Minimise().Restore().Tap(497, 867);
    // This looks at the last request of the test, so nothing else may be sent after the sale.
    // Herbs go from 3 to 1: two are sold and one is kept.
    EXPECT_EQ(network.posted.back().arg, 102);
    EXPECT_EQ(player.Hero().coins, 4);
    EXPECT_EQ(player.Hero().herbs, 1);
}

TEST_F(MarketJourney, AWriteFromElsewhereVoidsTheSale) {
    Edit(player, MidGame);
    player.Go("bag").Tap("批量出售").Tap("核对清单");
    // Opening a chest on the second device changes the hero after the first device has drawn up
    // its list. Coming back from the background makes the first device notice, before the sale can
    // be confirmed.
    Elsewhere().Go("bag").Tap("山灵匣").Tap("开一匣");
    player.Minimise().Restore().Tap(497, 867);
    EXPECT_TRUE(Sees(player, "行囊已有变化，请重新核对"));
    EXPECT_FALSE(Sees(player, "返回修改"));
    EXPECT_EQ(network.Count("act", "sell"), 0);
}

TEST_F(MarketJourney, TheBagUsesItsItemsAndLeadsOn) {
    Edit(player, [](Hero& h) { h.dew = 1, h.chest = 5; });
    Look(player.Go("bag").Tap("山货"), "bag-goods");
    EXPECT_EQ(player.Tap("丹露").Tap("去修行").Page(), "growth");
    Look(player.Back().Tap("灵露"), "bag-dew");
    player.Tap("饮灵露").Tap("饮用");
    EXPECT_EQ(player.Hero().dew, 0);
    EXPECT_TRUE(Sees(player.Tap("饮灵露"), "灵露从哪里来？"));

    Look(player.Back().Tap("珍藏"), "bag-chest");
    player.Tap("开五匣").Tap("开启");
    EXPECT_EQ(player.Hero().chest, 0);
    player.Tap("开一匣");
    // Five chests go in a single request, and the tap on an empty stock afterwards sends none, so
    // the count stays at 1.
    EXPECT_EQ(network.Count("act", "open"), 1);
    EXPECT_EQ(player.Tap("功法残页").Tap("研习功法").Page(), "cultivate");

    player.Go("home").Resize({720, 1600}).Tap("星砂");
    EXPECT_TRUE(Sees(player, "单价 3 钱"));
}

TEST_F(MarketJourney, TheBagStartsAgainForANewSignIn) {
    Edit(player, [](Hero& h) { h.dew = 1; });
    player.Go("bag").Tap("丹露").Tap("灵露");
    EXPECT_TRUE(Sees(player.Go("shop").Go("bag"), "饮灵露")) << "kept while the sign-in lasts";

    // The account is the same, but another token counts as a new sign-in, and that is enough to
    // drop the item chosen in the bag.
    player.Session().token = Elsewhere().Session().token;
    EXPECT_FALSE(player.Go("shop").Go("bag").Sees("饮灵露"));
    EXPECT_EQ(player.Page(), "bag");

    player.Tap("丹露").Tap("灵露").Tap("批量出售");
    player.Session().token = Elsewhere().Session().token;
    EXPECT_FALSE(player.Tap("取消").Sees("饮灵露")) << "closing the sheet starts again too";
}

TEST_F(MarketJourney, TheWardrobeOpensOnItsGiftAndSellsTheRest) {
    Edit(player, [](Hero& h) { h.stage = 1, h.coins = 320; });
    Look(player.Go("wardrobe").Wait(2), "wardrobe-gift");
    EXPECT_EQ(player.Tap("免费领取并换上").Hero().outfit, 1);
    // The prompt shows what would be left: the outfit costs 320, so 320 coins leave 0. Nothing is
    // worn until the second confirmation.
    EXPECT_TRUE(Sees(player.Tap("铜钱").Tap("兑换并换上"), "余 0 枚"));
    EXPECT_EQ(player.Tap("确认兑换").Hero().outfit, 3);

    Look(player.Tap("灯会"), "wardrobe-snow");
    EXPECT_TRUE(Sees(player.Tap("灯玉提前换"), "通关后也可免费领"));
    EXPECT_TRUE(Sees(player.Tap("继续过山").Back(), "瑞雪灯会"));
    EXPECT_EQ(network.Count("wardrobe", "buy"), 0);

    // No outfit has the number -7. The wardrobe must still draw a page from which the old clothes,
    // outfit 0, can be put on.
    player.Go("home").Trail().wardrobe.SeeOutfit({.outfit = -7});
    EXPECT_EQ(player.Settle().Tap("换上山场旧衣").Hero().outfit, 0);
}

TEST_F(MarketJourney, APlanSwitchesTheHeroAndTheDevicesTactics) {
    Edit(player, [](Hero& h) { MidGame(h), h.outfits = 3, h.outfit = 1; });
    Look(player.Go("plans").Tap("山场旧衣"), "plans-items");
    EXPECT_TRUE(Sees(player.Tap("瑞雪灯会"), "请先去衣铺解锁瑞雪灯会"));
    Look(player.Tap("五种战术").Tap(430, 620), "plans-tactics");
    EXPECT_TRUE(Sees(player.Back(), "放弃草稿？"));
    // The second Back dismisses the question and keeps the draft. An unsaved draft cannot be
    // switched to, since a switch works from the saved plan.
    EXPECT_TRUE(Sees(player.Back().Tap("换用此谱"), "请先保存这份搭配"));

    EXPECT_TRUE(Sees(player.Tap("保存"), "已保存"));
    // Saving stores the plan and nothing more: the hero still wears outfit 1 and the device still
    // has tactic 0 until the switch is confirmed.
    EXPECT_EQ(player.Hero().outfit, 1);
    EXPECT_EQ(Tactic(0), 0);
    EXPECT_TRUE(Sees(player.Tap("换用此谱").Tap("确认换用"), "使用中"));
    EXPECT_EQ(player.Hero().outfit, 0);

    player.Restart().Login("阿栗", kPassword).Go("plans");
    // The tactic is read after a restart, which proves that the switch wrote it to disk and did
    // not just hold it in memory.
    EXPECT_EQ(Tactic(0), 1);
    EXPECT_TRUE(Sees(player.Tap("换用此谱"), "已在使用此搭配和战术。"));
    EXPECT_EQ(player.Tap("清空").Tap("确认清空").Hero().plans[0], 0);
}

TEST_F(MarketJourney, APlanChangedElsewhereIsReadAgainAndAFullDiskIsOwnedUp) {
    player.Go("plans").Tap("谱二");
    // The second plan sits at index 1. Its last tactic is 2, for mode 4, which is the value the
    // failed write below must not leave behind.
    Edit(player, [](Hero& h) { h.plans[1] = Rules::PlanCode({.tactics = {0, 0, 0, 0, 2}}); });
    EXPECT_TRUE(Sees(player, "方案已更新"));
    player.Tap("保存").Tap("重新读取");
    EXPECT_EQ(network.Count("act", "planSave"), 0);

    // Every disk step on a settings path fails, so the device's tactics cannot be stored. The
    // player is told so, and mode 4 still reads 0 instead of 2.
    player.Engine().disk.fault = [](Disk::Step, const std::string& path) { return path.find("settings") != path.npos; };
    EXPECT_TRUE(Sees(player.Tap("换用此谱").Tap("确认换用"), "本机战术未能完整保存"));
    EXPECT_EQ(Tactic(4), 0);
    player.Engine().disk.fault = nullptr;
}

}  // namespace
}  // namespace jichuan
