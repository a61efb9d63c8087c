/*
 * Keeps track of the bag's selected tab and item, and guards the spending of chests and dew.
 * PackGroup sorts item ids into tabs, and both InspectSupply and PickPackTab use it to keep the
 * selection inside the open tab. Opening a lot of chests or drinking dew goes through a question
 * first, and the shell carries out the action once the player agrees.
 */
#include "features/growth/market/Bag.h"

#include <fmt/core.h>

#include <algorithm>

#include "features/growth/market/Market.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "rules/Options.h"
#include "ui/Choose.h"

namespace jichuan {

Bag::Tab Bag::PackGroup(std::string_view id) {
    if (id == "coins") return kAll;
    if (id == "herbs" || id == "ore" || id == "food") return kRawGoods;
    // A new id lands among the treasures unless it is named here.
    return id == "pills" || id == "dew" ? kElixirs : kTreasures;
}

void Bag::InspectSupply(std::string id) {
    market.ResetMarket();
    // The group has to be read before the id is moved away.
    packTab = PackGroup(id);
    packItem = std::move(id);
    shell.Go("bag");
}

// Some destinations are tabs of the cultivation page, which the hub knows how to open.
void Bag::UsePackItem(std::string target) {
    shell.HubOpen(std::move(target));
}

void Bag::SignOut() {
    packTab = kAll;
    packItem = "herbs";
}

void Bag::PickPackTab(Tab tab) {
    packTab = tab;
    const auto inTab = [tab](const std::string& id) { return PackGroup(id) == tab; };
    // A selection that belongs to the new tab stays. Otherwise the tab's first item is taken, so
    // each tab needs at least one entry in ItemIds.
    if (tab != kAll && !inTab(packItem)) packItem = *std::find_if(Rules::ItemIds.begin(), Rules::ItemIds.end(), inTab);
    shell.Draw();
}

Action Bag::Selecting(std::string id) {
    return Choose(shell, packItem, std::move(id));
}

void Bag::OpenChests(const Choice& option) {
    if (!option.ready) return shell.Tell(option.detail);
    const auto open = [this, option] { shell.Act(option.action, option.arg); };
    if (option.arg == 1) return open();
    shell.Ask("开启五匣？", "消耗 5 只山灵匣，必得 10 张功法残页，再抽取 5 份宝物。", "开启", Art::Chest, open);
}

Choice Bag::DrinkOption() const {
    constexpr int kDrinkEntry = 3;
    return Rules::Options(*session.h, "home", session.Now())[kDrinkEntry];
}

void Bag::AskDrink() {
    const Hero& h = *session.h;
    // An empty supply is tested first, so the player learns where dew comes from even when the
    // lamp is full.
    if (h.dew == 0) {
        return shell.Ask("灵露从哪里来？", "在工坊用 6 份草药和 25 铜钱酿制，也可在集市购买。", "去工坊", Art::Dew,
                         Link("craft"));
    }
    if (!DrinkOption().ready) return shell.Tell("四季灯已圆满");
    shell.Ask("饮用灵露？", fmt::format("消耗 1 瓶灵露，增加 {} 修为。现有 {} 瓶。", Rules::Need(h), h.dew), "饮用",
              Art::Dew, [this] { shell.Act("drink", 0); });
}

}  // namespace jichuan
