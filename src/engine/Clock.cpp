/*
 * Derives its readings from `advanced`, to which a real clock adds the steady time since `origin`.
 * Calendar time follows the system until `utcAtOrigin` fixes a start, then runs with Stopwatch.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>

namespace jichuan {
namespace {

template <class Source>
double SecondsOf() {
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

}  // namespace

Clock::Clock(Mode mode) : mode(mode), origin(SecondsOf<std::chrono::steady_clock>()) {
    if (IsManual()) utcAtOrigin = std::floor(SecondsOf<std::chrono::system_clock>());
}

void Clock::Tick() {
    ++frame;
    time = Stopwatch();
    delta = static_cast<float>(time - lastTick);
    lastTick = time;
}

double Clock::Stopwatch() const {
    return advanced + (IsManual() ? 0 : SecondsOf<std::chrono::steady_clock>() - origin);
}

std::int64_t Clock::UtcSeconds() const {
    const double seconds = utcAtOrigin ? *utcAtOrigin + Stopwatch() : SecondsOf<std::chrono::system_clock>() + advanced;
    return static_cast<std::int64_t>(std::floor(seconds));
}

void Clock::Advance(double seconds) {
    advanced += seconds;
    // `lastTick` stays behind, so the next Tick counts these seconds in `delta`.
    time += seconds;
}

void Clock::SetUtcSeconds(std::int64_t seconds) {
    // Setting 1000 when Stopwatch reads 30 stores 970, so five seconds later UtcSeconds gives
    // 1005.
    utcAtOrigin = static_cast<double>(seconds) - Stopwatch();
}

}  // namespace jichuan
