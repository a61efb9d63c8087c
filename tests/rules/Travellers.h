#pragma once

#include "base/Days.h"
#include "rules/Heroes.h"

// For the features that follow the calendar and spend goods: a known week, and a hero with a full bag.
namespace jichuan::Rules {

using heroes::HintOf;

// Noon on the Monday of an autumn week.
inline constexpr int kWeek = 20451;
inline constexpr int64_t kMonday = FairAt(kWeek) + 12 * 3600;

inline constexpr int64_t DaysLater(int days) {
    return kMonday + days * kSecondsPerDay;
}

// A hero who has passed so many stages, answered the volumes among them and wants for nothing.
inline Hero Traveller(int stage) {
    Hero h = heroes::Traveller(stage, std::max(1, stage));
    h.last = kMonday;
    h.day = kWeek;
    h.coins = h.herbs = h.ore = h.food = 1000;
    return h;
}

// The hint with which an action is refused. Apart from the passing of time, it must leave the hero as it was.
inline std::string Refused(Hero h, std::string_view action, int arg, int64_t now = kMonday) {
    Hero before = h;
    const std::string hint = heroes::Refused(h, action, arg, now);
    Tick(before, now);
    Tick(h, now);
    EXPECT_TRUE(h == before) << action << " changed the hero: " << hint;
    return hint;
}

}  // namespace jichuan::Rules
