// The market's shelf and its two sheets.
#include <fmt/core.h>

#include "features/growth/market/Market.h"
#include "rules/Market.h"
#include "rules/Options.h"

namespace jichuan {
namespace {

Color RowTint(int index, bool soldOut, bool focused) {
    // Sold out outranks focus, and both outrank the striping of odd rows.
    if (soldOut) return {0.945f, 0.918f, 0.856f};
    if (focused) return {0.983f, 0.937f, 0.833f};
    return index % 2 == 1 ? Color{0.972f, 0.934f, 0.865f} : Pale;
}

std::string StockLine(const Rules::Offer& offer, int left) {
    // A daily figure of zero marks an offer without a day's stock, so it is tested first and the
    // line names the cap on one purchase instead.
    if (offer.daily == 0) return fmt::format("常备山货，每次最多买 {} 份", Rules::MarketBatch);
    if (left > 0) return fmt::format("今日余 {} / {} 份，零时补货", left, offer.daily);
    return "今日售罄，零时补货。工坊也可酿制灵露。";
}

}  // namespace

void Market::MarketPage() {
    const Hero& h = *session.h;
    const auto refresh = [this] { shell.Act("sync", 0); };
    ui.T("山间小集", 182, 174, 356, 64, 46, Ink, Mid, true);
    ui.B("刷新", 532, 178, 131, 60, refresh, Green, 28);
    ui.Icon(Art::Coins, 51, 252, 48);
    ui.T(fmt::format("铜钱 {}", h.coins), 106, 250, 278, 51, 26, Ink, Left);
    ui.T("点图标查看用途与来源", 370, 250, 293, 51, 23, Gold, Right);

    // The option's arg serves both as the index into the offers and as the row number, so it sets
    // what is shown and where.
    for (const Choice& entry : Rules::Options(h, "shop", session.Now())) DrawOffer(entry.arg, entry);

    ui.T("灵露每日零时补货    ·    巡山可得铜钱", 50, 1037, 435, 60, 22, Gold, Left);
    ui.B("去巡山", 510, 1032, 149, 61, Link("map"), Green, 25);

    // The sheets come after the shelf so that they lie over it. The views of the batch sale match
    // neither test and are drawn by the bag.
    if (marketView == MarketView::Item) OfferDetail();
    if (marketView == MarketView::Purchase) PurchaseReview();
}

void Market::DrawOffer(int index, const Choice& entry) {
    const Rules::Offer& offer = Rules::Offers[index];
    // Five rows fit: the one with index 4 starts at 883 and ends at 1012, above the footer at
    // 1032.
    const float y = 315 + 142 * index;
    const bool soldOut = offer.Left(*session.h) == 0;
    const bool focused = marketFocus == offer.id;

    // The frame is a larger box showing 3 units on each side of the row, so it has to be drawn
    // before the row covers its middle.
    if (focused) ui.Box(43, y - 3, 634, 135, Green, 18);
    // The whole row opens the description. The button on the right is drawn later and has its own
    // action.
    ui.Tap(ui.Box(46, y, 628, 129, RowTint(index, soldOut, focused)), [this, index] { OpenOffer(index, false); });
    ui.Icon(offer.icon(), 56, y + 12, 104);
    ui.T(entry.title, 177, y + 4, 308, 61, 35, Ink, Left, true);
    ui.T(entry.detail, 177, y + 66, 306, 50, 24, soldOut ? Red : Gold, Left);
    if (soldOut) {
        ui.Box(55, y + 40, 108, 48, Dark, 9);
        ui.T("售罄", 55, y + 40, 108, 48, 25, Cream);
        ui.B("去酿制", 500, y + 25, 154, 75, Link("craft"), Green, 29);
    } else {
        const auto review = [this, index] { OpenOffer(index, true); };
        // A grey button still opens the purchase sheet, where the reason for the block and a way
        // round it are shown.
        ui.B("选购", 500, y + 25, 154, 75, review, entry.ready ? Red : MarketGrey, 29);
    }
}

void Market::MarketPaper(float top, float bottom) {
    // The dimmed backdrop reaches far beyond the 720 by 1280 page to cover wide margins too, and a
    // tap on it closes the sheet.
    ui.Tap(ui.Box(-1000, -1000, 2720, 3280, {0.106f, 0.170f, 0.155f, 0.76f}, 0), Closing());
    ui.Sheet(51, top, 618, bottom - top);
    // Keeps taps on the paper itself from reaching the backdrop and closing the sheet. Callers
    // draw their buttons after MarketPaper, so those stay above the blocker.
    ui.Blocker(51, top, 618, bottom - top);
}

void Market::OfferDetail() {
    const Rules::Offer& offer = Rules::Offers[offerIndex];
    const Rules::Item* item = offer.item();
    const int left = offer.Left(*session.h);

    MarketPaper(311, 942);
    ui.Icon(offer.icon(), 88, 347, 133);
    ui.T(offer.title(), 235, 350, 394, 66, 42, Ink, Left, true);
    ui.T(fmt::format("{} 钱 / 份", offer.price), 237, 415, 382, 58, 28, Gold, Left);
    ui.Box(88, 496, 544, 72, Dark);
    ui.T(OfferHeld(offer), 99, 498, 522, 67, 26, Yellow);
    // An offer without an item is the set of companion tokens, which has no use or source text of
    // its own to read.
    ui.T("用途    " + (item ? item->use : "每位伙伴各得 1 枚，可用于结识与培养"), 96, 585, 525, 73, 24, Ink, Left);
    ui.T("来源    " + (item ? item->source : "过山、巡山、功课和集市"), 96, 663, 525, 77, 23, Gold, Left);
    ui.T(StockLine(offer, left), 89, 748, 542, 58, 24, left > 0 ? Green : Red);
    ui.B("收起", 147, 828, 426, 75, Closing(), Green, 31);
}

void Market::PurchaseReview() {
    const Hero& h = *session.h;
    const Rules::Offer& offer = Rules::Offers[offerIndex];
    // The price is for one bundle and the quantity is what one bundle holds. Three bundles of 2 at
    // 20 coins cost 60 and show as ×6.
    const int cost = offerBundles * offer.price;
    const std::string block = offer.Block(h, offerBundles);
    const std::string goods = offer.item() ? offer.item()->name : "三友信物各";
    const std::string stock = offer.daily > 0 ? fmt::format("今日余 {} / {} 份", offer.Left(h), offer.daily)
                                              : fmt::format("单次上限 {} 份", Rules::MarketBatch);

    MarketPaper(288, 978);
    ui.T("确认购买", 90, 310, 540, 65, 43, Ink, Mid, true);
    ui.Icon(offer.icon(), 101, 384, 112);
    ui.T(fmt::format("{} ×{}", goods, offerBundles * offer.quantity), 231, 383, 373, 61, 36, Ink, Left, true);
    ui.T(OfferHeld(offer), 231, 445, 389, 53, 24, Green, Left);
    ui.T(fmt::format("每份 {} 钱    ·    {}", offer.price, stock), 87, 504, 546, 49, 24, Gold);
    DrawStepper(offer);

    ui.Box(84, 672, 552, 146, Dark);
    ui.T(fmt::format("花费  {} 铜钱", cost), 99, 680, 522, 61, 33, Yellow);
    // The balance after buying is shown only when the purchase is allowed, since cost may
    // otherwise exceed the purse and give a negative figure.
    ui.T(block.empty() ? fmt::format("余额  {}   →   {}", h.coins, h.coins - cost)
                       : fmt::format("持有 {} 钱    ·    {}", h.coins, block),
         94, 746, 532, 60, 26, Cream);
    ui.B("取消", 83, 851, 252, 78, Closing(), Green, 30);
    DrawPurchaseButton(offer, !block.empty());
}

void Market::DrawStepper(const Rules::Offer& offer) {
    // The count is read at the tap, so each step starts from the present number. Going past either
    // end is refused with a message in ChangeBundles.
    const auto step = [this](int by) { return [this, by] { ChangeBundles(offerBundles + by); }; };
    ui.B("－", 206, 570, 90, 73, step(-1), offerBundles > 1 ? Green : MarketGrey, 35);
    ui.T(fmt::format("{} 份", offerBundles), 297, 571, 126, 72, 32, Ink);
    ui.B("＋", 424, 570, 90, 73, step(1), offerBundles < offer.Left(*session.h) ? Green : MarketGrey, 35);
}

// When the purchase cannot be made, the button leads to whatever would make it possible.
void Market::DrawPurchaseButton(const Rules::Offer& offer, bool blocked) {
    const auto button = [&](std::string_view label, int size, Action tap) {
        ui.B(label, 358, 851, 278, 78, std::move(tap), blocked ? Green : Red, size);
    };
    // The order of these cases matters: stock is tested before the count, and the count before the
    // purse, so each button removes the first obstacle found.
    if (!blocked) {
        // The last digit carries the offer and the tens carry the bundles beyond the first. Offer
        // 2 with three bundles gives 22, and a single bundle gives just the index. The index must
        // stay below 10.
        const int arg = offerIndex + 10 * (offerBundles - 1);
        button("确认购买", 30, [this, arg] { SubmitMarket(MarketView::Purchase, "buy", arg); });
    } else if (offer.Left(*session.h) == 0) {
        button("去工坊酿制", 28, Link("craft"));
    } else if (offerBundles > 1) {
        button("改为一份", 28, [this] { ChangeBundles(1); });
    } else if (session.h->coins < offer.price) {
        // The count is 1 by now, so the price of one bundle is the whole cost.
        button("做功课赚铜钱", 27, Link("quest"));
    } else {
        // Stock, count and coins are all in order here, so the player is sent to where the goods
        // are used.
        button("去使用", 29, Link(offer.item() ? offer.item()->destination : "pet"));
    }
}

}  // namespace jichuan
