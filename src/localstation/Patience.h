#pragma once

#include <chrono>
#include <cstdint>

namespace jichuan::localstation {

// A long poll held by its caller rather than by a thread. While an answer leaves it `waiting`, that answer is not yet
// news: the caller asks again with the same body and the same Patience when its bell rings or at `lookAgain`.
struct Patience {
    using Steady = std::chrono::steady_clock;

    Steady::time_point deadline{};  // set by the first ask
    Steady::time_point lookAgain{};
    bool waiting = false;
    int topic = 0;
    uint64_t heard = 0;  // how often the topic's bell had rung when it last looked
    // The answer is held until then, so that how long it took tells nothing.
    Steady::time_point notBefore{};
};

}  // namespace jichuan::localstation
