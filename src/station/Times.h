#pragma once

#include <cstdint>
#include <string>

namespace jichuan {

// The last second of the year 9999 in the game's time zone.
inline constexpr int64_t kLatestTime = 253402271999;

// Both accept any time that a station may send.
std::string NoticeTime(int64_t time);  // "03/08 09:05"
std::string SlipTime(int64_t time);    // "03/08  09:05"

}  // namespace jichuan
