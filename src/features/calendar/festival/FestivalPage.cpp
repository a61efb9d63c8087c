// The festival's page: five tabs of gifts, and the confirmation of the upgrade.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Days.h"
#include "features/calendar/festival/Festival.h"
#include "ui/Choose.h"
#include "ui/LoginLink.h"

namespace jichuan {
namespace {

constexpr std::array FestivalTabs{"七日", "周常", "行旅令", "进阶", "补领"};
constexpr char kScoring[] = "每日到访 +10，胜场 +5，炼制 +4\n吐纳 +2，切磋 +3，每天最多 40 分";

// Rounds down: 5400 seconds read as 1 hour 30 minutes, and 90000 as 1 day 1 hour, with the minutes
// dropped from a full day upwards.
std::string Remaining(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    if (hours < 24) return fmt::format("{} 小时 {} 分", hours, seconds / 60 % 60);
    return fmt::format("{} 天 {} 小时", hours / 24, hours % 24);
}

}  // namespace

// The connection is tested before the view because the view is reached through it. Past this line
// the helpers take the view by reference and needn't test again.
void Festival::FestivalPage() {
    if (!session.net || !session.net->festival) return DrawWithoutView();
    const FestivalView& view = *session.net->festival;
    DrawHeader(view);
    if (view.gifts.empty()) {
        ui.Icon(Art::Event, 260, 430, 200);
        ui.T("山会礼簿", 60, 660, 600, 80, 46, Ink, Mid, true);
        ui.B("查看活动", 210, 800, 300, 96, Link("festival"));
        return;
    }
    DrawTabs(view);
    // An empty optional equals no key, so this is false until an upgrade is being confirmed. A
    // confirmation left from another season has a different key and gives way to the gift list.
    if (festivalConfirm == view.key) return DrawConfirmation(view);
    DrawTabNote(view);
    DrawGifts(view);
}

void Festival::DrawWithoutView() {
    ui.Icon(Art::FestivalLamp, 250, 320, 220);
    ui.T("四季山会", 60, 570, 600, 90, 54, Ink, Mid, true);
    ui.T("登录山间驿站，参加每周山会，收取七日礼。", 60, 680, 600, 60, 27, Gold);
    ui.B("去登录", 210, 800, 300, 96, LoginLink(shell));
}

void Festival::DrawHeader(const FestivalView& view) {
    ui.Icon(Art::FestivalLamp, 42, 172, 86);
    ui.T(view.name, 136, 174, 256, 82, 48, Ink, Left, true);
    ui.B("限时盛会", 398, 182, 166, 66, Link("events"), Red, 28);
    if (shell.ReadyDot("events")) ui.Box(545, 182, 19, 19, Yellow, 10);
    ui.B("刷新", 572, 182, 106, 66, Link("festival"), Green, 28);

    // Counts from 1: with `cycle` at 100, day 100 is the first and day 127 the 28th.
    const int64_t day = int64_t{view.day} - view.cycle + 1;
    ui.T(fmt::format("第 {}/28 天    ·    {} 积分    ·    {} 零点换季", day, view.score, EndDate(view)), 46, 264, 492,
         40, 22, Gold, Left);
    ui.T(fmt::format("灯玉 {}", session.Jade()), 538, 264, 136, 40, 24, Green, Right);
}

void Festival::DrawTabs(const FestivalView& view) {
    for (int tab = 0; tab < kTabs; ++tab) {
        const float x = 43 + 129.f * tab;
        ui.B(FestivalTabs[tab], x, 314, 118, 62, Selecting(tab), tab == festivalTab ? Red : Green, 28);
        if (FirstReady(GiftsOf(view, tab)) >= 0) ui.Box(x + 100, 314, 18, 18, Yellow, 9);
    }
}

void Festival::DrawTabNote(const FestivalView& view) {
    // Before the upgrade this tab has a button where the others have a note. The button puts the
    // season's key in festivalConfirm, which is what FestivalPage compares to show the
    // confirmation.
    if (festivalTab == kExtra && !view.upgraded) {
        ui.T("本期进阶可补领已达标奖励", 50, 388, 380, 74, 25, Gold, Left);
        ui.B(fmt::format("{} 灯玉进阶", view.price), 440, 390, 236, 70,
             Choose(shell, festivalConfirm, std::optional(view.key)), Red, 28);
        return;
    }
    // The order must follow the Tab enum, as festivalTab is the index. A missing entry would still
    // compile and show as an empty note.
    const std::array<std::string, kTabs> notes{
        fmt::format("累计到访 {} / 7 天    ·    不必连续，奖励长期保留", view.arrivals),
        view.weekTheme + "    ·    每周一北京时间零点更新",
        kScoring,
        fmt::format("已进阶   {}", kScoring),
        "仅展示上期已达标且尚未领取的行旅令奖励",
    };
    ui.T(notes[festivalTab], 46, 388, 628, 74, 24, Gold);
}

void Festival::DrawGifts(const FestivalView& view) {
    const Gifts gifts = GiftsOf(view, festivalTab);
    if (gifts.empty()) {
        ui.Icon(Art::Letter, 275, 570, 170);
        ui.T("暂无可补领的奖励", 60, 770, 600, 70, 32, Green);
        return;
    }
    // `index` counts through the whole tab, not the page, since it is used directly on `gifts`.
    // The lambda borrows `gifts` and `view`, so it must not be kept beyond this function.
    festivalOffset.Rows(*this, std::ssize(gifts), {kPageGifts, 474, 109}, [&](int index, float y) {
        ui.Box(42, y, 636, 101, index % 2 == 0 ? Pale : Cream);
        DrawGift(view, *gifts[index], y);
    });
}

void Festival::DrawGift(const FestivalView& view, const FestivalGift& gift, float y) {
    ui.Icon(gift.icon, 54, y + 13, 74);
    ui.T(gift.title, 142, y + 8, 270, 46, 28, Ink, Left);
    // Progress is capped for display: 9 of 7 reads 7 / 7.
    ui.T(fmt::format("{} / {}", std::min(gift.have, gift.need), gift.need), 412, y + 8, 122, 46, 23, Green, Right);
    ui.T(gift.prize, 142, y + 54, 392, 38, 23, Gold, Left);
    if (gift.ready) {
        // The gift's kind doubles as the action name, and the season's key goes along with its
        // index.
        ui.B("领取", 548, y + 16, 120, 69, Sending(gift.kind, gift.index, view.key), Red, 30);
        return;
    }
    // Reached only when the gift isn't ready. Claimed is tested first, so a collected gift of the
    // upgrade tab isn't labelled as waiting for the upgrade.
    const char* state = gift.claimed ? "已领取" : gift.kind == "extra" && !view.upgraded ? "待进阶" : "未达成";
    ui.T(state, 548, y + 16, 120, 69, 25, gift.claimed ? Green : Gold);
}

// The outlook is worked out once and handed to both halves, so the text and the buttons agree on
// the same time left and the same counts.
void Festival::DrawConfirmation(const FestivalView& view) {
    const Outlook outlook = OutlookOf(view);
    ui.Icon(Art::Event, 300, 392, 120);
    ui.T("进阶行旅令", 60, 512, 600, 66, 46, Ink, Mid, true);
    ui.T(fmt::format("本季 {} 灯玉    ·    持有 {}", view.price, session.Jade()), 60, 578, 600, 44, 26, Gold);
    DrawOutlook(view, outlook);
    ui.T(EndDate(view) + " 北京时间零点到期，只补领已达标档位。\n余额不足不会自动充值。", 50, 918, 620, 80, 24, Ink);
    DrawUpgradeButtons(view, outlook);
}

void Festival::DrawOutlook(const FestivalView& view, const Outlook& outlook) {
    // The names bind by position to the fields of Outlook. Swapping `reached` and `reachable`
    // there would compile and exchange the two figures here.
    const auto& [tiers, reached, reachable, secondsLeft] = outlook;
    const int total = std::ssize(tiers);
    ui.Box(46, 634, 628, 116, Pale);
    ui.T(fmt::format("距换季 {}    ·    当前 {} 分", Remaining(secondsLeft), view.score), 56, 644, 608, 48, 27,
         secondsLeft < 3 * kSecondsPerDay ? Red : Ink);
    ui.T(fmt::format("现在可领 {} 阶    ·    本期最多 {} / {} 阶", reached, reachable, total), 56, 692, 608, 48, 26,
         Green);

    const auto line = [this](std::string_view text, float y, Color color) {
        ui.T(text, 60, y, 600, 46, 25, color, Left);
    };
    // Zero needs its own text, because the prize is looked up one below the count: 3 reached reads
    // tiers[2], and 0 would read before the start.
    line(reached == 0 ? "当前还没有达标奖励" : fmt::format("已达标第 {} 阶    {}", reached, tiers[reached - 1]->prize),
         764, Green);
    // More reachable than reached means at least one is reachable, so the index below can't go
    // under zero. Otherwise the text tells a player who has everything still possible from one who
    // can't make the first tier.
    if (reachable > reached) {
        line(fmt::format("最高可达第 {} 阶    {}", reachable, tiers[reachable - 1]->prize), 810, Ink);
    } else {
        line(reachable > 0 ? "所有可达档位均已达标" : "剩余时间不足以达到首档", 810, Gold);
    }
    if (reachable < total) {
        ui.T(fmt::format("本季还有 {} 阶已无法达到，建议下期再进阶。", total - reachable), 50, 866, 620, 46, 25, Red);
    } else {
        ui.T(fmt::format("满勤上限 {} 分，进阶本身不加积分。", view.ceiling), 50, 866, 620, 46, 25, Gold);
    }
}

void Festival::DrawUpgradeButtons(const FestivalView& view, const Outlook& outlook) {
    ui.B(
        "返回", 70, 1016, 200, 84, [this] { FestivalBack(); }, Green);
    // Comes before the price check, so that nobody is sent to gather jade for a season whose
    // upgrade would bring no tier or whose time has run out.
    if (outlook.reachable == 0 || outlook.secondsLeft == 0) {
        ui.T("下期再来", 370, 1016, 280, 84, 30, Gold);
    } else if (session.Jade() < view.price) {
        ui.B(
            "灯玉不足", 370, 1016, 280, 84, [this] { shell.Tell("七日礼、周常和行旅令都可获得灯玉"); }, Gold);
    } else {
        // The price shown is sent with the season's key, both as they stood when the page was
        // drawn.
        ui.B("确认进阶", 370, 1012, 280, 92, Sending("unlock", view.price, view.key));
    }
}

}  // namespace jichuan
