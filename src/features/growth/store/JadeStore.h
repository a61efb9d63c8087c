#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/growth/store/Basket.h"
#include "ui/Pager.h"

namespace jichuan {

enum class StoreTab { Packs, Benefits, Goods, Orders, Ledger, Baskets };

std::string StoreDate(int64_t seconds);  // "03-07 09:05"
std::string StoreYuan(int64_t cents);    // "6.5 元"

// The jade store. Every price, text and permission is the station's; top-ups are simulated and never charge anything.
class JadeStore : Feature {
public:
    JadeStore(const Feature& feature, Bag& bag);

    void Store();
    // The card of one item, which lies over the header and the bottom bar too.
    void DrawStoreInfo();
    bool StoreInfoOpen() const { return storeInfo.has_value(); }
    // Closes the topmost thing that is open on the page. False when there is none.
    bool StoreBack();
    void CloseSheets();
    void SignOut();

    // What the page shows when it is next drawn.
    void PresetOrders() { Preset(StoreTab::Orders); }
    void PresetBenefits() { Preset(StoreTab::Benefits); }
    void PresetBasket(int offer);

    Basket basket;
    std::function<void(int order)> OpenHelp;  // starts a help-desk letter about that order

private:
    struct Info {
        ShopItem item;
        int art = 0;
        int64_t rev = 0;
    };

    static bool IsOpen(const ShopOrder& order) { return order.state == "pending" || order.state == "paid"; }
    static bool PendingFirst(const Shop& shop) { return !shop.orders.empty() && IsOpen(shop.orders.front()); }

    void Preset(StoreTab tab);
    void Prepare(const Shop& shop);
    void StoreOpen(StoreTab tab);
    Action Opening(StoreTab tab);
    void Refresh();
    void StoreSelect(const ShopItem& item);
    Action Reviewing(int order);
    void StoreDo(std::string action, int product, int order);
    Action Sending(std::string action, int product, int order);

    void DrawClosed();
    void DrawHead(const Shop& shop);
    void DrawTab(StoreTab tab, float x, bool waiting);
    std::vector<Pager::Slot> StorePager(int count, int pageSize);
    void StoreFigure(std::string_view label, std::string_view value, float x, float y, float width);
    void StoreEmpty(int art, std::string_view title, std::string_view note);

    int StoreArt(int index) const;
    void DrawItems(const Shop& shop, const std::vector<ShopItem>& items);
    void DrawItemsNote(const Shop& shop);
    void DrawItem(const ShopItem& item, int art, float y, int height);
    void StoreConfirm(const ShopItem& item, const Shop& shop, int art);

    void StoreOrders(const Shop& shop);
    void DrawOpenOrder(const ShopOrder& order);
    void DrawOrderButtons(const ShopOrder& order);
    void DrawOrder(const ShopOrder& order, float y);
    void StoreRefund(const ShopOrder& order);
    void DrawLedger(const Shop& shop);

    std::string storeSession;  // the sign-in and the player for whom the page was set up
    int storeOwner = 0;
    StoreTab storeTab = StoreTab::Packs;
    Pager storePage;
    int storeCheck = 0;   // the item whose purchase is being confirmed, or 0
    int storeReview = 0;  // the order whose refund sheet is shown, or 0
    int64_t storeCheckRev = 0;
    std::optional<Info> storeInfo;
};

}  // namespace jichuan
