/*
 * Keeps an account's jade and its ledger in a Purse record, apart from the hero's bag. Give sends
 * each line of goods to one or the other, and ChangeJade is where the balance and the ledger
 * change together.
 */
#include "localstation/Purse.h"

#include <fmt/core.h>

#include <map>

#include "localstation/Feature.h"

namespace jichuan::localstation {
namespace {

constexpr size_t kLedgerRows = 40;

struct Purse {
    static constexpr char kKind[] = "purse";
    int jade = 0;
    std::vector<ShopEntry> ledger;

    JICHUAN_RECORD(jade, ledger)
};

void FillPurse(Context& context) {
    // The reply's shop must already be there when this runs.
    Shop& shop = *context.reply.shop;
    shop.jade = Jade(context);
    shop.ledger = Ledger(context);
}

}  // namespace

int Jade(Context& context) {
    return context.Mine<Purse>().jade;
}

const std::vector<ShopEntry>& Ledger(Context& context) {
    return context.Mine<Purse>().ledger;
}

void ChangeJade(Context& context, int amount, std::string_view note) {
    if (amount == 0) return;
    Purse& purse = context.EditMine<Purse>();
    // Both limits are compared without adding first, so a huge amount cannot overflow. With 30
    // jade, -30 passes and -31 is refused.
    Rules::Ensure(amount >= -purse.jade, "灯玉不足");
    Rules::Ensure(amount <= Rules::InventoryCap - purse.jade, "灯玉已达上限");
    purse.jade += amount;
    // Numbered from the newest row rather than the row count, so ids keep rising after old rows
    // are dropped: 41 is followed by 42 though only 40 are kept.
    const int row = purse.ledger.empty() ? 1 : purse.ledger.front().id + 1;
    purse.ledger.insert(purse.ledger.begin(), {row, amount, purse.jade, context.now, std::string(note)});
    if (purse.ledger.size() > kLedgerRows) purse.ledger.pop_back();
}

bool HasRoom(Context& context, const std::vector<Goods>& goods) {
    std::map<std::string_view, int64_t> totals;
    for (const auto& [item, count] : goods) {
        const int held = item == kJade ? Jade(context) : Rules::Amount(context.hero, item);
        // Lines for the same item add up. With room for 10, two lines of 6 fail at the second,
        // where the total is 12.
        if (held + (totals[item] += count) > Rules::InventoryCap) return false;
    }
    return true;
}

void Give(Context& context, const std::vector<Goods>& goods, std::string_view note) {
    // Checks the whole list before granting anything, so a refusal leaves nothing half given.
    Rules::Ensure(HasRoom(context, goods), "行囊已满，请先腾出位置");
    for (const auto& [item, count] : goods) {
        if (item == kJade) {
            ChangeJade(context, count, note);
        } else if (count != 0) {
            Rules::Grant(context.hero, item, count);
        }
    }
}

void Take(Context& context, std::string_view item, int count) {
    const auto* row = Rules::Lookup(item);
    // A negative count would add items, so it is refused as bad input.
    CheckInput(row && count >= 0);
    const int held = row->Read(context.hero);
    Rules::Ensure(held >= count, row->name + "不足");
    row->Write(context.hero, held - count);
}

std::string Describe(const std::vector<Goods>& goods) {
    std::string text;
    for (const auto& [item, count] : goods) {
        if (count == 0) continue;
        text +=
            fmt::format("{}{} ×{}", text.empty() ? "" : "、", item == kJade ? "灯玉" : Rules::ItemName(item), count);
    }
    return text;
}

Feature PurseFeature() {
    return {.fullReply = FillPurse};
}

}  // namespace jichuan::localstation
