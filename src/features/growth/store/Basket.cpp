/*
 * Keeps the state of the basket offers: which offer and slot are chosen, the countdown, the
 * confirmation, and what a finished or failed exchange leaves behind. BasketConfirm sends the
 * chosen slot to the station; the outcome comes back through BasketFailure, or through
 * BasketDelivered and then ShowReceipt. They share basketSlot, basketReceipt and basketProblem,
 * from which BasketPage decides what to draw.
 */
#include "features/growth/store/Basket.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Table.h"
#include "features/growth/market/Bag.h"
#include "rules/Core.h"

namespace jichuan {
namespace {

bool IsExchange(const Request& request) {
    return request.action == "basket";
}

// -1 when there is none.
int IndexOf(const std::vector<BasketOffer>& offers, int id) {
    const auto found = std::find_if(offers.begin(), offers.end(), [id](const auto& offer) { return offer.id == id; });
    return found == offers.end() ? -1 : found - offers.begin();
}

}  // namespace

// Drawing and confirming dereference Rules::Lookup for these picks without a check, so an offer
// with an unknown item or a wrong number of picks has to be stopped here.
bool Basket::WellFormed(const BasketOffer& offer) {
    const auto known = [](const BasketPick& pick) { return Rules::Lookup(pick.item) != nullptr; };
    return offer.picks.size() == kPicks && std::all_of(offer.picks.begin(), offer.picks.end(), known);
}

void Basket::ShowOffer(int id) {
    basketId = id;
    basketSlot = 0;
}

// Falls back on the first offer.
int Basket::ShownOffer(const Shop& shop) {
    const int index = IndexOf(shop.baskets, basketId);
    // front() needs a non-empty list, which BasketPage makes sure of before it calls.
    if (index < 0) ShowOffer(shop.baskets.front().id);
    return std::max(index, 0);
}

void Basket::ResetBasket() {
    ShowOffer(0);
    basketClock = nullptr;
    basketProblem.clear();
    basketReceipt.reset();
}

bool Basket::BasketBack() {
    if (basketSlot == 0 && !basketReceipt) return false;
    basketSlot = 0;
    basketReceipt.reset();
    shell.Draw();
    return true;
}

Action Basket::Refreshing() {
    return [this] { courier.Send("sync"); };
}

Action Basket::Inspecting(std::string item) {
    return [this, item = std::move(item)] { bag.InspectSupply(item); };
}

void Basket::BasketTick() {
    if (!basketClock) return;
    const int64_t now = session.Now();
    if (now == basketClockAt) return;
    if (now < basketEnd) return ShowCountdown(now);
    // The offer has just ended: the choice is dropped, and the redraw lets DrawTerms and DrawFoot
    // switch to their closed state.
    basketSlot = 0;
    shell.Draw();
}

// With 3725 seconds left the label reads 01:02:05; with 90000 it reads 1 day and 90000 / 3600 % 24
// = 1 hour.
void Basket::ShowCountdown(int64_t now) {
    basketClockAt = now;
    const int64_t left = basketEnd - now;
    basketClock->SetText(left < kSecondsPerDay
                             ? fmt::format("余 {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60)
                             : fmt::format("余 {} 天 {} 时", left / kSecondsPerDay, left / 3600 % 24));
}

void Basket::BasketConfirm(const BasketOffer& offer, int jade) {
    const int slot = basketSlot;
    if (!HasIndex(offer.picks, slot - 1)) return;
    const BasketPick& pick = offer.picks[slot - 1];
    const Rules::Item& item = *Rules::Lookup(pick.item);
    const int64_t held = item.Read(*session.h);
    const std::string body = fmt::format("{}  ·  {} ×{}\n行囊  {}  →  {}\n消耗 {} 灯玉，余 {} 灯玉\n换完本期还剩 {} 次",
                                         offer.title, item.name, pick.count, held, held + pick.count, offer.price,
                                         int64_t{jade} - offer.price, int64_t{offer.limit} - offer.used - 1);

    // The dialog can stay open while the stock changes, so offer, slot and revision are captured
    // by value and compared with the live state on acceptance.
    shell.Ask("带走这份山货？", body, "确认兑换", item.icon, [this, offer, slot, rev = session.net->rev] {
        const bool unchanged =
            session.net->rev == rev && session.Now() < offer.ends && basketSlot == slot && basketId == offer.id;
        if (!unchanged) return shell.Tell("货单有变化，请刷新后重新核对");
        courier.Call({.op = "store", .action = "basket", .path = offer.price, .arg = offer.id, .target = slot});
    });
}

void Basket::BasketFailure(const Request& request, const Reply* reply) {
    if (!IsExchange(request)) return;
    basketSlot = 0;
    if (reply && reply->code == Code::kStale) return;
    // A null reply leaves the outcome unknown, so the text sends the player to the ledger instead
    // of calling it a failure.
    basketProblem = reply ? "货担有变化，请刷新后再选" : "兑换结果待核对，请刷新后查看流水";
}

void Basket::BasketDelivered(const Request& request, const Reply& reply) {
    if (!IsExchange(request)) return;
    basketSlot = 0;
    const Reply& shown = *session.net;
    if (!shown.shop || reply.id != shown.id) return;
    const BasketOffer offer = At(shown.shop->baskets, IndexOf(shown.shop->baskets, request.arg));
    if (!WellFormed(offer) || !HasIndex(offer.picks, request.target - 1)) return;
    basketReceipt = {offer.picks[request.target - 1], offer.price, offer.title};
    // BasketPage drops a receipt whose revision is not the session's, so this one takes the
    // revision of the reply about to be adopted.
    basketRev = reply.rev;
}

bool Basket::ShowReceipt(const Request& request) {
    if (!IsExchange(request) || !basketReceipt) return false;
    shell.Draw();
    sound.Tone(Sound::kChime);
    return true;
}

}  // namespace jichuan
