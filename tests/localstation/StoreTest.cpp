/*
 * Checks the shop by sending the requests a client would send and reading the shop view that comes
 * back. An order is placed, confirmed and delivered in separate requests, and the tests stop
 * between them, or move the clock, to see what is refused. Prices, ids and times are taken from
 * the view rather than written out, so most checks hold for whatever the shop has on offer.
 */
#include "localstation/StationTest.h"

namespace jichuan::localstation {
namespace {

Request Item(const char* action, int id) {
    return {.op = "store", .action = action, .arg = id};
}

Request OnOrder(const char* action, int order) {
    return {.op = "store", .action = action, .target = order};
}

Request Exchange(const BasketOffer& offer, int slot = 1) {
    return {.op = "store", .action = "basket", .path = offer.price, .arg = offer.id, .target = slot};
}

class StoreTest : public StationTest {
protected:
    // This syncs, and a sync hands over a paid order that is still undelivered, so looking at the
    // shop can change the jade and the revision.
    Shop View() { return *ali.Sync().shop; }
    int Place() { return ali.Do(Item("order", 1)).shop->orders.front().id; }
    int TopUp() {
        const int order = Place();
        ali.Do(OnOrder("confirm", order));
        ali.Do(OnOrder("deliver", order));
        return order;
    }
    bool Refuses(const Request& request) { return !ali.Send(request).ok; }

    Caller ali = Register("阿栗");
};

TEST_F(StoreTest, OneOrderIsOpenAtATimeAndLapses) {
    const int order = Place();
    EXPECT_TRUE(Refuses(Item("order", 2)));
    EXPECT_TRUE(Refuses(OnOrder("deliver", order)));
    EXPECT_THAT(Register("菇仔").Send(OnOrder("confirm", order)), RefusedWith("INPUT"));

    // At the very second of `expires` the order has already lapsed.
    now = View().orders[0].expires;
    EXPECT_TRUE(Refuses(OnOrder("confirm", order)));
    EXPECT_EQ(View().orders[0].state, "expired");
    // With the lapsed one this makes 22 orders, of which the view keeps 20.
    for (int i = 0; i < 21; ++i) ali.Do(OnOrder("cancel", Place()));
    EXPECT_EQ(View().orders.size(), 20u);
    EXPECT_EQ(View().paid, 0);
}

TEST_F(StoreTest, ARefreshOrASignInDeliversAPaidOrderOnce) {
    const int order = Place();
    const int64_t rev = ali.Do(OnOrder("confirm", order)).rev;
    EXPECT_THAT(ali.Sync().message, testing::HasSubstr("灯玉 +120"));
    EXPECT_TRUE(Refuses(OnOrder("deliver", order)));
    // The delivery raised the revision by one. The refused delivery and this second refresh must
    // add nothing.
    EXPECT_EQ(ali.Sync().rev, rev + 1);

    const int64_t second = ali.Do(OnOrder("confirm", Place())).rev;
    EXPECT_EQ(LogIn("阿栗").rev, second + 1);
    // Both orders were for item 1, but the first brought 120 and the second 60.
    EXPECT_EQ(View().jade, 120 + 60);
    EXPECT_EQ(View().cents, 1200);
}

TEST_F(StoreTest, OnlyTheLatestUnspentOrderOfTheLastDayIsRefunded) {
    ali.Do(OnOrder("refund", TopUp()));
    EXPECT_EQ(View().jade, 0);
    const int first = TopUp();
    // Refunding the only order brought back the larger first delivery, so this one pays 120 again.
    EXPECT_EQ(View().jade, 120);

    const int second = TopUp();
    EXPECT_TRUE(Refuses(OnOrder("refund", first)));
    // Gaining jade from elsewhere does not spoil a refund; spending some does, as the purchase
    // below shows.
    ali.GiveJade(500);
    EXPECT_TRUE(View().orders[0].canRefund);
    ali.Do(Item("buy", View().goods[0].id));
    EXPECT_TRUE(Refuses(OnOrder("refund", second)));

    const int third = TopUp();
    // The third order is the latest and nothing was spent after it, so its age alone rules out the
    // refund.
    PassDays(1);
    EXPECT_TRUE(Refuses(OnOrder("refund", third)));
}

TEST_F(StoreTest, LimitsAndCardsTurnAtMidnight) {
    const Shop shop = View();
    const int chest = shop.goods.back().id;
    EXPECT_TRUE(Refuses(Item("buy", chest)));
    EXPECT_TRUE(Refuses(Item("claim", shop.benefits[1].id)));
    ali.GiveJade(2000);
    for (int i = 0; i < 3; ++i) ali.Do(Item("buy", chest));
    EXPECT_TRUE(Refuses(Item("buy", chest)));
    // Taking the listed actions in order leaves today's claim on benefits[1] used up, so the next
    // one is refused.
    for (const ShopItem& benefit : shop.benefits) ali.Do(Item(benefit.action.c_str(), benefit.id));
    EXPECT_TRUE(Refuses(Item("claim", shop.benefits[1].id)));
    ali.Do(Item("buy", shop.benefits[0].id));

    now = FairAt(Today() + 1);
    ali.Do(Item("buy", chest));
    ali.Do(Item("claim", shop.benefits[1].id));
    // Counting the day of purchase as 0, this is day 59 and the next is day 60. Two purchases of
    // benefits[0] cover days 0 to 59, while benefits[3] is still ready after that.
    PassDays(58);
    EXPECT_TRUE(View().benefits[1].ready);
    PassDays(1);
    EXPECT_FALSE(View().benefits[1].ready);
    EXPECT_TRUE(View().benefits[3].ready);
}

TEST_F(StoreTest, EveryTermOfABasketIsEnforced) {
    const std::vector<BasketOffer> offers = View().baskets;
    EXPECT_TRUE(Refuses(Exchange(offers[0])));
    ali.GiveJade(1000);
    EXPECT_TRUE(Refuses(Exchange(offers[1])));
    ali.Edit([](Hero& h) { h.stage = 10, h.food = Rules::InventoryCap; });
    ali.Do(Exchange(offers[1]));
    EXPECT_TRUE(Refuses(Exchange(offers[2])));
    for (const int slot : {0, 3, 4}) EXPECT_TRUE(Refuses(Exchange(offers[0], slot))) << slot;
    for (int i = 0; i < offers[0].limit; ++i) ali.Do(Exchange(offers[0]));
    EXPECT_TRUE(Refuses(Exchange(offers[0])));
    EXPECT_EQ(View().jade, 1000 - offers[1].price - offers[0].limit * offers[0].price);

    // An offer is open from the second it `starts` and closed from the second it `ends`, so both
    // limits are tested exactly.
    now = offers[2].starts;
    ali.Do(Exchange(offers[2]));
    now = offers[0].ends;
    EXPECT_TRUE(Refuses(Exchange(offers[1])));
    ali.Do(Exchange(View().baskets[0]));
}

TEST_F(StoreTest, TheSnowOutfitIsSoldOnceAtThePriceShown) {
    const int price = ali.Sync().outfitJade;
    const auto buy = [](int outfit, int jade) {
        return Request{.op = "wardrobe", .action = "buy", .arg = outfit, .target = jade};
    };
    EXPECT_TRUE(Refuses(buy(4, price)));
    // Twice the price leaves enough for a second outfit, so the last refusal cannot be for want of
    // jade.
    ali.GiveJade(2 * price);
    // The request names the price the buyer saw, and one that differs from the real price is
    // refused even when the jade is there.
    EXPECT_TRUE(Refuses(buy(4, price - 1)));
    EXPECT_TRUE(Refuses(buy(3, price)));
    EXPECT_EQ(ali.Do(buy(4, price)).hero->outfit, 4);
    EXPECT_TRUE(Refuses(buy(4, price)));
    EXPECT_EQ(View().jade, price);
}

}  // namespace
}  // namespace jichuan::localstation
