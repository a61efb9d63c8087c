// Which section and goal of the trail book are shown, when it is fetched, and what a tap on a goal does.
#include "features/journey/trailbook/Trailbook.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "engine/Engine.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Keeps the view state of the trail book for one sign-in and turns taps on goals into claims,
// hints or page changes. Drawing calls NoteBook, which records the day the book was written;
// TrailbookTick compares that day with today and fetches again when they differ. Rows are pointers
// into the book, while callbacks that run later hold copies of a goal.
constexpr int kRetrySeconds = 30;
// The pages a goal may lead to. BookDestination ignores a route missing from this list, and
// handles "home" before looking here.
constexpr std::array<std::string_view, 7> kRoutes{"growth", "map", "gear", "roam", "workshop", "pet", "craft"};

// By section.
constexpr std::array kRules{
    "每天零点开放下一项。可以先完成目标，开放后再领。前七日的奖励长期保留，每项只能领一次。",
    "累计到访和百胜从首次入册起计算。其他成就以角色进度为准。领奖时请留足行囊空间。",
    "离开满 7 天再次到访可开启回归礼，两次开启至少间隔 28 天。回归当日算第 1 天，第 8 天零点结束，逾期不补发。",
};

}  // namespace

// The pointer leads into session.net, so it is fetched anew for each use rather than stored.
const TrailbookView* Trailbook::Book() const {
    return session.net && session.net->hasTrailbook && session.net->trailbook ? &*session.net->trailbook : nullptr;
}

// A page left open past midnight fetches the new day's book.
void Trailbook::TrailbookTick() {
    if (session.page != "trailbook" || session.busy || engine.Paused() || shell.PromptOpen() || !Book()) return;
    if (session.Now() < state.bookRetryAt || state.bookRefreshDay == session.Today()) return;
    // Set before the call, so that an attempt which brings no new book is repeated after 30
    // seconds and not on every tick.
    state.bookRetryAt = session.Now() + kRetrySeconds;
    courier.Call({.op = "trailbook", .action = "show"});
}

void Trailbook::CheckOwner() {
    if (state.bookOwner != session.token) state = {.bookOwner = session.token};
}

void Trailbook::PresetSection(int section) {
    // The owner is checked before the section is set; otherwise NoteBook would find a new sign-in
    // later and wipe the preset.
    CheckOwner();
    state.bookTab = std::clamp<int>(section, kStart, kReturn);
    state.bookSelection = 0;
}

void Trailbook::NoteBook(const TrailbookView& book) {
    CheckOwner();
    // The day comes from the station's time, so a book from yesterday still counts as outdated. A
    // current one clears the wait, letting the first fetch after midnight go at once.
    state.bookRefreshDay = FairDate(session.net->now);
    if (state.bookRefreshDay == session.Today()) state.bookRetryAt = 0;
    // A section that was preset or tapped is kept; the opening one is chosen just once per state.
    if (state.bookTab == kUnchosen) state.bookTab = OpeningSection(book);
}

Trailbook::Rows Trailbook::RowsOf(const TrailbookView& book, int section) {
    Rows rows;
    for (const TrailGoal& goal : book.goals) {
        if (goal.kind == bookSections[section]) rows.push_back(&goal);
    }
    return rows;
}

bool Trailbook::AnyReady(const TrailbookView& book, int section) {
    return std::any_of(book.goals.begin(), book.goals.end(),
                       [section](const TrailGoal& goal) { return goal.ready && goal.kind == bookSections[section]; });
}

// The section that suits the day, unless the only things to claim are elsewhere.
int Trailbook::OpeningSection(const TrailbookView& book) {
    // Day 3 suits the first section and day 8 the second, but a running return period comes before
    // both.
    const int timely = book.active ? kReturn : book.day > 7 ? kLong : kStart;
    const auto ready = std::find_if(book.goals.begin(), book.goals.end(), [](const auto& goal) { return goal.ready; });
    if (AnyReady(book, timely) || ready == book.goals.end()) return timely;
    const auto section = std::find(bookSections.begin(), bookSections.end(), ready->kind);
    return section == bookSections.end() ? kStart : static_cast<int>(section - bookSections.begin());
}

// Tries the remembered goal, then the first ready one, then the first unclaimed. With rows
// claimed, unclaimed and ready, and no match, the result is 2. Empty rows also give 0, so callers
// must check for them before indexing.
int Trailbook::SelectedRow(const Rows& rows) const {
    const auto first = [&rows](auto test) { return std::find_if(rows.begin(), rows.end(), test); };
    auto row = first([this](const TrailGoal* goal) { return goal->id == state.bookSelection; });
    if (row == rows.end()) row = first([](const TrailGoal* goal) { return goal->ready; });
    if (row == rows.end()) row = first([](const TrailGoal* goal) { return !goal->claimed; });
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin());
}

void Trailbook::Select(int section, int goal) {
    state.bookTab = section;
    state.bookSelection = goal;
    shell.Draw();
}

void Trailbook::BookDetails(const TrailGoal& goal) {
    state.bookSelection = goal.id;
    // A goal of the return section is closed when there is no book or no period is running, and is
    // then offered no way forward.
    const bool closed = goal.kind == bookSections[kReturn] && !(Book() && Book()->active);
    const std::string status = goal.claimed                  ? "已领取"
                               : goal.ready                  ? "现在可以领取"
                               : closed                      ? "只在回归期内累计和领取"
                               : session.Now() < goal.unlock ? NoticeTime(goal.unlock) + " 开放领取"
                                                             : "还未达成";
    const std::string body = fmt::format("进度 {} / {}   ·   {}\n奖励   {}", goal.have, goal.need, status, goal.prize);
    if (goal.ready) return shell.Ask(goal.label, body, "领取", goal.icon, [this, goal] { ClaimTrail(goal); });
    if (goal.claimed || goal.route == "home" || closed) return shell.Tell(body);
    shell.Ask(goal.label, body, "前往", goal.icon, [this, goal] { BookDestination(goal); });
}

void Trailbook::ClaimTrail(const TrailGoal& goal) {
    const TrailbookView* book = Book();
    // The goal is a copy made at drawing time. One from return cycle 3 is not sent once the book
    // has moved on to cycle 4.
    if (!goal.ready || !book || (goal.kind == bookSections[kReturn] && goal.cycle != book->cycle)) return;
    state.bookSelection = goal.id;
    courier.Call({.op = "trailbook", .action = "claim", .arg = goal.cycle, .target = goal.id});
}

void Trailbook::BookDestination(const TrailGoal& goal) {
    state.bookSelection = goal.id;
    if (goal.route == "home") return shell.Tell("入册后每天首次到访记一天，不必连续。");
    if (std::find(kRoutes.begin(), kRoutes.end(), goal.route) != kRoutes.end()) shell.Go(goal.route);
}

void Trailbook::BookRules() {
    shell.Ask(bookTitles[state.bookTab], kRules[state.bookTab], "提灯指引", Art::Pages, Link("guide"));
}

}  // namespace jichuan
