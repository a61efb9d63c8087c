// What jade buys: goods with a daily limit, cards that pay out daily, and the snow outfit ahead of its time.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/handlers/Baskets.h"
#include "localstation/handlers/Orders.h"
#include "rules/Wardrobe.h"

namespace jichuan::localstation {
namespace {

struct Ware {
    const char* title;
    const char* item;
    int count;
    int price;
    int daily;
};

struct Card {
    const char* title;
    int days;
    int price;
    int coins;  // each day
    const char* item;
    int count;
};

// The client picks icons by position, so the wares keep this order.
// clang-format off
constexpr std::array<Ware, 6> kWares{{
    {"一吊铜钱", "coins", 200, 20, 5},
    {"一束草药", "herbs",  12, 10, 5},
    {"一包松子", "food",   10, 12, 5},
    {"一袋星砂", "ore",     8, 15, 5},
    {"一叠残页", "pages",   8, 30, 3},
    {"一只灵匣", "chest",   1, 20, 3},
}};

// Patron keeps its card arrays by position in this list and the item ids count from it, so
// swapping the cards would hand one card's days to the other.
constexpr std::array<Card, 2> kCards{{
    {"山居月卡", 30, 180, 60, "dew",   1},
    {"四时季卡", 90, 480, 80, "pages", 2},
}};
// clang-format on

constexpr int kOutfitJade = 240;

// The first item id of each list. The packs have 1 to 6.
constexpr int kFirstWare = 11;
// An item's id is its list's first id plus its index: wares take 11 to 16, cards 21 and 22,
// allowances 31 and 32. A list of more than ten would run into the ids of the next.
constexpr int kFirstCard = 21;
constexpr int kFirstAllowance = 31;

// `bought` holds for `day` alone and has to be read as zero on another day. The card arrays hold
// day numbers and need no reset.
struct Patron {
    static constexpr char kKind[] = "store";
    int day = 0;  // of `bought`
    std::array<int, kWares.size()> bought{};
    std::array<int, kCards.size()> cardEnds{};  // the first day on which each card no longer pays
    // The day of the latest claim for each card; if that is today, the allowance has been paid.
    std::array<int, kCards.size()> claimedOn{};

    JICHUAN_RECORD(day, bought, cardEnds, claimedOn)
};

std::vector<Goods> Contents(const Ware& ware) {
    return {{ware.item, ware.count}};
}

// What a single day of the card pays, for example 60 coins and 1 dew for the first card.
std::vector<Goods> Allowance(const Card& card) {
    return {{"coins", card.coins}, {card.item, card.count}};
}

// Today is included: with an end of 130 there are 30 days left on day 100, 1 on day 129 and 0 from
// day 130 on. A card that was not bought has an end of 0, which the max also turns into 0.
int DaysLeft(Context& context, int card) {
    return std::max(0, context.Mine<Patron>().cardEnds[card] - context.day);
}

// An item that is not ready shows why in place of its button.
ShopItem Gated(ShopItem item, const char* block) {
    item.ready = block == nullptr;
    if (block) item.button = block;
    return item;
}

// Null means that nothing stands in the way, as Gated expects. The text is a literal, so the
// pointer outlives the call.
const char* PurseBlock(Context& context, int price) {
    return Jade(context) < price ? "灯玉不足" : nullptr;
}

ShopItem WareItem(Context& context, int index) {
    const Ware& ware = kWares[index];
    const Patron& patron = context.Mine<Patron>();
    // Purchases of an earlier day are ignored here and not cleared; BuyWare clears them when it
    // next writes.
    const int left = ware.daily - (patron.day == context.day ? patron.bought[index] : 0);
    // Each later check overwrites the one before, so a used-up daily limit is shown rather than a
    // full bag, and a full bag rather than too little jade.
    const char* block = PurseBlock(context, ware.price);
    if (!HasRoom(context, Contents(ware))) block = "行囊已满";
    if (left <= 0) block = "今日已换完";
    return Gated({.id = kFirstWare + index,
                  .price = ware.price,
                  .title = ware.title,
                  .detail = Describe(Contents(ware)),
                  .hint = fmt::format("{} 灯玉 · 今日余 {}/{}", ware.price, left, ware.daily),
                  .action = "buy",
                  .button = "兑换"},
                 block);
}

// Holding the card already is no obstacle, since buying it again renews it. Jade is the only
// condition.
ShopItem CardItem(Context& context, int index) {
    const Card& card = kCards[index];
    const int left = DaysLeft(context, index);
    return Gated(
        {.id = kFirstCard + index,
         .price = card.price,
         .title = card.title,
         .detail = fmt::format("{} 天内每日可领一份山礼", card.days),
         .hint = fmt::format("{} 灯玉 · {}", card.price, left > 0 ? fmt::format("还剩 {} 天", left) : "当日生效"),
         .action = "buy",
         .button = left > 0 ? "续期" : "开通"},
        PurseBlock(context, card.price));
}

ShopItem AllowanceItem(Context& context, int index) {
    const Card& card = kCards[index];
    // The last match wins here as well: a card that is not running says so, whatever the bag or an
    // earlier claim would say.
    const char* block = HasRoom(context, Allowance(card)) ? nullptr : "行囊已满";
    if (context.Mine<Patron>().claimedOn[index] == context.day) block = "已领取";
    if (DaysLeft(context, index) == 0) block = "尚未开通";
    return Gated({.id = kFirstAllowance + index,
                  .title = fmt::format("{}每日礼", card.title),
                  .detail = Describe(Allowance(card)),
                  .hint = "每日一份，过期不补",
                  .action = "claim",
                  .button = "领取"},
                 block);
}

// Takes the same item that the shop shows, so the button and the refusal go by one set of
// conditions. For an item that is not ready, `button` holds the reason, and that is what ends up
// in the message.
void EnsureReady(const ShopItem& item) {
    Rules::Ensure(item.ready, item.title + "：" + item.button);
}

void BuyWare(Context& context, int index) {
    const Ware& ware = kWares[index];
    EnsureReady(WareItem(context, index));
    ChangeJade(context, -ware.price, fmt::format("兑换 · {}", ware.title));
    Give(context, Contents(ware), ware.title);
    Patron& patron = context.EditMine<Patron>();
    // The old counts have to go before `day` moves on. Otherwise an earlier day's purchases would
    // count against today's limit.
    if (patron.day != context.day) patron.bought = {};
    patron.day = context.day;
    ++patron.bought[index];
    context.reply.message = "换得" + Describe(Contents(ware));
}

// A renewal adds to the days that are left.
void BuyCard(Context& context, int index) {
    const Card& card = kCards[index];
    EnsureReady(CardItem(context, index));
    ChangeJade(context, -card.price, fmt::format("礼契 · {}", card.title));
    // With 5 days left on day 100, a card of 30 days gets 35 and ends on day 135. A lapsed card
    // starts from 0, so the gap costs nothing; bought on day 100, it pays from that day through
    // day 129.
    const int days = DaysLeft(context, index) + card.days;
    context.EditMine<Patron>().cardEnds[index] = context.day + days;
    context.reply.message = fmt::format("{}已生效，还剩 {} 天", card.title, days);
}

void Claim(Context& context, int index) {
    const Card& card = kCards[index];
    EnsureReady(AllowanceItem(context, index));
    Give(context, Allowance(card), card.title);
    // Storing the day and not a flag opens the allowance again by itself tomorrow. A day that was
    // skipped is not made up.
    context.EditMine<Patron>().claimedOn[index] = context.day;
    context.reply.message = "领得" + Describe(Allowance(card));
}

void HandleStore(Context& context) {
    const std::string& action = context.request.action;
    const int64_t id = context.request.arg;
    // The id is tried against each list by its offset: 21 lies 10 past the first ware, beyond the
    // six wares, so it falls through to the cards as index 0.
    if (action == "buy" && HasIndex(kWares, id - kFirstWare)) return BuyWare(context, id - kFirstWare);
    if (action == "buy" && HasIndex(kCards, id - kFirstCard)) return BuyCard(context, id - kFirstCard);
    if (action == "claim" && HasIndex(kCards, id - kFirstAllowance)) return Claim(context, id - kFirstAllowance);
    // A buy or claim gets this far only if its id fitted none of its lists. Other actions pass on
    // to the baskets or the orders.
    CheckInput(action != "buy" && action != "claim", "没有这件商品");
    action == "basket" ? HandleBasket(context) : HandleOrder(context);
}

void HandleWardrobe(Context& context) {
    const Request& request = context.request;
    Hero& hero = context.hero;
    if (request.action != "buy") RefuseAction();
    CheckInput(request.arg == Rules::Outfit::Snow, "这件衣装不能用灯玉换");
    // The client sends the price that it showed, so a price that has changed since is refused and
    // not charged unseen.
    Rules::Ensure(request.target == kOutfitJade, "衣价有变，请刷新后再换");
    Rules::Ensure(!hero.fighting, "先结束比试，再来换衣吧");
    // Keeps the player from paying for an outfit that is already free to take.
    Rules::Ensure(!Rules::OutfitReady(hero, request.arg), "这件衣装已可免费领取");
    Rules::GiveOutfit(hero, request.arg);
    const std::string name = Rules::OutfitName(request.arg);
    ChangeJade(context, -kOutfitJade, "山场衣铺 · " + name);
    context.reply.message = fmt::format("灯玉 −{} · 已入柜并换上{}", kOutfitJade, name);
}

void FillOutfitPrice(Context& context) {
    context.reply.outfitJade = kOutfitJade;
}

void FillShop(Context& context) {
    // Needs a reply that already holds a shop; the rows below are added to it.
    Shop& shop = *context.reply.shop;
    shop.notice = "模拟服 · 所有订单均为模拟，不收取真钱";
    FillOrders(context, shop);
    for (int card = 0; card < std::ssize(kCards); ++card) {
        // Each card is followed by its own allowance, so the ids in this list run 21, 31, 22, 32.
        shop.benefits.push_back(CardItem(context, card));
        shop.benefits.push_back(AllowanceItem(context, card));
    }
    for (int ware = 0; ware < std::ssize(kWares); ++ware) shop.goods.push_back(WareItem(context, ware));
    shop.baskets = BasketOffers(context);
}

}  // namespace

// The outfit price is hooked to every reply, while the shop, which works out the state of each
// item, is hooked to the full ones.
Feature StoreFeature() {
    return {.operations = {{"store", HandleStore}, {"wardrobe", HandleWardrobe}},
            .catchUp = SettleOrders,
            .everyReply = FillOutfitPrice,
            .fullReply = FillShop};
}

}  // namespace jichuan::localstation
