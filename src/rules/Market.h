#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Hero.h"
#include "rules/Tables.h"

// The mountain market: five standing offers and the batch sale of raw goods.
namespace jichuan::Rules {

// The most bundles in one purchase, and the stock shown for an offer without a daily limit.
inline constexpr int MarketBatch = 9;

struct Offer {
    std::string id;    // an item id, or "bonds" for a keepsake of each companion
    int quantity = 0;  // units in a bundle
    int price = 0;     // coins for a bundle
    int daily = 0;     // bundles a day, 0 for no limit

    const Item* item() const;  // null for "bonds"
    int icon() const;
    std::string title() const;

    int Left(const Hero& h) const;
    // Why so many bundles cannot be bought now, or empty.
    std::string Block(const Hero& h, int bundles) const;
};

struct SaleLine {
    std::string id;
    int price = 0;  // coins for a unit
    int digit = 0;  // the good's place value in the argument of a sale

    const Item* item() const;

    // The most units one sale may take; the last one always stays.
    int Limit(const Hero& h) const;
    int Count(int arg) const;
};

extern const std::array<Offer, 5> Offers;
extern const std::array<SaleLine, 3> SaleLines;

std::vector<Choice> MarketOptions(const Hero& h);
// Why the sale cannot be made, or empty; `pieces` and `coins` receive the units sold and the coins earned.
std::string SaleQuote(const Hero& h, int arg, int& pieces, int& coins);

// "buy" (offer + 10 * (bundles - 1)) and "sell" (one decimal digit for each of `SaleLines`).
std::string MarketAct(Hero& h, std::string_view action, int arg);

}  // namespace jichuan::Rules
