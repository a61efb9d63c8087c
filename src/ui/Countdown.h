#pragma once

#include <cstdint>
#include <string>

namespace jichuan {

// What is left of the week that begins on day `week`: "4天11时59分". Rounded up, so it never reads zero too early.
std::string WeekCountdown(int week, int64_t now);

}  // namespace jichuan
