/*
 * Runs a food stall from a few counters kept in the hero. The guest is not stored: CanteenOrder
 * works it out from the day and the number already served. Serve rebuilds that order, matches the
 * ticket against it and only then moves goods, coins and fame. TakeGift works the same way on the
 * gift that CanteenGift derives from `stoveGifts`. Fame is compared with a gift's need but not
 * spent by it.
 */
#include "rules/Canteen.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

// `item` must be an id found in Items, since CanteenGift reads the icon through Lookup without
// testing for null.
struct Milestone {
    int need;
    const char* title;
    const char* item;
    int amount;
    const char* message;
};

// The last row comes again for every further 30 fame.
// clang-format off
constexpr std::array<Milestone, 6> kMilestones = {{
    {  3, "添条板凳",   "ore",    1, "阿栗擦亮板凳。大伙儿坐着吃！"},
    {  9, "支起雨棚",   "pages",  2, "菇仔支起雨棚。下雨也能开张啦！"},
    { 18, "挂上木招牌", "dew",    1, "青翎把四个名字端端正正写上了招牌。"},
    { 36, "点亮夜灯",   "chest",  1, "黄团子点了灯，等晚归的杂役来吃饭。"},
    { 72, "小铺开张",   "polish", 2, "咱们的小饭铺开张啦！过路小妖请进！"},
    {102, "老客回礼",   "ore",    2, "老客拍了拍灶台。老样子，再来一碗！"},
}};
// clang-format on
constexpr int kRepeatFame = 30;
// Serve recognises the liked dish by this value when it picks the thanks, so the other dish must
// pay a different fame.
constexpr int kLikedFame = 2;

// The dish a guest likes pays more fame, the other more coins.
StoveDish Dish(int ticket, const std::string& name, const char* item, bool liked) {
    return {.arg = ticket,
            .icon = Lookup(item)->icon,
            .coins = liked ? 7 : 11,
            .fame = liked ? kLikedFame : 1,
            .name = name,
            .item = item};
}

// `taken` must equal the gifts already collected, so a request sent twice fails the second time.
// Grant throws when the goods do not fit, which leaves the counter alone and the gift still
// waiting.
std::string TakeGift(Hero& h, int taken) {
    const std::optional<StoveGift> gift = CanteenGift(h);
    Ensure(gift && taken == h.stoveGifts && h.stoveFame >= gift->need, "口碑未到或已领过这份回礼");
    Grant(h, gift->item, gift->amount);
    ++h.stoveGifts;
    return gift->message + "\n收下街坊送来的" + gift->Reward();
}

std::string Serve(Hero& h, int ticket, int64_t now) {
    const std::optional<StoveOrder> order = CanteenOrder(h, now);
    Ensure(order.has_value(), "今天已收摊，明天再来");
    // Any ticket that is not the nut dish's falls to the greens, and the next check refuses it
    // unless it is theirs.
    const StoveDish& dish = ticket == order->nuts.arg ? order->nuts : order->greens;
    Ensure(ticket == dish.arg, "客人换了，请刷新摊位再点菜");
    Ensure(Amount(h, dish.item) > 0, ItemName(dish.item) + "不足，补齐再开锅吧");
    Ensure(InventoryCap - dish.fame >= h.stoveFame, "口碑已到上限");

    Grant(h, "coins", dish.coins);
    Spend(h, dish.item, 1);
    // CanteenServed has to be read before `stoveDay` moves on; the other way round, the count of
    // an earlier day would pass for today's.
    h.stoveServed = CanteenServed(h, now) + 1;
    h.stoveDay = StoveDay(h, now);
    h.stoveFame += dish.fame;
    const std::string thanks = dish.fame == kLikedFame ? order->guest.thanks : "热乎的就好，赶路去喽！";
    return fmt::format("{}\n铜钱 +{}  ·  口碑 +{}", thanks, dish.coins, dish.fame);
}

}  // namespace

std::string StoveGift::Reward() const {
    return fmt::format("{} ×{}", ItemName(item), amount);
}

bool CanteenOpen(const Hero& h) {
    return h.stage > 0;
}

int CanteenGuests(const Hero& h) {
    // Grows in threes: 3 guests from stage 1, 6 from stage 6, 9 from 12 and 12 from 18.
    // CanteenOrder divides by a third of this, which is at least 1 while the canteen is open.
    return CanteenOpen(h) ? 3 + 3 * std::min(h.stage / 6, 3) : 0;
}

int StoveDay(const Hero& h, int64_t now) {
    // Taking the latest of the three days means a clock set back neither reopens a finished day
    // nor resets its count.
    return std::max({h.day, h.stoveDay, Day(now)});
}

int CanteenServed(const Hero& h, int64_t now) {
    return h.stoveDay == StoveDay(h, now) ? h.stoveServed : 0;
}

std::optional<StoveOrder> CanteenOrder(const Hero& h, int64_t now) {
    const int seat = CanteenServed(h, now);
    if (!CanteenOpen(h) || seat >= CanteenLimit) return std::nullopt;

    // The three guests of a day never share a recipe.
    const int64_t day = StoveDay(h, now);
    // Day 10 with 6 guests: seat 0 gives recipe 1 and index 1 + 3 * (3 % 2) = 4, seat 1 gives
    // recipe 2 and index 2.
    const int64_t recipe = (day + seat) % 3;
    const int64_t index = recipe + 3 * ((seat + day / 3) % (CanteenGuests(h) / 3));
    // The index stays below 12, so index * 2 plus the nut dish's 1 is under 30 and seats cannot
    // overlap. Day 10, seat 0, index 4 gives 1008 for greens and 1009 for nuts.
    const int ticket = static_cast<int>(day * 100 + seat * 30 + index * 2);
    const Diner& guest = Diners[index];
    return StoveOrder{guest, Dish(ticket, GreenDishes[recipe], "herbs", !guest.wantsNuts),
                      Dish(ticket + 1, NutDishes[recipe], "food", guest.wantsNuts)};
}

std::optional<StoveGift> CanteenGift(const Hero& h) {
    if (h.stoveGifts < 0) return std::nullopt;
    const int64_t row = std::min<int64_t>(h.stoveGifts, std::ssize(kMilestones) - 1);
    const Milestone& milestone = kMilestones[row];
    // Beyond the table the row stays at the last one and the need climbs: 5 gifts taken asks for
    // 102 fame, 6 for 132.
    const int64_t need = milestone.need + kRepeatFame * (h.stoveGifts - row);
    if (need > InventoryCap) return std::nullopt;
    return StoveGift{.need = static_cast<int>(need),
                     .icon = Lookup(milestone.item)->icon,
                     .amount = milestone.amount,
                     .title = milestone.title,
                     .item = milestone.item,
                     .message = milestone.message};
}

bool CanteenReady(const Hero& h, int64_t /*now*/) {
    const std::optional<StoveGift> gift = CanteenGift(h);
    return CanteenOpen(h) && gift && h.stoveFame >= gift->need;
}

std::string CanteenAct(Hero& h, std::string_view action, int arg, int64_t now) {
    Ensure(!h.fighting, "请先结束这场比试");
    Ensure(CanteenOpen(h), "先过主线第 1 关，再下山支摊");
    return action == "stoveGift" ? TakeGift(h, arg) : Serve(h, arg, now);
}

}  // namespace jichuan::Rules
