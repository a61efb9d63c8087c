#pragma once

#include <string>
#include <string_view>

#include "features/growth/market/BatchSale.h"

namespace jichuan {

namespace Rules {
struct Item;
}

// What the hero carries: what each thing is for, where more of it comes from, and the ways to use or sell it.
class Bag : Context {
public:
    Bag(const Context& context, Market& market) : Context(context), market(market), sale(context, market) {}

    void PackPage();
    // Opens the bag on that item.
    void InspectSupply(std::string id);
    bool OnDewTab() const { return packTab == kElixirs; }
    void SignOut();

private:
    enum Tab { kAll, kRawGoods, kElixirs, kTreasures };

    static Tab PackGroup(std::string_view id);
    void PickPackTab(Tab tab);
    Action Selecting(std::string id);
    void UsePackItem(std::string target);
    void OpenChests(const Choice& option);
    void AskDrink();
    Choice DrinkOption() const;

    void DrawSmallCell(const Rules::Item& item, float x, float y);
    void DrawLargeCell(const Rules::Item& item, float x, float width);
    void PackDetail(const Rules::Item& item);
    void DrawSaleNote(const Rules::Item& item);
    void DrawButtons(const Rules::Item& item);
    void SourceButton(const std::string& id, float width);

    Market& market;
    BatchSale sale;
    Tab packTab = kAll;
    std::string packItem = "herbs";
};

}  // namespace jichuan
