// The calendar's page: the week strip, the filters, four rows at a time, and the detail of one row.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Days.h"
#include "features/calendar/calendar/Calendar.h"
#include "ui/Choose.h"
#include "ui/Names.h"
#include "ui/Swipes.h"

namespace jichuan {
namespace {

// Indexed by the value of Filter, so the labels must stay in the enum's order. The second one is
// replaced on later days, when there is nothing to collect yet.
constexpr std::array FairFilters{"日程", "可领", "临期", "已记"};
constexpr int kStripDays = 7;
constexpr char kMoment[] = "M/d HH:mm";

// clang-format off
constexpr std::pair<std::string_view, int> kIcons[] = {
    {"events",    Art::Event},
    {"relay",     Art::Lantern},
    {"league",    Art::Bell},
    {"lights",    Art::Lantern},
    {"basket",    Art::JadeShop},
    {"trailbook", Art::Pages},
    {"arena",     Art::Tower},
    {"kettle",    Art::Pill},
    {"feast",     Art::Pot},
    {"battle",    Art::Tower},
    {"trial",     Art::Tower},
    {"beyond",    Art::Lantern},
    {"store",     Art::Jade},
    {"festival",  Art::FestivalLamp},
    {"canteen",   Art::Pot},
};
// clang-format on

int FairIcon(std::string_view kind) {
    // A kind that is not in the table, such as the "quest" of the daily tasks, ends up with the
    // scroll.
    for (const auto& [key, icon] : kIcons) {
        if (key == kind) return icon;
    }
    return Art::Scroll;
}

std::string WeekdayName(int day) {
    return std::string("周") + FairDays[Weekday(day)];
}

// A start or an end of 0 means that the row has none. With an end alone, the long-open text stands
// in for the start time.
std::string Period(const CalendarRow& row) {
    const std::string start = row.starts != 0 ? FairTime(row.starts, kMoment) : "长期开放";
    if (row.ends != 0) return start + "   至   " + FairTime(row.ends, kMoment);
    return row.starts != 0 ? start + "   ·   长期" : start;
}

std::string Deadline(const CalendarRow& row, int day) {
    // The midnight that closes the shown day gets words of its own instead of a date. Daily rows
    // from FairList end there on the day they belong to.
    return row.ends == 0 ? "长期" : row.ends == FairAt(day + 1) ? "次日零点" : FairTime(row.ends, kMoment);
}

std::string Advice(const CalendarRow& row) {
    // The order matters: gifts still waiting are mentioned even on a row marked done, and the note
    // on paid rows comes up only when there is nothing to collect and the row is not done.
    if (row.ready > 0) return fmt::format("当前可领 {} 份", row.ready);
    if (row.done) return "今天已完成";
    return row.paid ? "仅查看权益，兑换前另行确认" : "点前往打开对应玩法";
}

}  // namespace

void Calendar::CalendarPage() {
    frame.FairHead("山中日历", false);
    const std::optional<CalendarView>& view = session.net->calendar;
    // A view of another day counts as missing, since what it calls ready or done belongs to that
    // day. A failure hides even a view that is present.
    if (frame.Failed() || !view || view->day != session.Today()) return frame.FairUnavailable(false);

    const FairRows rows = ReadRows();
    DrawHeading();
    // The detail is drawn from the copy kept in `fairFocus`, so the row need not be in the fresh
    // list. Returning here also leaves out the strip, the filters and the swipe.
    if (fairFocus) return FairDetail(*fairFocus);
    DrawWeek(rows);
    DrawFilters(rows);

    // These pointers lead into `rows`, which therefore has to outlive the drawing below. What a
    // tap needs later is copied.
    const std::vector<const CalendarRow*> listed = Listed(rows);
    const int count = std::ssize(listed);
    // Rounded up, and at least 1 so that an empty list still has a page: 9 rows give (9 + 3) / 4 =
    // 3 pages, the last with one row. The next line then corrects a page number left over from a
    // longer list.
    const int pages = std::max(1, (count + kPageRows - 1) / kPageRows);
    fairPage = std::min(fairPage, pages - 1);
    DrawHint(count, pages);
    if (listed.empty()) DrawEmpty();
    const int first = fairPage * kPageRows;
    for (int i = first; i < std::min(count, first + kPageRows); ++i) FairRow(*listed[i], 579 + 132.f * (i - first));
    DrawFooter(pages);

    FairSwipe(ui.Root(), [this, pages](int dx, int dy) {
        // The state is tested when the swipe happens, not while drawing, because a request or a
        // prompt may have started since. Sideways changes the day; otherwise a page is turned,
        // within the page count of this drawing.
        if (session.busy || shell.PromptOpen() || session.page != "calendar") return;
        dx != 0 ? FairPickDay(fairDay + dx) : FairMove(dy, pages);
    });
}

void Calendar::DrawHeading() {
    const int ahead = fairDay - frame.ShownDay();
    const char* when = ahead == 0 ? "今日" : ahead == 1 ? "明日" : "活动预告";
    ui.Stroke(ui.T(FairTime(FairAt(fairDay), "M 月 d 日"), 34, 136, 380, 84, 55, Ink, Left, true), Cream, 2.5f);
    ui.Stroke(ui.T(WeekdayName(fairDay) + "   ·   " + when, 38, 220, 360, 48, 28, Green, Left), Cream);
}

void Calendar::DrawWeek(const FairRows& rows) {
    const int earliest = frame.ShownDay();
    const int latest = earliest + kFairLastDay + 1 - kStripDays;
    // The chosen day sits in the middle where possible, and the strip stops at both ends of the
    // fifteen days. Counting from the shown day as 0, day 5 gives cells 2 to 8, day 1 gives 0 to
    // 6, and day 13 is clamped from 10 to 8, giving 8 to 14.
    const int first = std::clamp(fairDay - kStripDays / 2, earliest, latest);
    ui.B(
        "‹", 4, 330, 60, 84, [this] { FairPickDay(fairDay - kStripDays); }, first == earliest ? Gold : Green, 38);
    ui.B(
        "›", 656, 330, 60, 84, [this] { FairPickDay(fairDay + kStripDays); }, first == latest ? Gold : Green, 38);
    for (int cell = 0; cell < kStripDays; ++cell) DrawDay(rows, first + cell, 67 + 84.f * cell);
}

void Calendar::DrawDay(const FairRows& rows, int day, float x) {
    const bool today = day == frame.ShownDay();
    const bool chosen = day == fairDay;
    const std::string number = FairTime(FairAt(day), "dd");
    // Weekday 0 is marked in any case. Other days need a pinned row that is listed on them, so a
    // pinned event lasting three days marks three cells.
    const bool marked = Weekday(day) == 0 || std::any_of(rows.begin(), rows.end(), [&](const CalendarRow& row) {
                            return OnFairDay(row, day, frame.ShownDay()) && pins.Has(row);
                        });
    ui.Tap(ui.Box(x, 317, 81, 109, chosen ? Green : Rice), [this, day] { FairPickDay(day); });
    ui.T(today ? "今" : WeekdayName(day), x, 324, 81, 36, 22, chosen ? Pale : today ? Red : Gold);
    // The month is added for today and for the first of a month, where a bare number would not
    // show it.
    ui.T(today || number == "01" ? FairTime(FairAt(day), "M/d") : number, x + 2, 360, 77, 48, 32, chosen ? Cream : Ink);
    if (marked) ui.Box(x + 29, 412, 23, 4, chosen ? Yellow : Red, 2);
}

void Calendar::DrawFilters(const FairRows& rows) {
    int64_t ready = 0;
    for (const CalendarRow& row : rows) {
        // The whole chosen day is counted, whatever filter is on. One row may add several gifts.
        if (OnFairDay(row, fairDay, frame.ShownDay())) ready += row.ready;
    }
    for (const Filter filter : {kAll, kReady, kSoon, kPinned}) {
        const float x = 20 + 171.f * static_cast<int>(filter);
        const bool chosen = filter == fairTab;
        std::string name = FairFilters[filter];
        if (filter == kReady) name = OnToday() ? fmt::format("{} {}", name, ready) : "新开";
        ui.Tap(ui.Box(x, 442, 167, 74, chosen ? Pale : Rice), Filtering(filter));
        ui.T(name, x, 442, 167, 70, 31, chosen ? Red : Ink, Mid, true);
        if (chosen) ui.Box(x + 44, 508, 79, 4, Red, 2);
    }
}

void Calendar::DrawHint(int count, int pages) {
    const char* hint = fairTab == kSoon     ? "所选当日结束或重置"
                       : fairTab == kPinned ? "本机已记 · 点详情可取消"
                       : OnToday()          ? "点条目看详情 · 上滑翻页"
                                            : "未来活动以开放时为准";
    ui.T(hint, 28, 523, 420, 50, 23, Gold, Left);
    ui.T(fmt::format("{} 项    {} / {}", count, fairPage + 1, pages), 452, 523, 240, 50, 23, Gold, Right);
}

void Calendar::DrawEmpty() {
    const char* message = fairTab == kPinned               ? "还没有记下的日程"
                          : fairTab == kReady && OnToday() ? "今天暂时没有待领的礼"
                                                           : "当日没有这类日程";
    ui.Icon(Art::Scroll, 280, 650, 160);
    ui.T(message, 60, 830, 600, 76, 38, Green, Mid, true);
    ui.B("查看全部", 240, 930, 240, 80, Filtering(kAll), Green);
}

void Calendar::DrawFooter(int pages) {
    const float y = 1146 + ui.FooterShift();
    ui.B(
        "上一页", 20, y + 8, 176, 84, [this, pages] { FairMove(-1, pages); }, fairPage == 0 ? Gold : Green);
    ui.B(
        "下一页", 524, y + 8, 176, 84, [this, pages] { FairMove(1, pages); }, fairPage == pages - 1 ? Gold : Green);
    if (OnToday()) {
        ui.B("一键收礼", 212, y, 296, 100, Link("parcel"), Red, 36);
    } else {
        ui.B(
            "回到今天", 212, y, 296, 100, [this] { FairPickDay(frame.ShownDay()); }, Red, 36);
    }
}

void Calendar::FairRow(const CalendarRow& row, float y) {
    const bool pinned = pins.Has(row);
    // A finished row no longer leads to its page from the list; its button opens the detail, as
    // the rest of the row does.
    const bool leads = Active(row) && !row.done;
    // The optional holds a copy of the row, because the list it comes from is gone once the page
    // is drawn.
    const Action openDetail = Choose(shell, fairFocus, std::optional(row));
    ui.Tap(ui.Box(20, y, 680, 125, Rice), openDetail);
    ui.StoreLine(y + 127, 20, 680);
    if (pinned) ui.Box(20, y, 7, 125, Red, 0);
    ui.Icon(FairIcon(row.kind), 34, y + 18, 88);
    ui.T(row.title, 136, y + 12, 374, 56, 35, row.done ? Gold : Ink, Left, true);
    ui.T(row.summary, 136, y + 70, 350, 42, 24, row.done ? Gold : Green, Left);

    const std::string label = row.ready > 0 ? fmt::format("去领 {}", row.ready) : leads ? "前往" : RowState(row);
    ui.Tap(ui.Box(526, y + 16, 158, 55,
                  row.ready > 0 ? Red
                  : leads       ? Green
                                : Pale),
           leads ? Action([this, row] { GoFair(row); }) : openDetail);
    ui.T(label, 530, y + 16, 150, 55, 27, row.ready > 0 || leads ? Cream : Gold);
    ui.T((pinned ? "已记 · " : "") + Deadline(row, fairDay), 486, y + 78, 198, 36, 21,
         FairSoon(row, fairDay) ? Red : Gold, Right);
}

// What stands on the button of a row that leads nowhere just now.
std::string Calendar::RowState(const CalendarRow& row) const {
    // Being done comes first. A start within the shown day is given as a time, so a daily row of a
    // later day reads 00:00; a row that began on an earlier day goes on to the cases below.
    if (row.done) return "已完成";
    if (row.starts >= FairAt(fairDay)) return FairTime(row.starts, "HH:mm") + " 开";
    if (row.sub == "previous") return "上期";
    return row.paid ? "灯玉相关" : "查看详情";
}

void Calendar::FairDetail(const CalendarRow& row) {
    ui.Icon(FairIcon(row.kind), 36, 324, 116);
    ui.T(row.title, 170, 322, 520, 72, 46, Ink, Left, true);
    ui.T(row.summary, 170, 394, 520, 46, 27, Green, Left);

    ui.Sheet(20, 462, 680, 560);
    ui.T("北京时间", 56, 490, 608, 38, 23, Gold, Left);
    ui.T(Period(row), 56, 528, 608, 50, 29, Ink, Left);
    ui.StoreLine(592, 56, 608);
    ui.T(row.detail, 56, 608, 608, 160, 28, Ink, Align::UpperLeft);
    ui.StoreLine(776, 56, 608);
    ui.T(row.paid ? "灯玉与权益" : "奖励与去处", 56, 788, 608, 54, 33, Green, Left, true);
    ui.T(row.prize.empty() ? "奖励已收齐或在对应玩法内结算。" : row.prize, 56, 848, 608, 90, 27, Ink, Align::UpperLeft);
    // A row is active only if today is chosen and the present moment lies inside its period, so
    // one that opens later today also gets the preview text.
    ui.T(Active(row) ? Advice(row) : "排期预告 · 当前仅可查看", 56, 946, 608, 50, 27, Red, Left);
    DrawDetailButtons(row);
}

void Calendar::DrawDetailButtons(const CalendarRow& row) {
    const float y = 1146 + ui.FooterShift();
    ui.B(
        pins.Has(row) ? "取消标记" : "记下此项", 230, 1040, 260, 80, [this, row] { pins.RememberFair(row); }, Green);
    ui.B("回到日历", 40, y + 8, 240, 84, Back(), Green);
    // Unlike the button in the list, this one stays for a row that is done.
    if (Active(row)) {
        ui.B(
            row.ready > 0 ? "去领取" : "前往查看", 360, y, 320, 100, [this, row] { GoFair(row); }, Red, 36);
        return;
    }
    const auto backToToday = [this] {
        ShowDay(frame.ShownDay());
        shell.Draw();
    };
    ui.B("回到今天", 360, y, 320, 100, backToToday, Red, 36);
}

}  // namespace jichuan
