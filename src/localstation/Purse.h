// Jade, and paying and charging goods.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// The `item` of goods that go to the purse instead of the bag.
inline constexpr char kJade[] = "jade";

struct Goods {
    std::string item;  // an id of Rules::Items, or kJade
    int count = 0;

    JICHUAN_RECORD(item, count)
};

int Jade(Context& context);
// The latest 40 changes, newest first; ids count up.
const std::vector<ShopEntry>& Ledger(Context& context);
// Adds or, when negative, takes jade, and writes a ledger row. Refuses when the purse is short or full.
void ChangeJade(Context& context, int amount, std::string_view note);

bool HasRoom(Context& context, const std::vector<Goods>& goods);
// Refuses unless there is room for all. `note` is for the ledger row of any jade. Lines of 0 are skipped.
void Give(Context& context, const std::vector<Goods>& goods, std::string_view note);
// Takes items from the bag, or refuses.
void Take(Context& context, std::string_view item, int count);

// "铜钱 ×60、灯玉 ×5"
std::string Describe(const std::vector<Goods>& goods);

}  // namespace jichuan::localstation
