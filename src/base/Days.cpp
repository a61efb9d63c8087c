/*
 * Converts times to game-day numbers or to text by shifting them to UTC+8 and then working as if
 * in UTC.
 */
#include "base/Days.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace jichuan {

int FairDate(std::int64_t time) {
    using Limits = std::numeric_limits<int>;
    // Clamping keeps the day number within int, so the cast below cannot overflow.
    const std::int64_t held = std::clamp(time, FairAt(Limits::min()), FairAt(Limits::max()));
    return static_cast<int>((held + kGameZoneOffset) / kSecondsPerDay);
}

std::string FairTime(std::int64_t time, std::string_view pattern) {
    constexpr std::int64_t kFirstDay = -719162;  // 0001-01-01
    constexpr std::int64_t kEndDay = 2932897;    // 10000-01-01
    // The end day is exclusive, so the latest time shown is the last second of year 9999.
    const std::time_t shifted = std::clamp(time, FairAt(kFirstDay), FairAt(kEndDay) - 1) + kGameZoneOffset;
    std::tm wall{};
    gmtime_r(&shifted, &wall);

    constexpr std::string_view kLetters = "yMdHms";
    const int values[] = {wall.tm_year + 1900, wall.tm_mon + 1, wall.tm_mday, wall.tm_hour, wall.tm_min, wall.tm_sec};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::size_t letter = kLetters.find(run.front());
        // A run's length is its minimum width: in March, MM gives 03 and M gives 3. The values
        // must stand in the order of kLetters.
        text += letter == std::string_view::npos ? std::string(run) : fmt::format("{:0{}}", values[letter], run.size());
        pattern.remove_prefix(run.size());
    }
    return text;
}

}  // namespace jichuan
