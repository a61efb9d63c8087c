/*
 * Formats the time left in a week as days, hours and minutes.
 */
#include "ui/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"

namespace jichuan {

std::string WeekCountdown(int week, int64_t now) {
    // With 1 second left, (1 + 59) / 60 gives 1 minute; a week already over gives 0.
    const int64_t minutes = std::max<int64_t>(0, (FairAt(int64_t{week} + 7) - now + 59) / 60);
    return fmt::format("{}天{}时{}分", minutes / 1440, minutes / 60 % 24, minutes % 60);
}

}  // namespace jichuan
