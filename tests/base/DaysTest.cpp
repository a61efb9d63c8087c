/*
 * Pins down the day count, whose days begin at 16:00 UTC, along with its text format and its
 * limits.
 */
#include "base/Days.h"

#include <gtest/gtest.h>

namespace jichuan {
namespace {

TEST(Days, TurnAtFourInTheAfternoonUtc) {
    EXPECT_EQ(FairAt(1), 16 * 3600);
    EXPECT_EQ(FairDate(FairAt(1) - 1), 0);
    EXPECT_EQ(FairDate(FairAt(1)), 1);
    // Day 0 is Thursday, 1 January 1970, so day 4 is a Monday, numbered 0, and day -4 a Sunday.
    EXPECT_EQ(Weekday(4), 0);
    EXPECT_EQ(Weekday(-4), 6);
}

TEST(Days, PrintWallClockText) {
    EXPECT_EQ(FairTime(FairAt(1), "M 月 d 日 HH:mm"), "1 月 2 日 00:00");
    EXPECT_EQ(FairTime(FairAt(19783) - 1, "yyyy-MM-dd HH:mm:ss"), "2024-02-29 23:59:59");
}

TEST(Days, AreSafeForAnyValue) {
    EXPECT_EQ(FairDate(INT64_MAX), INT32_MAX);
    EXPECT_EQ(FairTime(INT64_MAX, "yyyy-MM-dd"), "9999-12-31");
    EXPECT_EQ(FairTime(INT64_MIN, "yyyy-MM-dd"), "0001-01-01");
}

}  // namespace
}  // namespace jichuan
