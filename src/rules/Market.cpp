/*
 * Sells bundles to the hero for coins and buys raw goods back in one batch. MarketAct decodes a
 * single integer for either trade. Buy and Sell first ask Offer::Block or SaleQuote for a reason
 * to refuse, and change the hero only when there is none. MarketOptions uses the same Block, so a
 * listed offer and its purchase obey the same limits.
 */
#include "rules/Market.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/Shared.h"

namespace jichuan::Rules {

// clang-format off
const std::array<Offer, 5> Offers = {{
    {"herbs", 6, 35, 0},
    {"ore",   4, 55, 0},
    {"food",  5, 45, 0},
    {"bonds", 1, 80, 0},
    {"dew",   1, 50, 3},
}};

// An argument of 123 sells 3 herbs, 2 ore and 1 food: 6 pieces for 3 * 1 + 2 * 3 + 1 * 2 = 11
// coins.
const std::array<SaleLine, 3> SaleLines = {{
    {"herbs", 1, 1},
    {"ore",   3, 10},
    {"food",  2, 100},
}};
// clang-format on

namespace {

constexpr int kKeepsakeIcon = 13;
constexpr int kMostSold = 9;  // of each good, as it has one digit of the argument

bool IsKeepsakes(const Offer& offer) {
    return offer.id == "bonds";
}

// A keepsake bundle goes to every companion at once, so one full companion blocks the whole
// purchase.
std::string RoomBlock(const Hero& h, const Offer& offer, int units) {
    if (!IsKeepsakes(offer)) return CanGrant(h, offer.id, units) ? "" : ItemName(offer.id) + "放不下了，请先使用";
    for (size_t pet = 0; pet < Pets.size(); ++pet) {
        if (InventoryCap - units < h.bonds[pet]) return Pets[pet] + "的信物放不下了";
    }
    return "";
}

std::string OfferDetail(const Hero& h, const Offer& offer) {
    std::string detail = fmt::format("{}钱", offer.price);
    if (offer.daily > 0) {
        const int left = offer.Left(h);
        detail += left > 0 ? fmt::format(" · 今日余 {}/{}", left, offer.daily) : " · 已售罄";
    }
    if (IsKeepsakes(offer)) detail += " · 每位伙伴各1枚";
    return detail;
}

std::string Sell(Hero& h, int arg) {
    int pieces = 0;
    int coins = 0;
    // The quote fills `pieces` and `coins` and checks that the coins fit, so it must come before
    // any goods are spent.
    EnsureClear(SaleQuote(h, arg, pieces, coins));
    for (const SaleLine& line : SaleLines) Spend(h, line.id, line.Count(arg));
    Grant(h, "coins", coins);
    return fmt::format("卖出 {} 件山货，铜钱 +{} · 现有 {}", pieces, coins, h.coins);
}

std::string Buy(Hero& h, const Offer& offer, int bundles) {
    EnsureClear(offer.Block(h, bundles));
    const int cost = bundles * offer.price;
    const int units = bundles * offer.quantity;
    h.coins -= cost;
    // `purchases` is one counter for the whole table. It works because a single offer has a daily
    // limit; a second one would share its count.
    if (offer.daily > 0) h.purchases += bundles;
    if (IsKeepsakes(offer)) {
        Gift(h, units);
    } else {
        Grant(h, offer.id, units);
    }
    const std::string name = IsKeepsakes(offer) ? "三友信物各" : ItemName(offer.id);
    return fmt::format("{} +{} · 花费 {} 钱，余 {}", name, units, cost, h.coins);
}

}  // namespace

const Item* Offer::item() const {
    return Lookup(id);
}

int Offer::icon() const {
    return item() ? item()->icon : kKeepsakeIcon;
}

std::string Offer::title() const {
    if (IsKeepsakes(*this)) return "三友信物";
    if (id == "dew") return "今日灵露";
    return fmt::format("{} ×{}", ItemName(id), quantity);
}

int Offer::Left(const Hero& h) const {
    // An unlimited offer reports 9, the largest purchase allowed, so the stock checks in Block
    // never stop it.
    return daily > 0 ? std::max(0, daily - h.purchases) : MarketBatch;
}

std::string Offer::Block(const Hero& h, int bundles) const {
    if (h.fighting) return "请先结束这场比试";
    // This bound comes before the multiplications below, which keeps units and cost small.
    if (bundles < 1 || bundles > MarketBatch) return fmt::format("每次可买 1 至 {} 份", MarketBatch);
    // Dew is the only offer that can run out.
    const int left = Left(h);
    if (left == 0) return "今日灵露已售罄，零时补货";
    if (left < bundles) return fmt::format("今日灵露只剩 {} 份", left);
    if (std::string full = RoomBlock(h, *this, bundles * quantity); !full.empty()) return full;
    if (h.coins < bundles * price) return fmt::format("还差 {} 铜钱", bundles * price - h.coins);
    return "";
}

const Item* SaleLine::item() const {
    return Lookup(id);
}

int SaleLine::Limit(const Hero& h) const {
    // Owning 5 allows 4, owning 40 allows 9, and owning none gives 0 rather than -1.
    return std::clamp(Amount(h, id) - 1, 0, kMostSold);
}

int SaleLine::Count(int arg) const {
    return arg / digit % 10;
}

std::vector<Choice> MarketOptions(const Hero& h) {
    std::vector<Choice> options;
    for (int index = 0; index < std::ssize(Offers); ++index) {
        const Offer& offer = Offers[index];
        // The bare index is also the argument for buying one bundle, the amount checked here.
        options.push_back({"buy", index, offer.title(), OfferDetail(h, offer), offer.Block(h, 1).empty()});
    }
    return options;
}

std::string SaleQuote(const Hero& h, int arg, int& pieces, int& coins) {
    pieces = coins = 0;
    if (h.fighting) return "请先结束这场比试";
    if (arg == 0) return "尚未选中可售山货";
    if (arg < 1 || arg > 999) return "出售数量有误";
    for (const SaleLine& line : SaleLines) {
        const int count = line.Count(arg);
        // A count of 0 passes even for a good the hero lacks. The loop stops at the first
        // shortage, so the totals are then incomplete.
        if (count > line.Limit(h)) return ItemName(line.id) + "不足，需至少保留 1 件";
        pieces += count;
        coins += count * line.price;
    }
    return CanGrant(h, "coins", coins) ? "" : "铜钱放不下了，请减少出售数量";
}

std::string MarketAct(Hero& h, std::string_view action, int arg) {
    if (action == "sell") return Sell(h, arg);
    Ensure(action == "buy" && arg >= 0 && HasIndex(Offers, arg % 10), "没有这件商品");
    // An argument of 23 means offer 3 and 23 / 10 + 1 = 3 bundles. Block turns down bundle counts
    // above 9.
    return Buy(h, Offers[arg % 10], arg / 10 + 1);
}

}  // namespace jichuan::Rules
