/*
 * Plays through the store from the screen: simulated orders that are delivered and refunded,
 * exchanges paid in jade, and the baskets with their countdown. The fixture registers one account;
 * its helpers either change the jade on the station or alter a reply on its way to the client, so
 * a test can set what the client believes against what the station holds. Outcomes are read from
 * the hero, the session's jade, the visible texts and the requests counted by the network. Edits
 * and drops apply to the next reply, so they must be set up before the tap that causes it.
 */
#include "app/Trail.h"
#include "localstation/Purse.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class StoreJourney : public Journey {
protected:
    void GiveJade(int amount) {
        // This goes straight to the station's account without passing through the client, so the
        // tests open a page afterwards and let it fetch the new amount.
        station.EditAs(kWorld, "阿栗", [amount](auto& context) { localstation::ChangeJade(context, amount, "山礼"); });
    }
    // Refreshes the store with a view that the station would not send.
    Player& Show(const std::function<void(Shop&)>& change) {
        // The reply must carry a shop, because the change is applied to it without a check. One
        // reply is altered, so a later refresh brings the station's own view again.
        network.EditNextReply([change](Reply& reply) { change(*reply.shop); });
        return player.Tap("刷新").Wait(2);
    }
    Player& Packs() { return player.Tap(92, 335); }
    Player& PickHerbs() { return player.Tap("草药 ×30").Tap("核对"); }
    int Jade() { return player.Session().Jade(); }

    Player& player = Register("阿栗");
};

TEST(StoreYuan, DropsOnlyTheZerosOfTheFraction) {
    // Amounts are in cents. 650 becomes 6.5 but 10000 stays 100, as zeros before the point must
    // not be dropped, and -50 keeps its sign although its whole part is 0.
    const std::pair<int64_t, const char*> cases[] = {{0, "0 元"},        {5, "0.05 元"},    {650, "6.5 元"},
                                                     {1234, "12.34 元"}, {10000, "100 元"}, {-50, "-0.5 元"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(StoreYuan(cents), text);
}

TEST_F(StoreJourney, AnOrderIsConfirmedDeliveredAndRefunded) {
    player.Go("store");
    Look(Packs(), "store-packs");
    Look(player.Tap("一撮灯玉"), "store-card");
    EXPECT_FALSE(Sees(player.Back(), "关闭详情"));
    Look(player.Tap("模拟 6 元").Wait(2), "store-pending");
    EXPECT_TRUE(Sees(Packs(), "有一笔模拟订单待处理"));

    // The open order has to outlast both the restart and the new login. Delivery brings 120 jade
    // and the refund takes the same 120 back, while the ledger keeps both entries.
    player.Restart().Login("阿栗", kPassword).Go("store").Tap("确认模拟").Tap("验单领取");
    EXPECT_EQ(Jade(), 120);
    Look(player.Tap("模拟退款"), "store-refund");
    player.Tap("确认模拟退款");
    EXPECT_EQ(Jade(), 0);
    Look(player.Tap("已退款"), "store-refunded");
    Look(player.Back(), "store-orders");
    Look(player.Tap("流水"), "store-ledger");
    EXPECT_TRUE(Sees(player, "+120"));
    EXPECT_TRUE(Sees(player, "-120"));
}

TEST_F(StoreJourney, OlderOpenOrdersAreNotCalledCancelled) {
    player.Go("store").Tap("订单");
    Show([](Shop& shop) {
        for (const char* state : {"pending", "paid", "expired", "delivered", "void"}) {
            // The ids run on from the number of orders already listed, so an empty list gets 1001
            // to 1005. The order of the states matters: the cancelled label must be absent from
            // the first page and appear on the next.
            shop.orders.push_back({.id = 1001 + int(shop.orders.size()), .state = state, .title = "一撮灯玉"});
        }
    });
    Look(player, "store-many-orders");
    EXPECT_TRUE(Sees(player, "待验单"));
    EXPECT_FALSE(Sees(player, "已取消"));
    EXPECT_TRUE(Sees(player.Tap("下一页"), "已取消"));
}

TEST_F(StoreJourney, APurchaseIsConfirmedOnTheRevisionItWasOfferedOn) {
    GiveJade(400);
    Look(player.Go("store").Tap("兑换"), "store-goods");
    Look(player.Tap(576, 511), "store-confirm");
    // Any edit moves the hero to a new revision, so the open confirmation is withdrawn and the
    // goods must be chosen again.
    Edit(player, [](Hero& h) { h.coins = 0; });
    EXPECT_FALSE(Sees(player, "确认兑换"));
    EXPECT_EQ(player.Tap(576, 511).Tap("确认兑换").Hero().coins, 200);

    player.Tap("礼契").Tap(576, 538).Tap("确认兑换").Tap("领取");
    EXPECT_EQ(player.Hero().coins, 260);
    EXPECT_EQ(Jade(), 200);
    Look(player.Wait(4), "store-benefits");

    // 200 jade are left from the exchanges above, and 40 more make exactly the 240 that the outfit
    // costs.
    GiveJade(40);
    player.Go("wardrobe").Tap("灯会").Tap("灯玉提前换").Tap("确认兑换");
    EXPECT_EQ(player.Hero().outfit, 4);
    EXPECT_EQ(Jade(), 0);
}

TEST_F(StoreJourney, ABasketIsTakenOnceEvenWhenItsReplyIsLost) {
    GiveJade(100);
    const int herbs = player.Hero().herbs;
    Look(player.Go("store").Tap("上一担"), "basket-not-yet");
    Look(player.Tap("下一担").Tap("草药 ×30"), "basket-chosen");
    Look(player.Tap("核对"), "basket-prompt");
    Look(player.Tap("确认兑换"), "basket-receipt");
    EXPECT_TRUE(Sees(player, "花去 20 灯玉    ·    余 80 灯玉"));

    player.Back();
    // The reply is lost, not the request: the station has already made the exchange. The receipts
    // page settles it without a second one, so jade goes 100, 80, 60 and herbs rise by two lots of
    // 30.
    network.DropNextReply();
    PickHerbs().Tap("确认兑换");
    EXPECT_EQ(player.Page(), "receipts");
    player.Tap("核对上次操作").Tap("核对订单");
    EXPECT_TRUE(Sees(player, "还没有模拟订单"));
    EXPECT_EQ(Jade(), 60);
    EXPECT_EQ(player.Hero().herbs, herbs + 60);
}

TEST_F(StoreJourney, WithoutReceiptsALostExchangeIsLeftToTheLedger) {
    GiveJade(100);
    // With this version in the reply, the client takes the station for one without receipts and
    // cannot look the exchange up. It repeats the request once, yet the basket is charged once:
    // 100 - 20 = 80.
    network.EditNextReply([](Reply& reply) { reply.version = "1.15"; });
    player.Go("store");
    network.DropNextReply();
    network.DropNextReply();  // of the one repeat
    Look(PickHerbs().Tap("确认兑换").Wait(4), "basket-uncertain");
    EXPECT_TRUE(Sees(player, "兑换结果待核对"));
    EXPECT_TRUE(Sees(player.Tap("刷新货担"), "本期已换 1/3"));
    EXPECT_EQ(Jade(), 80);
}

TEST_F(StoreJourney, AChangedOrRefusedBasketIsNotTaken) {
    GiveJade(100);
    player.Go("store");
    PickHerbs();
    // The edit changes no value but still makes a new revision, which is enough to void the
    // checked list before any request is sent.
    Edit(player, [](Hero&) {});
    EXPECT_TRUE(Sees(player.Tap("确认兑换"), "货单有变化，请刷新后重新核对"));
    EXPECT_EQ(network.Count("store", "basket"), 0);

    // The client is shown a price of 1, so its request does not match the station's 20. The
    // station refuses, the jade stays at 100, and a refresh shows the true price.
    Show([](Shop& shop) { shop.baskets[0].price = 1; });
    Look(PickHerbs().Tap("确认兑换").Wait(2), "basket-problem");
    EXPECT_TRUE(Sees(player, "货担有变化，请刷新后再选"));
    EXPECT_TRUE(Sees(player.Tap("刷新货担"), "每份 20 灯玉"));
    EXPECT_EQ(Jade(), 100);

    EXPECT_TRUE(Sees(Show([](Shop& shop) { shop.baskets[0].picks[2].item = "moon"; }), "货单不全"));
    EXPECT_TRUE(Sees(Show([](Shop& shop) { shop.baskets.clear(); }), "今儿收摊了"));
    network.EditNextReply([](Reply& reply) { reply.shop.reset(); });
    Look(player.Tap("刷新").Wait(2), "store-closed");
    EXPECT_EQ(player.Tap("回山舍").Page(), "home");
}

TEST_F(StoreJourney, TheCountdownClosesTheOffer) {
    EXPECT_TRUE(Sees(player.Go("store"), "余 4 天 12 时"));
    player.Tap("草药 ×30");
    const int64_t ends = player.Session().net->shop->baskets[0].ends;
    // Leaves 3725 seconds, which is 1 hour, 2 minutes and 5 seconds. Below a day the countdown
    // changes from days and hours to a clock; at the very second of the end the offer counts as
    // closed and the choice is dropped.
    Pass(ends - player.Session().Now() - 3725);
    EXPECT_TRUE(Sees(player, "余 01:02:05"));
    Pass(3725);
    Look(player, "basket-closed");
    EXPECT_TRUE(Sees(player, "已收摊"));
    EXPECT_FALSE(Sees(player, "已选"));
}

}  // namespace
}  // namespace jichuan
