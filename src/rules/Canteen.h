#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/RoadTables.h"
#include "rules/Tables.h"

// The roadside canteen: three guests a day, two dishes to choose from, and the neighbours' gifts for fame.
namespace jichuan::Rules {

struct StoveDish {
    int arg = 0;  // the ticket that serves this dish to this guest today, and to nobody else
    int icon = 0;
    int coins = 0;
    int fame = 0;
    std::string name;
    std::string item;  // what one serving uses up
};

struct StoveOrder {
    Diner guest;
    StoveDish greens;
    StoveDish nuts;
};

struct StoveGift {
    int need = 0;  // fame
    int icon = 0;
    int amount = 0;
    std::string title;
    std::string item;
    std::string message;

    std::string Reward() const;
};

bool CanteenOpen(const Hero& h);
int CanteenGuests(const Hero& h);
// The canteen's day, which never goes back.
int StoveDay(const Hero& h, int64_t now);
int CanteenServed(const Hero& h, int64_t now);

// The next guest; none before the canteen opens and after the day's last.
std::optional<StoveOrder> CanteenOrder(const Hero& h, int64_t now);
std::optional<StoveGift> CanteenGift(const Hero& h);
// True when the next gift can be taken.
bool CanteenReady(const Hero& h, int64_t now);

// "stoveServe" (a dish's ticket) and "stoveGift" (the gifts taken so far).
std::string CanteenAct(Hero& h, std::string_view action, int arg, int64_t now);

}  // namespace jichuan::Rules
