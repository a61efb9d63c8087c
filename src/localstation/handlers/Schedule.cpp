/*
 * Builds the calendar's rows by splitting each entry into what holds today and what is still to
 * come. Recurring entries and settlements are turned into plain rows and handed to Add, which
 * alone decides on the split. The rows gather in the order of the calls.
 */
#include "localstation/handlers/Schedule.h"

#include <fmt/core.h>

namespace jichuan::localstation {

void Schedule::Add(CalendarRow row, std::string_view outlook) {
    const int64_t midnight = FairAt(context.day + 1);
    if (row.starts < midnight) rows.emplace_back(row).today = true;
    // An end of 0 means open-ended. An entry that lasts beyond midnight is listed twice, once for
    // today and once as future.
    if (row.ends != 0 && row.ends <= midnight) return;
    row.summary = outlook;
    row.ready = 0;
    row.done = false;
    row.future = true;
    rows.push_back(std::move(row));
}

void Schedule::AddRecurring(CalendarRow row, std::string_view outlook, int first, int days) {
    // `days` must be above 0 for the loop to end. On day 100, a weekly entry that began that day
    // gives periods from 100, 107 and 114.
    for (; first < context.day + kDays; first += days) {
        row.starts = FairAt(first);
        row.ends = FairAt(first + days);
        Add(row, outlook);
    }
}

void Schedule::AddSettlement(const CalendarRow& running, std::string title, int tab, int ready, int64_t ends) {
    if (ready == 0) return;
    Add({.kind = running.kind,
         .sub = "previous",
         .title = std::move(title),
         .summary = fmt::format("有 {} 份礼待领", ready),
         .detail = running.detail,
         .prize = running.prize,
         .tab = tab,
         .ready = ready,
         .ends = ends},
        "往期的礼还没领");
}

}  // namespace jichuan::localstation
