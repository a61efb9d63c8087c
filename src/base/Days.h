#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Game days are counted in fixed UTC+8, whatever the device's time zone. Times are seconds since 1970 UTC.
namespace jichuan {

inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr std::int64_t kGameZoneOffset = 8 * 3600;

// The number of the day that holds `time`.
int FairDate(std::int64_t time);

// The time at which `day` begins.
constexpr std::int64_t FairAt(std::int64_t day) {
    return day * kSecondsPerDay - kGameZoneOffset;
}

// 0 is Monday.
constexpr int Weekday(std::int64_t day) {
    return static_cast<int>((day % 7 + 10) % 7);
}

// Wall-clock text. The pattern's letters are yyyy, M, MM, d, dd, HH, mm and ss; all else is copied.
// Times outside the years 1 to 9999 show as the nearest one inside.
std::string FairTime(std::int64_t time, std::string_view pattern);

}  // namespace jichuan
