/*
 * Formats times for display in two layouts; NoticeTime first clamps its time to 0..kLatestTime.
 */
#include "station/Times.h"

#include <algorithm>

#include "base/Days.h"

namespace jichuan {

std::string NoticeTime(int64_t time) {
    return FairTime(std::clamp<int64_t>(time, 0, kLatestTime), "MM/dd HH:mm");
}

std::string SlipTime(int64_t time) {
    return FairTime(time, "MM/dd  HH:mm");
}

}  // namespace jichuan
