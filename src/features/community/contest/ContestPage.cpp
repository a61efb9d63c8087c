/*
 * Draws the pieces that contest pages share, at fixed places in a column from x 43 to 677. The
 * deriving page supplies texts, actions and heights, and little is remembered here beyond the
 * sign-in that BindOwner compares against, which tells the page when its view state belongs to
 * someone else.
 */
#include "features/community/contest/ContestPage.h"

#include "base/Days.h"
#include "ui/Choose.h"
#include "ui/LoginLink.h"

namespace jichuan {
namespace {

constexpr float kTabsTop = 314;

constexpr float TabLeft(int tab) {
    // Tab 0 starts at 43 and tab 4 at 559; with a width of 118 the last ends at 677, the column's
    // right edge.
    return 43 + 129.f * tab;
}

}  // namespace

std::string ContestTime(int64_t time) {
    return FairTime(time, "MM-dd HH:mm");
}

std::string ContestDay(int day) {
    return FairTime(FairAt(day), "yyyy-MM-dd");
}

bool ContestPage::BindOwner() {
    // Needs a signed-in session. SignOut empties the stored token, so the next sign-in with a
    // token counts as new even for the same account.
    if (boundToken == session.token && boundOwner == session.net->id) return false;
    boundToken = session.token;
    boundOwner = session.net->id;
    return true;
}

void ContestPage::DrawTitle(int art, std::string_view title, Action refresh) {
    ui.Icon(art, 46, 176, 70);
    ui.T(title, 128, 170, 220, 82, 46, Ink, Left, true);
    ui.B("刷新", 566, 182, 111, 60, std::move(refresh), Green, 25);
}

void ContestPage::DrawTabs(const std::array<const char*, 5>& labels, int shown, const std::function<void(int)>& open) {
    for (int tab = 0; tab < std::ssize(labels); ++tab) {
        // Each button keeps its own copy of `open`, because the caller's function may be gone when
        // the tap comes.
        const Action tap = [open, tab] { open(tab); };
        ui.B(labels[tab], TabLeft(tab), kTabsTop, 118, 61, tap, tab == shown ? Red : Green, 27);
    }
    ui.StoreLine(kTabsTop + 69);
}

void ContestPage::DrawTabDot(int tab) {
    // The dot is 18 wide, so an offset of 100 sets it flush with the right end of the 118-wide
    // tab.
    ui.Box(TabLeft(tab) + 100, kTabsTop, 18, 18, Yellow, 9);
}

void ContestPage::DrawStyles(const Names& names, int& chosen, std::string_view triangle) {
    for (int style = 0; style < std::ssize(names); ++style) {
        const Action choose = Choose(shell, chosen, style);
        ui.B(names[style], 45 + 214 * style, 452, 201, 61, choose, style == chosen ? Red : Green, 28);
    }
    ui.T(triangle, 43, 515, 634, 40, 22, Gold);
}

void ContestPage::DrawStripe(int index, float y, float height) {
    ui.Box(43, y, 634, height, index % 2 == 0 ? Pale : Cream);
}

void ContestPage::DrawRank(int rank, float y, float height) {
    // The first three ranks stand out in red.
    ui.T(std::to_string(rank), 52, y, 76, height, 40, rank < 4 ? Red : Ink, Mid, true);
}

void ContestPage::DrawFightRow(const FightRow& fight, int index, float y) {
    DrawStripe(index, y, 104);
    ui.T(fight.won ? "胜" : "负", 52, y, 76, 104, 46, fight.won ? Red : Gold, Mid, true);
    ui.T(fight.who, 136, y + 8, 410, 48, 28, fight.ink, Left);
    ui.T(fight.detail, 136, y + 56, 420, 40, 22, Green, Left);
    // The button is 62 high and starts 21 down, which centres it in the row of 104.
    ui.B("复盘", 558, y + 21, 108, 62, fight.review, Green, 26);
}

void ContestPage::DrawInvitation(std::string_view text, std::string_view button, Action tap) {
    ui.Icon(Art::Book, 275, 520, 170);
    ui.T(text, 50, 715, 620, 70, 29, Ink);
    DrawStamp(button, 830, std::move(tap));
}

void ContestPage::DrawStamp(std::string_view label, float y, Action tap) {
    ui.B(label, 160, y, 400, 88, std::move(tap));
}

void ContestPage::DrawAbsence(const Absence& texts) {
    ui.Icon(texts.art, 270, 330, 180);
    ui.T(texts.title, 60, 530, 600, 90, 52, Ink, Mid, true);
    ui.T(texts.motto, 60, 635, 600, 56, 27, Green);
    // With a sign-in, the station lacks the contest and the way on is home; without one, the
    // player is sent to log in.
    ui.T(session.net ? texts.closed : texts.signedOut, 60, 705, 600, 56, 26, Gold);
    DrawStamp(session.net ? "回山舍" : "去登录", 830, session.net ? Link("home") : LoginLink(shell));
}

}  // namespace jichuan
