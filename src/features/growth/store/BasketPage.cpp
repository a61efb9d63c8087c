/*
 * Draws the basket tab from the shop data and the choice held in Basket. BasketPage picks one of
 * four views: the receipt, the notice that nothing can be offered, a warning about a malformed
 * offer, or the offer itself. The offer is drawn from top to bottom, and DrawTerms passes its open
 * or closed verdict on to DrawFoot. DrawTerms also sets the label and end time that BasketTick
 * works with between drawings.
 */
#include <fmt/core.h>

#include "base/Days.h"
#include "features/growth/store/Basket.h"
#include "rules/Core.h"
#include "ui/Choose.h"

namespace jichuan {

void Basket::BasketPage(const Shop& shop) {
    BasketHead();
    // A choice or receipt is valid for one revision only. This runs before anything reads them, so
    // new shop data never inherits an old slot.
    if (basketRev != session.net->rev) {
        basketRev = session.net->rev;
        basketReceipt.reset();
        basketSlot = 0;
    }
    // The receipt comes before the empty check, so it still shows when the exchange has used up
    // the last offer.
    if (basketReceipt) return BasketSlip(shop);
    if (shop.baskets.empty() || !basketProblem.empty()) return DrawNoOffers();

    const int index = ShownOffer(shop);
    const BasketOffer& offer = shop.baskets[index];
    // Everything below indexes three picks and dereferences their items, so a malformed offer must
    // not get past this point.
    if (!WellFormed(offer)) {
        ui.T("货单不全，请点上方刷新", 45, 744, 630, 70, 32, Red);
        return;
    }
    DrawTitle(shop.baskets, index);
    const bool open = DrawTerms(offer);
    for (int slot = 1; slot <= kPicks; ++slot) DrawPick(offer.picks[slot - 1], slot);
    DrawFoot(offer, shop.jade, open);
}

void Basket::BasketHead() {
    ui.Place(1, 45, 384, 630, 205);
    ui.T("四喜挑担", 232, 388, 256, 58, 46, Ink, Mid, true);
    ui.T("三篓山货挑一份", 257, 446, 206, 36, 24, Gold);
    ui.StoreLine(589, 45, 630);
}

// Serves two cases: a failed exchange, whose message stays until basketProblem is cleared, and a
// shop without offers, where the text depends on the station's version.
void Basket::DrawNoOffers() {
    const bool problem = !basketProblem.empty();
    const char* absence = session.VersionAtLeast({1, 8}) ? "今儿收摊了" : "请先将驿站升级至 1.8 版";
    ui.T(problem ? basketProblem : absence, 55, 670, 610, 78, 40, Ink, Mid, true);
    ui.T(problem ? "流水里能查到最近 40 笔灯玉收支。" : "想补些山货，也可以去集市用铜钱买。", 54, 777, 612, 80, 27,
         Gold);
    ui.B("看流水", 53, 950, 293, 88, openLedger, Green);
    ui.B(problem ? "刷新货担" : "逛集市", 373, 950, 293, 88, problem ? Refreshing() : Link("shop"));
}

void Basket::DrawTitle(const std::vector<BasketOffer>& offers, int index) {
    const int count = std::ssize(offers);
    if (count == 1) {
        ui.T(offers[index].title, 56, 597, 608, 70, 37, Ink, Mid, true);
        return;
    }
    const auto turn = [&](int by) {
        // Adding count keeps the index from going negative: with 3 offers, going back from index 0
        // gives (0 + 3 - 1) % 3 = 2. The id is captured rather than the index, so the button still
        // means the same offer if the list changes.
        return [this, id = offers[(index + count + by) % count].id] {
            ShowOffer(id);
            shell.Draw();
        };
    };
    ui.B("上一担", 44, 591, 103, 88, turn(-1), Green, 25);
    ui.B("下一担", 573, 591, 103, 88, turn(1), Green, 25);
    ui.T(fmt::format("{}/{}  {}", index + 1, count, offers[index].title), 153, 597, 414, 70, 37, Ink, Mid, true);
}

// Returns whether the offer is still open. The clock is read once, so that the whole drawing agrees on that.
bool Basket::DrawTerms(const BasketOffer& offer) {
    const int64_t now = session.Now();
    const bool open = now < offer.ends;
    ui.StoreLine(678, 45, 630);
    ui.T(fmt::format("每份 {} 灯玉", offer.price), 54, 680, 191, 49, 26, Ink, Left);
    ui.T(fmt::format("本期已换 {}/{}", offer.used, offer.limit), 254, 680, 205, 49, 24, Gold);
    if (open) {
        // ShowCountdown subtracts from basketEnd, so the end is set before the first text is
        // written.
        basketEnd = offer.ends;
        basketClock = ui.T("", 464, 680, 200, 49, 24, Ink, Right);
        ShowCountdown(now);
    } else {
        ui.T("已收摊", 469, 680, 195, 49, 25, Gold, Right);
    }
    ui.StoreLine(730, 45, 630);
    return open;
}

void Basket::DrawPick(const BasketPick& pick, int slot) {
    const Rules::Item& item = *Rules::Lookup(pick.item);
    // Slots count from 1, so the three columns start at 45, 259 and 473. Each is 202 wide, which
    // leaves a gap of 12 for the dividing line.
    const float x = 45 + 214 * (slot - 1);
    const bool chosen = slot == basketSlot;
    ui.Tap(ui.Box(x, 738, 202, 189, chosen ? Rice : kClear, 3), Choose(shell, basketSlot, slot));
    if (slot > 1) ui.Box(x - 7, 750, 1.6f, 162, Rule, 0);
    ui.Icon(item.icon, x + 54, 745, 93);
    if (chosen) {
        ui.StoreSeal("已选", x + 140, 744, 60, 36, true);
        ui.Box(x + 24, 924, 154, 3, Red, 0);
    } else {
        ui.Box(x + 161, 748, 25, 25, Rule, 2);
        ui.Box(x + 163, 750, 21, 21, Rice, 2);
    }
    ui.T(fmt::format("{} ×{}", item.name, pick.count), x + 5, 837, 192, 45, 28, Ink);
    ui.T(fmt::format("持有 {}", item.Read(*session.h)), x + 4, 882, 194, 38, 24, Gold);
}

void Basket::DrawFoot(const BasketOffer& offer, int jade, bool open) {
    // Slot 0 means nothing is chosen and gives a null pick, which the rest of this method tests
    // for. Other slots are in range because BasketPage has already checked the offer.
    const BasketPick* pick = basketSlot > 0 ? &offer.picks[basketSlot - 1] : nullptr;
    const Rules::Item* item = pick ? Rules::Lookup(pick->item) : nullptr;
    const bool noRoom = pick && !Rules::CanGrant(*session.h, pick->item, pick->count);

    std::string advice = item ? item->name + "   ·   " + item->use : "点一篓看用途，每次只带走选中的一份";
    // A lack of room replaces the item's use as advice, and a closed offer replaces both.
    if (noRoom) advice = "行囊装不下，请先整理";
    ui.T(open ? advice : "收摊了，刷新看看别的货担吧", 51, 930, 618, 43, 24, Ink);
    const std::string gate = offer.stage >= 1 ? fmt::format("  ·  过第 {} 关开放", offer.stage) : "";
    ui.T(fmt::format("北京时间 {} 收摊{}", FairTime(offer.ends, "MM-dd HH:mm:ss"), gate), 49, 971, 622, 35, 24, Gold);
    ui.B(pick ? "看来源" : "看行囊", 45, 1012, 232, 88, pick ? Inspecting(pick->item) : Link("bag"), Green, 29);

    if (!open) {
        ui.B("刷新货担", 293, 1012, 382, 88, Refreshing(), Green);
    } else if (pick && !noRoom && offer.reason.empty()) {
        const auto confirm = [this, offer, jade] { BasketConfirm(offer, jade); };
        ui.B(fmt::format("核对  ·  {} 灯玉", offer.price), 293, 1012, 382, 88, confirm, Red, 31);
    } else {
        ui.StoreLine(1015, 304, 360);
        ui.T(!offer.reason.empty() ? offer.reason : noRoom ? "行囊已满" : "请先挑一份", 301, 1019, 366, 74, 27, Gold);
        ui.StoreLine(1096, 304, 360);
    }
}

void Basket::BasketSlip(const Shop& shop) {
    // The receipt carries its own copy of pick, cost and title, so it can be drawn even if the
    // offer has left the shop. Holding and balance are read live and so include the exchange.
    const auto& [pick, basketCost, basketTitle] = *basketReceipt;
    const Rules::Item& item = *Rules::Lookup(pick.item);
    const auto dismiss = [this] { BasketBack(); };
    ui.T("山货已入囊", 54, 607, 612, 74, 46, Ink, Mid, true);
    ui.T(basketTitle, 56, 681, 608, 48, 26, Gold);
    ui.StoreLine(745, 67, 586);
    ui.Icon(item.icon, 83, 762, 134);
    ui.T(fmt::format("{}  +{}", item.name, pick.count), 244, 757, 390, 76, 38, Ink, Left);
    ui.T(fmt::format("现有 {} 份", item.Read(*session.h)), 246, 837, 388, 53, 27, Green, Left);
    ui.StoreLine(912, 67, 586);
    ui.T(fmt::format("花去 {} 灯玉    ·    余 {} 灯玉", basketCost, shop.jade), 51, 929, 618, 58, 28, Gold);
    ui.B("回到摊前", 47, 1008, 303, 88, dismiss, Green);
    ui.B("查看行囊", 370, 1008, 303, 88, Inspecting(pick.item));
}

}  // namespace jichuan
