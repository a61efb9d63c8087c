// The trail book's banner, its sections and its goals, four to a page.
#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "features/journey/trailbook/Trailbook.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Draws the trail book from the station's latest copy, or a placeholder when there is none or it
// has no goals. TrailbookPage lets NoteBook settle the section, gathers that section's rows and
// passes them to DrawRows, which finds the selected goal and shows the page it falls on. BookRow
// then offers a claim, a way to the goal or a word on why neither applies.
constexpr int kPageRows = 4;
constexpr Color kClaimedRow{0.94409806f, 0.9327976f, 0.8671655f};
constexpr Color kReadyRow{0.9729608f, 0.9139741f, 0.81069493f};

struct Summary {
    int icon;
    const char* line;
};

// By section.
constexpr std::array<Summary, 3> kSummaries{{
    {Art::Lantern, "每天开启一个目标，过了当天仍能补领"},
    {Art::Pages, "过山、登塔、探访与收获都记在册中"},
    {Art::Goose, "离开满七天后回山，有机会开启七天回归礼"},
}};

}  // namespace

void Trailbook::TrailbookPage() {
    if (!Book() || Book()->goals.empty()) return DrawWithoutBook();
    const TrailbookView& book = *Book();
    // This must precede RowsOf: the section may still be kUnchosen, which is -1 and would index
    // before the start of the arrays.
    NoteBook(book);
    const Rows rows = RowsOf(book, state.bookTab);
    const int claimed = std::count_if(rows.begin(), rows.end(), [](const TrailGoal* goal) { return goal->claimed; });

    BookPanel(state.bookTab);
    DrawHeadline(book, claimed, rows.size());
    const Action rules = [this] { BookRules(); };
    ui.B("规则", 549, 191, 112, 57, rules, Dark, 26);
    DrawSections(book);
    if (rows.empty()) {
        ui.T("暂无可展示的目标", 46, 541, 625, 160, 34, Gold);
        ui.B("刷新", 225, 936, 270, 75, Link("trailbook"), Green, 30);
        return;
    }
    DrawRows(book, rows);
    ui.T(fmt::format("已领取 {} / {}    ·    全册可领 {} 项    ·    北京时间", claimed, rows.size(), book.pending), 46,
         1071, 628, 42, 21, Gold);
}

void Trailbook::DrawWithoutBook() {
    // Tells a station that has the feature but has sent no goals yet from one that lacks it. The
    // first gets a button to fetch again, the second a button home.
    const bool coming = session.net->hasTrailbook;
    BookPanel(kStart);
    ui.Stroke(ui.T("行旅册", 65, 217, 339, 106, 64, Ink, Left, true), Cream, 2);
    ui.T(coming ? "正在从驿站取回行旅册" : "请更新驿站至 1.5 或更新版本", 56, 392, 608, 82, 38, Ink, Mid, true);
    for (int section = 0; section < kSections; ++section) {
        const float y = 506 + 135.f * section;
        ui.Box(48, y, 624, 122, Pale, 15);
        ui.Icon(kSummaries[section].icon, 60, y + 8, 105);
        ui.T(bookTitles[section], 180, y + 6, 460, 55, 32, Ink, Left, true);
        ui.T(kSummaries[section].line, 180, y + 60, 463, 49, 22, Gold, Left);
    }
    ui.B(coming ? "重新获取" : "回山居", 58, 951, 605, 90, Link(coming ? "trailbook" : "home"), Green, 32);
}

void Trailbook::BookPanel(int section) {
    ui.Box(40, 174, 640, 192, Gold, 8);
    // The picture holds three strips, one per section, in reverse order. Section 0 starts at about
    // 0.673 and section 2 at 0.006; the height of 0.321 is a little under a third, which keeps the
    // neighbouring strip out.
    ui.Raw(ui.Paint("trailbook"), 43, 177, 634, 186, {0, (2 - section) / 3.f + 0.006f, 1, 0.321f});
}

void Trailbook::DrawHeadline(const TrailbookView& book, int claimed, int count) {
    const auto write = [this](std::string_view headline, std::string_view note) {
        ui.Box(51, 187, 359, 163, {0.12879412f, 0.21409412f, 0.19427058f, 0.9f}, 14);
        ui.T(fmt::format("行旅册    /    {}", bookTitles[state.bookTab]), 69, 191, 332, 44, 24, Yellow, Left);
        ui.T(headline, 68, 233, 323, 66, 40, Cream, Left, true);
        ui.T(note, 69, 297, 330, 46, 21, Pale, Left);
    };
    if (state.bookTab == kStart) return write(fmt::format("入册第 {} 天", book.day), "零点开启新目标，过期可补领");
    if (state.bookTab == kLong) return write(fmt::format("已收录 {} / {}", claimed, count), "到访与百胜自入册日起累计");
    if (book.active) return write("故人归山", "至 " + NoticeTime(book.ends) + " 结束");
    // With no return period running, returned separates a player who has had none from one whose
    // last has ended.
    write(book.returned == 0 ? "静候归客" : "上期已结束", "连续离开七天有机会开启");
}

void Trailbook::DrawSections(const TrailbookView& book) {
    for (int section = 0; section < kSections; ++section) {
        const float x = 42 + 215.f * section;
        // Goal 0 clears the former selection, so that SelectedRow can settle on a ready goal in
        // the new section.
        const Action open = [this, section] { Select(section, 0); };
        ui.B(bookTitles[section], x, 377, 205, 63, open, section == state.bookTab ? Red : Green, 29);
        if (!AnyReady(book, section)) continue;
        ui.Box(x + 186, 374, 21, 21, Cream, 11);
        ui.Box(x + 189, 377, 15, 15, Red, 8);
    }
}

// The page is wherever the selected goal is, so turning it means selecting another.
void Trailbook::DrawRows(const TrailbookView& book, const Rows& rows) {
    const int count = rows.size();
    const int selected = SelectedRow(rows);
    // SelectedRow may have fallen back to another goal. Storing its id keeps the same goal and
    // page on later draws, even after it is claimed. The rows must not be empty here.
    state.bookSelection = rows[selected]->id;
    // With nine rows and row 6 selected, this is page 1 of 3, showing rows 4 to 7.
    const int page = selected / kPageRows;
    const int pages = (count + kPageRows - 1) / kPageRows;
    for (int row = page * kPageRows; row < std::min(count, (page + 1) * kPageRows); ++row) {
        BookRow(*rows[row], 459 + 133.f * (row % kPageRows), row == selected, book);
    }

    if (pages > 1) {
        // Pages wrap around: from page 0 of 3, the back button passes 2 and selects row 8, the
        // first on the last page. Adding pages before subtracting keeps the number from going
        // negative. The inner function holds the goal's id, since the rows are gone when it runs.
        const auto turnTo = [&](int other) {
            return [this, goal = rows[other % pages * kPageRows]->id] { Select(state.bookTab, goal); };
        };
        ui.B("上页", 46, 1002, 146, 65, turnTo(page + pages - 1), Green, 27);
        ui.B("下页", 528, 1002, 146, 65, turnTo(page + 1), Green, 27);
    }
    ui.B(fmt::format("刷新   {} / {}", page + 1, pages), 258, 1002, 204, 65, Link("trailbook"), Gold, 27);
}

void Trailbook::BookRow(const TrailGoal& goal, float y, bool selected, const TrailbookView& book) {
    const Color ink = goal.claimed ? Green : Ink;
    const Color paper = goal.claimed ? kClaimedRow : goal.ready ? kReadyRow : Pale;
    if (selected) ui.Box(41, y - 3, 638, 126, Gold, 16);
    ui.Tap(ui.Box(44, y, 632, 120, paper, 13), [this, goal] { BookDetails(goal); });
    ui.Icon(goal.icon, 55, y + 10, 76);
    ui.T(state.bookTab == kStart ? fmt::format("第 {} 日", goal.day) : fmt::format("{} / {}", goal.have, goal.need), 48,
         y + 82, 93, 35, 20, Green);
    ui.T(goal.label, 148, y + 7, 355, 52, 29, ink, Left, true);
    ui.T(goal.prize, 148, y + 57, 351, 43, 22, Gold, Left);

    ui.Box(148, y + 102, 333, 7, {0.61475295f, 0.54330826f, 0.41701177f, 0.4f}, 3);
    // The first test prevents a division by zero, and without progress no bar is drawn. Three of
    // four gives a width of 249.75; progress past the need stops at the full 333.
    if (goal.need > 0 && goal.have > 0) {
        ui.Box(148, y + 102, 333 * Clamp01(static_cast<float>(goal.have) / goal.need), 7, Green, 3);
    }

    // A standing comes before ready, so a goal the book still marks as ready gets no claim button
    // once its period is over.
    if (const std::string_view standing = Standing(goal, book); !standing.empty()) {
        ui.T(standing, 505, y + 24, 158, 69, 28, ink, Mid, true);
    } else if (goal.ready) {
        const Action claim = [this, goal] { ClaimTrail(goal); };
        ui.B("领取", 506, y + 25, 155, 70, claim, Red, 30);
    } else {
        const Action go = [this, goal] { BookDestination(goal); };
        ui.B(goal.route == "home" ? "看说明" : "前往", 506, y + 25, 155, 70, go, Green, 28);
    }
}

std::string_view Trailbook::Standing(const TrailGoal& goal, const TrailbookView& book) const {
    if (goal.claimed) return "已领取";
    // On day 3, the goal of day 5 waits even if its target has been met.
    if (state.bookTab == kStart && goal.day > book.day) return "待开放";
    // The end time is checked against the clock as well, so the section closes on time even while
    // the book at hand still says active.
    const bool expired = state.bookTab == kReturn && (!book.active || session.Now() >= book.ends);
    if (!expired) return {};
    return book.returned == 0 ? "未开启" : "已结束";
}

}  // namespace jichuan
