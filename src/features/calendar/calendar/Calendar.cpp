// Which day and rows the calendar shows, when it is fetched again, and the jump from a row to its page.
#include "features/calendar/calendar/Calendar.h"

#include <algorithm>
#include <array>

#include "base/Days.h"

namespace jichuan {
namespace {

// The kinds of row that lead somewhere.
constexpr std::array<std::string_view, 15> kKinds{"quest",  "events",    "relay", "league",   "lights",
                                                  "basket", "trailbook", "arena", "kettle",   "feast",
                                                  "trial",  "beyond",    "store", "festival", "canteen"};

// A row's kind doubles as the name of its page, except that a basket is shown in the store.
std::string TargetOf(const CalendarRow& row) {
    return row.kind == "basket" ? "store" : row.kind;
}

template <class Entries>
bool HasId(const Entries& entries, int id) {
    return std::any_of(entries.begin(), entries.end(), [id](const auto& entry) { return entry.id == id; });
}

// Only events and baskets are looked up in the reply, and a reply without their section counts as
// no longer offering them. Other kinds pass unchecked.
bool StillOffered(const CalendarRow& row, const Reply& reply) {
    if (row.kind == "events") return reply.events && HasId(reply.events->list, row.id);
    if (row.kind == "basket") return reply.shop && HasId(reply.shop->baskets, row.id);
    return true;
}

}  // namespace

// Coming back from a row's page, and refreshing, keep the place.
void Calendar::OpenFair() {
    if (!session.returning && session.page != "calendar") {
        ShowDay(session.Today());
        pins.Load();
    }
    fairFocus.reset();
    frame.Opening(1);
}

void Calendar::FairTick() {
    if (!frame.RefreshDue()) return;
    // OpenFair keeps the chosen day when the page is already the calendar, so a change of date has
    // to be handled here.
    if (frame.ShownDay() != session.Today()) ShowDay(session.Today());
    shell.Go("calendar");
}

// True means that closing the focused row used up the back press.
bool Calendar::FairBack() {
    if (!fairFocus) return false;
    fairFocus.reset();
    shell.Draw();
    return true;
}

void Calendar::Interrupt() {
    fairFocus.reset();
    fairJump.reset();
}

void Calendar::SignOut() {
    Interrupt();
    pins.Forget();
}

// The rows of all fifteen days. They are good until the first of them opens or closes.
FairRows Calendar::ReadRows() {
    FairRows rows = FairList(session.net->calendar->rows, *session.h, session.Now());
    frame.ShowToday();
    // The limits come from ShownDay, so ShowToday runs first. A chosen day that has slipped into
    // the past moves up: with 101 shown, 100 becomes 101.
    fairDay = std::clamp(fairDay, frame.ShownDay(), frame.ShownDay() + kFairLastDay);
    pins.Prune(rows);
    for (const CalendarRow& row : rows) {
        for (const int64_t moment : {row.starts, row.ends}) {
            // Moments already past are skipped. At 100, a row running from 50 to 200 contributes
            // only 200.
            if (moment > session.net->now) frame.ExpireAt(moment);
        }
    }
    return rows;
}

bool Calendar::Passes(const CalendarRow& row) const {
    // On today this filter asks whether the row has something ready. On a later day it lists the
    // rows that start no earlier than that day.
    if (fairTab == kReady) return OnToday() ? row.ready > 0 : row.starts >= FairAt(fairDay);
    if (fairTab == kSoon) return FairSoon(row, fairDay);
    return fairTab == kAll || pins.Has(row);
}

// The pointers lead into `rows`, so the list must not outlive it.
std::vector<const CalendarRow*> Calendar::Listed(const FairRows& rows) const {
    std::vector<const CalendarRow*> listed;
    for (const CalendarRow& row : rows) {
        if (OnFairDay(row, fairDay, frame.ShownDay()) && Passes(row)) listed.push_back(&row);
    }
    std::stable_sort(listed.begin(), listed.end(), [this](const CalendarRow* a, const CalendarRow* b) {
        // The lower priority number comes first, and FairEarlier settles ties. Rows still equal
        // keep their incoming order.
        const int order = FairPriority(*a, fairDay, pins.Has(*a)) - FairPriority(*b, fairDay, pins.Has(*b));
        return order != 0 ? order < 0 : FairEarlier(*a, *b);
    });
    return listed;
}

void Calendar::ShowDay(int day) {
    fairDay = day;
    fairTab = kAll;
    fairPage = 0;
    fairFocus.reset();
}

void Calendar::FairPickDay(int next) {
    next = std::clamp(next, frame.ShownDay(), frame.ShownDay() + kFairLastDay);
    if (next == fairDay) return;
    const Filter kept = fairTab == kReady ? kAll : fairTab;  // its meaning depends on the day
    // ShowDay resets the filter to kAll, which is why it is saved before and put back after.
    ShowDay(next);
    fairTab = kept;
    shell.Draw();
}

void Calendar::FairMove(int offset, int total) {
    // `total` must be at least 1, or the limits would cross. On page 2 of 3 pages counted from 0,
    // moving by 1 stays on 2 and draws nothing.
    const int next = std::clamp(fairPage + offset, 0, total - 1);
    if (next == fairPage) return;
    fairPage = next;
    shell.Draw();
}

Action Calendar::Filtering(Filter filter) {
    return [this, filter] {
        fairTab = filter;
        fairPage = 0;
        shell.Draw();
    };
}

void Calendar::GoFair(const CalendarRow& row) {
    // The row may have closed, or the date changed, since the page was drawn, so both are checked
    // again at the tap.
    if (fairDay != session.Today() || !FairOpen(row, session.Now())) {
        shell.Go("calendar");
        return shell.Tell("日程已变化，请再确认");
    }
    if (std::find(kKinds.begin(), kKinds.end(), row.kind) == kKinds.end()) return shell.Tell("请刷新本服日历");
    fairFocus.reset();
    // Set before Go, because FairDestination needs it once the target page is current.
    fairJump = row;
    shell.Go(TargetOf(row));
    // While the session is busy the jump stays pending, and SettleJump finishes it or calls it
    // off.
    if (!session.busy) DropJump();
}

void Calendar::FairDestination() {
    if (fairJump && session.page == TargetOf(*fairJump)) presetPage(*fairJump);
}

// True when no jump is pending or its target is still offered. False means the player has been
// sent back and told why.
bool Calendar::SettleJump() {
    if (!fairJump) return true;
    const bool offered = StillOffered(*fairJump, *session.net);
    // The preset reads the pending row, so it must come before DropJump.
    if (offered) FairDestination();
    DropJump();
    if (!offered) {
        shell.ReturnPage();
        shell.Tell("活动已变化，请重新查看日历");
    }
    return offered;
}

}  // namespace jichuan
