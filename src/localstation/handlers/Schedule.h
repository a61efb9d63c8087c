#pragma once

#include <string_view>
#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// Collects the calendar's rows. Progress and rewards hold only today, so on later days a row shows its `outlook` in
// place of its summary.
class Schedule {
public:
    static constexpr int kDays = 15;

    explicit Schedule(Context& context) : context(context) {}

    void Add(CalendarRow row, std::string_view outlook);
    // Something that starts afresh every `days` days. The running period began on day `first`.
    void AddRecurring(CalendarRow row, std::string_view outlook, int first, int days);
    void AddWeekly(const CalendarRow& row, std::string_view outlook) { AddRecurring(row, outlook, context.week, 7); }
    // What is still to be claimed of the periods before that of `running`, if anything.
    void AddSettlement(const CalendarRow& running, std::string title, int tab, int ready, int64_t ends);

    int64_t WeekEnds() const { return FairAt(context.week + 7); }

    Context& context;
    std::vector<CalendarRow> rows;
};

}  // namespace jichuan::localstation
