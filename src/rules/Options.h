#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Hero.h"

// Pages read these lists by position, and Act accepts only what they mark ready.
namespace jichuan::Rules {

// A recipe of the home stove; its position is the argument of "brew".
struct Brewing {
    const char* title;
    const char* detail;
    int herbs;
    int coins;
    int Hero::*product;
    int yield;
    const char* result;
};
extern const std::array<Brewing, 3> Brews;

// For "quest", "craft", "pet", "gear", "story", "home", "map", "fight", "shop", "stock", "manual", "relic", "spells".
std::vector<Choice> Options(const Hero& h, std::string_view page, int64_t now);
// Refine, roll, keep and discard for one piece of gear.
std::vector<Choice> TemperOptions(const Hero& h, int piece);

Choice Quest(const Hero& h, int id, std::string_view title, int value, int target, std::string_view reward);
// Pays an entry of the "quest" list.
std::string PayDaily(Hero& h, const Choice& chosen);

}  // namespace jichuan::Rules
