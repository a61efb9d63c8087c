/*
 * Plays through one day at the food stall and then the gifts that its fame brings. A dish is
 * ordered by an argument taken from the current CanteenOrder, which must be fetched again after
 * each guest served.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

TEST(Canteen, ThreeGuestsComeEachDay) {
    constexpr int kDay = kWeek + 5;
    const int64_t now = DaysLater(5);
    EXPECT_EQ(Refused(Traveller(0), "stoveServe", 0), "先过主线第 1 关，再下山支摊");
    Hero h = Traveller(24);
    const StoveOrder first = CanteenOrder(h, now).value();
    EXPECT_EQ(first.guest.name, "补信阿翅");
    EXPECT_EQ(first.greens.name, "野芹汤");
    // The argument holds the day times 100 plus a number for the dish, so an order is tied to its
    // day.
    EXPECT_EQ(Act(h, "stoveServe", kDay * 100 + 17, now), "信上说，让我好好吃饭。\n铜钱 +7  ·  口碑 +2");
    EXPECT_EQ(h.food, 999);
    EXPECT_EQ(Refused(h, "stoveServe", first.nuts.arg, now), "客人换了，请刷新摊位再点菜");
    EXPECT_EQ(Act(h, "stoveServe", CanteenOrder(h, now)->nuts.arg, now),
              "热乎的就好，赶路去喽！\n铜钱 +11  ·  口碑 +1");

    // Missing supplies refuse the dish without losing the guest, who is the third and can still be
    // served greens.
    h.food = 0;
    EXPECT_EQ(Refused(h, "stoveServe", CanteenOrder(h, now)->nuts.arg, now), "松子不足，补齐再开锅吧");
    Act(h, "stoveServe", CanteenOrder(h, now)->greens.arg, now);
    EXPECT_EQ(Refused(h, "stoveServe", 0, now), "今天已收摊，明天再来");
    EXPECT_FALSE(CanteenOrder(h, kMonday)) << "turning the clock back brings no new guest";
    EXPECT_TRUE(CanteenOrder(h, DaysLater(6)));
}

TEST(Canteen, GiftsAreTakenInOrderUntilFameCanGoNoHigher) {
    Hero h = Traveller(1);
    h.stoveFame = 8;
    EXPECT_EQ(Refused(h, "stoveGift", 1), "口碑未到或已领过这份回礼");
    EXPECT_EQ(Act(h, "stoveGift", 0, kMonday), "阿栗擦亮板凳。大伙儿坐着吃！\n收下街坊送来的星砂 ×1");
    EXPECT_FALSE(CanteenReady(h, kMonday));
    // From the fifth gift on, each needs 30 more fame: 72, 102, 132, up to 72 + 30 * 3333330 =
    // 99999972. The next would need 100000002, more than fame can reach, so there is no gift and
    // the need reads 0.
    for (const auto& [taken, need] : {std::pair{4, 72}, {5, 102}, {6, 132}, {3333334, 99999972}, {3333335, 0}}) {
        h.stoveGifts = taken;
        EXPECT_EQ(CanteenGift(h).value_or(StoveGift{}).need, need);
    }
}

}  // namespace
}  // namespace jichuan::Rules
