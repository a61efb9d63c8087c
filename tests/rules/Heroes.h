#pragma once

#include <gmock/gmock.h>

#include "rules/Rules.h"

namespace jichuan::heroes {

// Noon of Wednesday, 7 January 2026, in the game's time zone.
inline constexpr int64_t kNoon = 1767758400;
inline constexpr int64_t kDay = 86400;

inline Hero Newcomer(int path = 0) {
    return Rules::New("阿栗", path, kNoon);
}

// Has passed `stage` stages and answered every volume behind it.
inline Hero Traveller(int stage, int level) {
    Hero h = Newcomer();
    h.stage = stage;
    h.level = level;
    for (int volume = 0; volume < stage / 6; ++volume) h.decisions[volume] = 1;
    return h;
}

inline std::string Do(Hero& h, std::string_view action, int arg = 0, int64_t now = kNoon) {
    return Rules::Act(h, action, arg, now);
}

// The hint that `attempt` is refused with.
template <class Attempt>
std::string HintOf(Attempt attempt) {
    try {
        attempt();
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return "(accepted)";
}

inline std::string Refused(Hero& h, std::string_view action, int arg = 0, int64_t now = kNoon) {
    return HintOf([&] { Do(h, action, arg, now); });
}

}  // namespace jichuan::heroes
