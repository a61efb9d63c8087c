// The soup run's header, its wait panel, its rules and its weekly boards.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "features/calendar/kitchen/KitchenLook.h"
#include "features/calendar/kitchen/SoupRun.h"
#include "rules/Kettle.h"
#include "station/Times.h"
#include "ui/Choose.h"
#include "ui/FeastIcon.h"

namespace jichuan {
namespace {

// This is also the start of the second page, which DrawLeaders reaches by switching kettleFirst
// between 0 and 6.
constexpr int kLeadersAPage = 6;
constexpr int kRankSlot = 3;  // the gift that goes by rank, not by points

// clang-format off
constexpr std::pair<const char*, const char*> kRuleTexts[] = {
    {"一锅汤走六站",     "所有人从 24 点气血、2 点灯气出发，灯气上限 6 点。第三、六站各有一团雾，要在六回合内驱散。"},
    {"三味齐，借火省气", "走岔路时选一味。姜增强借火，荷增强护锅，盐增强摇铃。集齐三味后，借火只耗 2 气。重击时护锅还能反击。"},
    {"怎样多得分",       "过一站得 100 分。近路、换柴和提前散雾有加分。送到后再加 40 分，每点剩余气血和灯气各加 2 分。"},
    {"每周结榜",         "北京零点每天补至两程。取出发日最高结算分，按周累加。周一零点换汤单，未完进度清空。同分并列。"},
};
// clang-format on

}  // namespace

void SoupRun::KettlePage() {
    // The pick is taken out before the early returns below. If a wait panel or another tab is
    // drawn first, the flourish is dropped and can't turn up late on some later draw.
    const std::optional<Pick> picked = std::exchange(pick, std::nullopt);
    const std::optional<KettleView>& view = session.net->kettle;
    // The backdrop starts one margin above the page and is two margins taller, so it also covers
    // the strips above and below the 1280 units.
    ui.Box(0, -ui.Margin(), 720, 1280 + 2 * ui.Margin(), {0.978f, 0.955f, 0.911f, 0.93f}, 0);
    DrawHeader();

    // The rules come first because they need no reply. Without a usable day in the view they
    // describe today's theme.
    if (kettleTab == Tab::Help) return KettleHelp(view && view->day >= 0 ? view->day : session.Today());
    if (!session.HasKettle()) return KettleWait("请先将驿站更新到 1.9 版", false);
    if (!view) return KettleWait("正在取今天的汤单，未取到时请点重试。", true);
    // An expired view is caught before it is examined, so the player reads that the day has
    // changed and not that the data is incomplete.
    if (KettleExpired()) return KettleWait("汤单已换日，请重新取一份。", true);
    if (!Usable(*view)) return KettleWait(view->reason.empty() ? "未取到完整的夜行账册" : view->reason, true);
    // From here on Usable has held, which is what allows the weeks to be dereferenced.
    if (kettleTab == Tab::Run) return DrawRun(*view, picked);
    KettleRanking(*view, kettleTab == Tab::ThisWeek ? *view->current : *view->previous);
}

void SoupRun::DrawHeader() {
    ui.B("返回", 18, 15, 112, 75, Back(), Green, 30);
    ui.T("百味长夜", 144, 3, 290, 98, 54, Ink, Left, true);
    const bool help = kettleTab == Tab::Help;
    // The middle button depends on the tab: from the run and the rules it leads to the board, with
    // a dot while gifts are pending, and on a board it refreshes. The header is drawn before the
    // view is checked, so it tests for a missing one itself.
    if (help || kettleTab == Tab::Run) {
        ui.B("周榜", 458, 15, 118, 75, SwitchTo(Tab::ThisWeek), Green, 30);
        if (session.net->kettle && session.net->kettle->pending > 0) ui.Box(555, 22, 14, 14, Red, 7);
    } else {
        ui.B("刷新", 458, 15, 118, 75, Refresh(), Green, 30);
    }
    ui.B(help ? "收起" : "玩法", 586, 15, 118, 75, SwitchTo(help ? kettleReturnTab : Tab::Help), Gold, 30);
    ui.StoreLine(102, 24, 672);
}

void SoupRun::KettleWait(std::string_view reason, bool retry) {
    ui.Season(0, 0, 112, 720, 440, true);
    ui.Actor(Figure::Ali, 360, 526, 270);
    ui.T("四喜灶", 60, 590, 600, 100, 62, Ink, Mid, true);
    ui.T(reason, 50, 700, 620, 130, 29, Gold);
    // The retry is left out for a station without this feature, since KettleRefresh would return
    // without asking.
    if (retry) ui.B("重试", 170, 880, 380, 104, Refresh(), Red, 38);
    ui.B("回山居", 220, 1010, 280, 88, Link("home"), Green, 32);
}

void SoupRun::KettleHelp(int day) {
    ui.Season(Kettle::Season(day), 0, 112, 720, 216, true);
    ui.InkDab(70, 130, 580, 180, Rice.WithAlpha(0.86f));
    ui.T(Kettle::Theme(day), 40, 146, 640, 92, 60, Ink, Mid, true);
    ui.T(Kettle::Twist(day), 40, 236, 640, 52, 27, Ink);
    for (int i = 0; i < std::ssize(kRuleTexts); ++i)
        KettleRule(344 + 175.f * i, kRuleTexts[i].first, kRuleTexts[i].second);
    ui.T("周榜前 3 名得 4 份" + Rules::ItemName("polish") +
             "，第 4 至 12 名得 3 份，其余上榜山友得 2 份。请在下一周内领完回礼。",
         42, 1042, 636, 92, 24, Gold, Left);
    ui.B("知道了", 170, 1148, 380, 104, SwitchTo(kettleReturnTab), Red, 38);
}

void SoupRun::KettleRule(float y, std::string_view title, std::string_view detail) {
    ui.Box(42, y + 12, 6, 32, Red, 2);
    ui.T(title, 62, y, 616, 56, 35, Ink, Left, true);
    ui.T(detail, 62, y + 62, 616, 100, 24, Ink, Align::UpperLeft);
    ui.StoreLine(y + 164, 42, 636);
}

void SoupRun::KettleRanking(const KettleView& view, const KettleWeek& week) {
    // The two weeks and successive replies differ in length. If the second page was open and the
    // list now has five leaders, 6 >= 5 takes the board back to its start.
    if (kettleFirst >= std::ssize(week.leaders)) kettleFirst = 0;
    DrawWeekTabs(view);
    // A week is named by its first day, so six days later is its last. Widening before the
    // addition keeps it from overflowing an int.
    ui.T(KettleDate(week.week) + " 至 " + KettleDate(int64_t{week.week} + 6), 330, 120, 358, 60, 25, Gold, Right);
    ui.T(fmt::format("我的 {} 分    ·    {}    ·    已记 {} 天", week.points, KettleRank(week), week.days), 32, 196,
         656, 58, 28, Ink);
    DrawLeaders(week);
    DrawGifts(view, week);
    ui.B("领奖说明", 60, 1176, 270, 84, SwitchTo(Tab::Help), Green, 31);
    ui.B("回到送汤", 390, 1176, 270, 84, SwitchTo(Tab::Run), Green, 31);
}

void SoupRun::DrawWeekTabs(const KettleView& view) {
    for (const Tab tab : {Tab::ThisWeek, Tab::LastWeek}) {
        const bool last = tab == Tab::LastWeek;
        const float x = last ? 172 : 28;
        ui.QuietLink(last ? "上周" : "本周", x, 114, 132, 72, SwitchTo(tab), 35);
        if (tab == kettleTab) ui.Box(x + 24, 182, 84, 5, Red, 2);
        if (AnyReady((last ? view.previous : view.current)->gifts)) ui.Box(x + 104, 120, 16, 16, Red, 8);
    }
}

void SoupRun::DrawLeaders(const KettleWeek& week) {
    ui.T("名次", 36, 262, 84, 44, 23, Gold);
    ui.T("山友", 136, 262, 200, 44, 23, Gold, Left);
    ui.T("记分天数", 430, 262, 124, 44, 23, Gold);
    ui.T("周积分", 560, 262, 116, 44, 23, Gold, Right);

    const int count = std::ssize(week.leaders);
    for (int i = kettleFirst; i < std::min(count, kettleFirst + kLeadersAPage); ++i) {
        const KettlePeer& peer = week.leaders[i];
        // Rows are placed from the top of the page: with kettleFirst at 6, leader 7 is drawn at
        // 368. The sixth row closes at 667, above the totals at 674.
        const float y = 308 + 60.f * (i - kettleFirst);
        const bool own = peer.id == session.net->id;
        if (own) ui.Box(32, y + 2, 656, 56, kHearthGlow, 4);
        // The rank comes from the data and not from the row, because equal scores share one.
        ui.T(std::to_string(peer.rank), 36, y, 84, 58, 29, peer.rank >= 1 && peer.rank <= 3 ? Red : Gold);
        ui.T(peer.name, 136, y, 296, 58, 26, own ? Red : Ink, Left);
        ui.T(fmt::format("{} 天", peer.days), 436, y, 112, 58, 25, Gold);
        ui.T(std::to_string(peer.points), 552, y, 124, 58, 28, Ink, Right);
        ui.StoreLine(y + 59, 32, 656);
    }
    if (count == 0) ui.T("这周还没人走完夜路。", 60, 420, 600, 120, 31, Gold);

    ui.T(fmt::format("共 {} 人    ·    同分并列", week.total), 40, 674, 440, 60, 23, Gold, Left);
    if (count <= kLeadersAPage) return;
    // One button goes back and forth between two pages, so leaders after the twelfth are not
    // shown.
    const Action turn = Choose(shell, kettleFirst, kettleFirst == 0 ? kLeadersAPage : 0);
    ui.B(kettleFirst == 0 ? "后六位" : "前六位", 530, 672, 158, 64, turn, Green, 27);
}

void SoupRun::DrawGifts(const KettleView& view, const KettleWeek& week) {
    const bool running = kettleTab == Tab::ThisWeek;
    ui.T("送汤回礼", 38, 742, 250, 64, 39, Ink, Left, true);
    ui.T(running ? "周一零点结榜" : "请在 " + NoticeTime(view.ends) + " 前领取", 300, 748, 384, 56, 23, Gold, Right);

    // Usable guarantees four gifts, and the layout relies on it: they start at 812, 901, 990 and
    // 1079, and the last ends at 1161, above the buttons at 1176.
    float y = 812;
    Color button = Red;  // for the first gift to take
    for (const KettleGift& gift : week.gifts) {
        const bool byRank = gift.slot == kRankSlot;
        std::string reward = Rules::ItemName(gift.item);
        // While the week is still running the gift by rank is marked as an estimate, as the rank
        // can change. Without a count the item's name stands alone.
        if (gift.count > 0) reward = fmt::format("{}{} ×{}", byRank && running ? "暂估 " : "", reward, gift.count);
        ui.Box(32, y, 656, 82, kHearthWarm, 6);
        ui.Icon(FeastIcon(gift.item), 42, y + 7, 68);
        ui.T(gift.title, 124, y + 3, 200, 44, 28, Ink, Left, true);
        ui.T(byRank ? "按周榜名次" : fmt::format("{} 分", gift.need), 124, y + 44, 200, 34, 21, Gold, Left);
        ui.T(reward, 326, y, 214, 82, 24, Ink, Left);
        if (gift.ready && !gift.claimed) {
            // The reply count is captured at drawing time, so that KettleCanTap can tell whether a
            // newer reply has arrived by the time of the tap.
            const Action claim = [this, drawn = session.adoptions, monday = week.week, gift] {
                KettleClaim(drawn, monday, gift);
            };
            // The exchange hands out red once and leaves green behind, so just the first gift
            // ready to be claimed stands out.
            ui.B("领取", 546, y + 6, 134, 70, claim, std::exchange(button, Green), 29);
        } else {
            DrawGiftState(gift, y);
        }
        y += 89;
    }
}

void SoupRun::DrawGiftState(const KettleGift& gift, float y) {
    // The gift by rank can't fall short of a score. It waits for the board to close, or, once the
    // week is over, the player was not on it.
    const char* waiting = gift.slot != kRankSlot ? "未达标" : kettleTab == Tab::ThisWeek ? "待结榜" : "未上榜";
    ui.T(gift.claimed ? "已领取" : waiting, 546, y, 134, 82, 25, gift.claimed ? Green : Gold);
}

}  // namespace jichuan
