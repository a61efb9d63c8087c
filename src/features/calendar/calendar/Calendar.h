#pragma once

#include <optional>

#include "features/calendar/calendar/FairFrame.h"
#include "features/calendar/calendar/FairPins.h"

namespace jichuan {

// The mountain calendar: what is on during the next fifteen days, each row a door into its own page.
class Calendar : Context {
public:
    Calendar(const Context& context, FairFrame& frame) : Context(context), frame(frame), pins(context) {}

    void OpenFair();
    void CalendarPage();
    void FairTick();
    bool FairBack();
    // The game is held, or the player is leaving: no detail stays open and no jump goes on.
    void Interrupt();
    void SignOut();

    // A jump lasts from the tap on a row until its page has had its first reply, or has failed to get one.
    // Sets the row's page up, if that is the page being shown. The caller draws.
    void FairDestination();
    // That reply has been adopted. False when what the row was about is gone; the calendar is then shown again.
    bool SettleJump();
    void DropJump() { fairJump.reset(); }

    std::function<void(const CalendarRow&)> presetPage;

private:
    enum Filter { kAll, kReady, kSoon, kPinned, kFilters };  // on a later day, `kReady` lists what opens on it
    static constexpr int kPageRows = 4;

    bool OnToday() const { return fairDay == frame.ShownDay(); }
    bool Active(const CalendarRow& row) const { return OnToday() && FairOpen(row, session.Now()); }
    FairRows ReadRows();
    bool Passes(const CalendarRow& row) const;
    std::vector<const CalendarRow*> Listed(const FairRows& rows) const;
    void ShowDay(int day);
    void FairPickDay(int next);
    void FairMove(int offset, int total);
    Action Filtering(Filter filter);
    void GoFair(const CalendarRow& row);

    void DrawHeading();
    void DrawWeek(const FairRows& rows);
    void DrawDay(const FairRows& rows, int day, float x);
    void DrawFilters(const FairRows& rows);
    void DrawHint(int count, int pages);
    void DrawEmpty();
    void DrawFooter(int pages);
    void FairRow(const CalendarRow& row, float y);
    std::string RowState(const CalendarRow& row) const;
    void FairDetail(const CalendarRow& row);
    void DrawDetailButtons(const CalendarRow& row);

    FairFrame& frame;
    FairPins pins;
    int fairDay = 0;
    Filter fairTab = kAll;
    int fairPage = 0;
    std::optional<CalendarRow> fairFocus;  // its detail is open
    std::optional<CalendarRow> fairJump;
};

}  // namespace jichuan
