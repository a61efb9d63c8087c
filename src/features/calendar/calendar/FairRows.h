#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wire/CalendarViews.h"

// The calendar's list: the rows that the hero alone accounts for, which day a row belongs to, and the order of rows.
namespace jichuan {

struct Hero;

using FairRows = std::vector<CalendarRow>;

inline constexpr int kFairLastDay = 14;  // counted from today

// The station's rows, and after them those of the daily tasks, the canteen and the lamp trail.
FairRows FairList(FairRows station, const Hero& h, int64_t now);

bool OnFairDay(const CalendarRow& row, int date, int today);
// It ends by the end of that day, and is not done.
bool FairSoon(const CalendarRow& row, int date);
bool FairOpen(const CalendarRow& row, int64_t now);

// Rows with the same key are pinned together.
std::string Pin(const CalendarRow& row);

// Lower comes first.
int FairPriority(const CalendarRow& row, int date, bool pinned);
// The order of rows of equal priority.
bool FairEarlier(const CalendarRow& a, const CalendarRow& b);

}  // namespace jichuan
