/*
 * Controls what the jade store shows and sends: the current tab, the open sheets and the requests
 * to the station. Changes of tab go through Preset, which closes the sheets and records the
 * sign-in and player, so that Prepare keeps the tab at the next drawing. The purchase and refund
 * sheets are tied to a revision and cleared when a request is sent.
 */
#include "features/growth/store/JadeStore.h"

#include <fmt/core.h>

#include <cstdlib>

#include "base/Days.h"

namespace jichuan {

std::string StoreDate(int64_t seconds) {
    return FairTime(seconds, "MM-dd HH:mm");
}

// 650 cents become 6.50 and then 6.5, while 600 become 6.00, then 6. and then 6. The sign is
// written separately because -50 / 100 is 0 and would lose it.
std::string StoreYuan(int64_t cents) {
    std::string figure = fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
    figure.erase(figure.find_last_not_of('0') + 1);
    if (figure.back() == '.') figure.pop_back();
    return figure + " 元";
}

JadeStore::JadeStore(const Feature& feature, Bag& bag)
    : Feature(feature), basket(feature, bag, Opening(StoreTab::Ledger)) {}

// Closes one layer per call, the item card first because it lies over everything else. The basket
// tab answers for itself.
bool JadeStore::StoreBack() {
    if (storeInfo) {
        storeInfo.reset();
    } else if (storeTab == StoreTab::Baskets) {
        return basket.BasketBack();
    } else if (storeCheck != 0 || storeReview != 0) {
        storeCheck = storeReview = 0;
    } else {
        return false;
    }
    shell.Draw();
    return true;
}

void JadeStore::CloseSheets() {
    storeCheck = storeReview = 0;
    storeInfo.reset();
    basket.ResetBasket();
}

void JadeStore::SignOut() {
    CloseSheets();
    storeSession.clear();
}

void JadeStore::Preset(StoreTab tab) {
    CloseSheets();
    storeSession = session.token;
    storeOwner = session.net->id;
    storeTab = tab;
    storePage.Rewind();
}

void JadeStore::PresetBasket(int offer) {
    Preset(StoreTab::Baskets);
    basket.ShowOffer(offer);
}

// The first visit of a sign-in opens on what most needs attention. A confirmation lasts as long as its revision.
void JadeStore::Prepare(const Shop& shop) {
    if (storeSession != session.token || storeOwner != session.net->id) {
        Preset(PendingFirst(shop) ? StoreTab::Orders : shop.baskets.empty() ? StoreTab::Packs : StoreTab::Baskets);
    }
    if (storeCheckRev != session.net->rev) storeCheck = storeReview = 0;
}

void JadeStore::StoreOpen(StoreTab tab) {
    Preset(tab);
    shell.Draw();
}

Action JadeStore::Opening(StoreTab tab) {
    return [this, tab] { StoreOpen(tab); };
}

void JadeStore::Refresh() {
    CloseSheets();
    courier.Send("sync");
}

// A purchase with jade only opens its confirmation here; other actions are sent at once. An order
// switches to the orders tab first, so the new order is in view when the reply arrives.
void JadeStore::StoreSelect(const ShopItem& item) {
    if (item.action == "buy") {
        storeCheck = item.id;
        storeCheckRev = session.net->rev;
        return shell.Draw();
    }
    if (item.action == "order") PresetOrders();
    StoreDo(item.action, item.id, 0);
}

Action JadeStore::Reviewing(int order) {
    return [this, order] {
        storeReview = order;
        storeCheckRev = session.net->rev;
        shell.Draw();
    };
}

// The station takes the product in arg and the order in target; callers pass 0 for the one that
// does not apply.
void JadeStore::StoreDo(std::string action, int product, int order) {
    storeCheck = storeReview = 0;
    courier.Call({.op = "store", .action = std::move(action), .arg = product, .target = order});
}

Action JadeStore::Sending(std::string action, int product, int order) {
    return [=, this] { StoreDo(action, product, order); };
}

}  // namespace jichuan
