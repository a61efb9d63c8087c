// The trip book's frame, its chooser and its list of recent trips.
#include <fmt/core.h>

#include "base/Text.h"
#include "features/journey/Widgets.h"
#include "features/journey/beyond/BeyondArt.h"
#include "features/journey/trips/Travel.h"
#include "features/journey/trips/Trips.h"
#include "rules/Beyond.h"
#include "rules/Road.h"
#include "rules/RoadTables.h"
#include "station/StationAddress.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// The fifth box starts at 553 and ends at 664, which fills the sheet's width. The summary has room
// for five rows as well.
constexpr int kMostLegs = 5;

// The label and target page of the single button that DrawBlocked offers.
struct Remedy {
    const char* label;
    const char* page;
};

// Where whatever blocks a trip can be seen to.
Remedy RemedyFor(const Hero& h, int mode, std::string_view reason) {
    constexpr Remedy kMap{"看山路", "map"};
    // An open choice or a stage below 2 leads to the map in any mode, whatever the reason says.
    if (Rules::Pending(h) || h.stage < 2) return kMap;
    // The reason is known only by its wording: both characters must occur in it to send the player
    // to the bag. Rewording the texts of Rules::JourneyBlock can therefore change where this
    // button leads.
    if (Contains(reason, "满") && Contains(reason, "将")) return {"看行囊", "bag"};
    return mode == JourneyMode::Beyond ? Remedy{"看山河", "beyond"} : kMap;
}

// Patrols and sweeps have no numbered place to go to, so their titles are fixed. The other modes
// name the next leg by its index.
std::string NextLegTitle(const Hero& h, int mode) {
    if (mode == JourneyMode::Patrol) return "巡山采集";
    if (mode == JourneyMode::Sweep) return "赶集扫荡";
    return TravelTitle(mode, Rules::JourneyIndex(h, mode));
}

}  // namespace

// The order of the tests decides what is seen. Waiting and errors cover everything else, and an
// open trip comes before the list, so that a trip opened from the list is shown while tripHistory
// stays set for the way back. In tripLeg, kSummary stands for the summary in place of a leg.
void Trips::JourneyPage() {
    DrawFrame();
    if (tripWait || !tripError.empty()) return DrawWaiting();
    if (trip) return tripLeg == kSummary ? TripSummary() : TripEntry();
    if (tripHistory) return TripList();
    TripChoose();
}

void Trips::DrawFrame() {
    const bool lookingBack = trip || tripHistory;
    const char* title = tripHistory ? "行程簿" : "结伴连行";
    // An open trip replaces the title chosen above, even when it was opened from the list.
    if (trip) title = tripLeg == kSummary ? "归程小记" : "途中一页";
    const Action toggle = [this] { ToggleHistory(); };

    DrawBackdrop(ui, 0.75f);
    ui.B("返回", 16, 14, 106, 73, Back(), Green, 29);
    ui.T(title, 142, 4, 308, 91, 51, Ink, Left, true);
    ui.B(lookingBack ? "选行程" : "行程簿", 545, 14, 158, 73, toggle, Red, 30);
    TravelPainting(ui, "journey", 102, lookingBack);
}

void Trips::DrawWaiting() {
    ui.Icon(Art::Goose, 290, 494, 140);
    ui.T(tripError.empty() ? "正在核对行程" : tripError, 55, 654, 610, 127, 36, Ink);
    // With no error the answer is still awaited, so there is nothing to retry and no button.
    if (tripError.empty()) return;
    // After a lost reply the trip may have set out all the same. With tripHistory set, the player
    // is therefore sent to the recent records first and not invited to set out again.
    ui.T(tripHistory ? "回信中断时请先核对最近记录，避免重复出发。" : "请检查连接后再试。", 55, 779, 610, 91, 26, Gold);
    ui.B(tripHistory ? "核对行程簿" : "再试一次", 150, 946, 420, 93, Link("journey"), Red, 33);
}

// --- The chooser ---

void Trips::TripChoose() {
    // An empty text means that nothing stands in the way. The question is put to the hero of
    // TripPreview, while the titles below use the session's.
    const std::string block = Rules::JourneyBlock(TripPreview(tripMode), tripMode, session.Now());
    DrawModes();
    ui.Sheet(20, 448, 680, 413);
    ui.Icon(RouteIcon[tripMode], 33, 452, 102);
    ui.T(block.empty() ? NextLegTitle(*session.h, tripMode) : Rules::JourneyNames[tripMode], 143, 465, 524, 70, 41, Ink,
         Left, true);
    // Leaving here also leaves out the counts, the tactics and the button that sets out, so a
    // blocked trip cannot be started from this page.
    if (!block.empty()) return DrawBlocked(block);

    ui.T(Description(), 55, 538, 608, 122, 26, Ink, Left);
    DrawCounts();
    // A sweep has no fights, so its loot takes the place of the tactics.
    tripMode == JourneyMode::Sweep ? DrawSweepLoot() : DrawTactics();
    DrawSetOut();
}

void Trips::DrawModes() {
    const Hero& h = *session.h;
    // One note for each mode, in the order of JourneyMode. The length of this list also sets how
    // many cards are drawn. Daily wins can pass three but are shown as three at most: five wins
    // read 3/3.
    const std::string notes[] = {
        fmt::format("{} / {}", h.stage, Rules::MaxStage),
        fmt::format("{} / {}", h.tower, Rules::MaxTower),
        fmt::format("今日 {}/3", std::min(3, h.dailyWins)),
        fmt::format("{} / {}", Rules::BeyondCount(h), Rules::kBeyondLamps),
        fmt::format("吐纳 {}", TripBreaths()),
    };
    for (int mode = 0; mode < std::ssize(notes); ++mode) {
        const PickCard card{Rules::JourneyNames[mode], notes[mode], mode == tripMode, 34};
        DrawPickCard(ui, {14 + 139.f * mode, 322, 136, 98}, card, [this, mode] {
            SelectTrip(mode);
            shell.Draw();
        });
    }
}

void Trips::DrawBlocked(const std::string& reason) {
    const Remedy remedy = RemedyFor(*session.h, tripMode, reason);
    ui.T(reason, 59, 566, 602, 100, 32, Red);
    ui.B(remedy.label, 183, 718, 354, 84, Link(remedy.page), Green, 34);
    ui.T("还可以点上方其他行程", 55, 941, 610, 72, 29, Gold);
    ui.B("返回", 197, 1147, 326, 98, Back(), Green, 32);
}

std::string Trips::Description() const {
    // TripChoose asks for this only once nothing blocks the trip. The count of lamps done serves
    // as the index of the next one, because lamps count from 0.
    switch (tripMode) {
    case JourneyMode::Road: return Rules::Story(*session.h);
    case JourneyMode::Tower: return "塔越高，静修得越快。每层可得星砂、铜钱和灵露，每五层另有山灵匣。";
    case JourneyMode::Patrol: return "连行只补足今日三胜。回山路可继续单次巡山。巡山战斗不消耗吐纳。";
    case JourneyMode::Beyond: return BeyondStory(*session.h, Rules::BeyondCount(*session.h));
    default: return "每次消耗一次吐纳，取得巡山物资。无需战斗，不增加每日功课或活动胜场。";
    }
}

void Trips::DrawCounts() {
    // Indexed by tripMode like TravelUnits, so a new mode needs an entry in both.
    const std::string stopNotes[] = {
        "卷末停步",
        "首败即停",
        "首败即停",
        "走到本段尽头为止",
        fmt::format("消耗吐纳 {} / {}", tripCount, TripBreaths()),
    };
    ui.Box(52, 666, 612, 2, Rule, 0);
    ui.T(fmt::format("行程上限 · {} {}", tripCount, TravelUnits[tripMode]), 53, 675, 379, 56, 28, Green, Left, true);
    ui.T(stopNotes[tripMode], 403, 675, 258, 56, 24, Gold, Right);

    for (int n = 1; n <= kMostLegs; ++n) {
        const float x = 53 + 125 * (n - 1);
        const bool chosen = n == tripCount;
        // Counts above tripMax show a dash and take no tap. With a tripMax of 3, boxes 4 and 5 are
        // closed, so tripCount cannot be set beyond the limit here.
        const bool open = n <= tripMax;
        Picture& box = ui.Box(x, 735, 111, 86, chosen ? Red : open ? Pale : Rice, 7);
        ui.T(open ? std::to_string(n) : "—", x, 735, 111, 86, 39, chosen ? Cream : open ? Ink : Rule, Mid, true);
        if (open) ui.Tap(box, Choose(shell, tripCount, n));
    }
}

void Trips::DrawTactics() {
    ui.T("本趟战术", 35, 874, 222, 54, 31, Ink, Left, true);
    ui.T(tripMode == JourneyMode::Beyond ? "按每场回合和余血评星" : "沿用单场打法 · 本次调整不改行装谱", 212, 875, 465,
         52, 22, Gold, Right);
    for (int tactic = 0; tactic < kTactics; ++tactic) {
        const PickCard card{tacticNames[tactic], tacticNotes[tactic], tactic == tripPlan, 32, 22};
        // The choice goes to tripPlan, which belongs to this trip; the saved plans are left alone.
        DrawPickCard(ui, {29 + 223.f * tactic, 935, 214, 103}, card, Choose(shell, tripPlan, tactic));
    }
}

void Trips::DrawSweepLoot() {
    ui.Icon(Art::PineNuts, 54, 896, 107);
    ui.T("巡山所得", 177, 890, 432, 70, 33, Ink, Left, true);
    ui.T("铜钱、松子、草药、星砂和伙伴信物等", 176, 960, 499, 75, 24, Green, Left);
}

void Trips::DrawSetOut() {
    const bool sweep = tripMode == JourneyMode::Sweep;
    ui.T(sweep ? "物资放不下时停步，只扣实际扫荡次数" : "遇败或背包将满时停步 · 已得物资保留", 24, 1057, 672, 63, 25,
         Gold);
    // The hearth prepares for fights, so a sweep gets the link to growth even when preparing is
    // possible.
    if (!sweep && session.CanPrepare()) {
        ui.B("炉边整备", 25, 1144, 224, 93, Link("prepare"), Green, 31);
    } else {
        ui.B("先修行", 25, 1144, 224, 93, Link("growth"), Green, 32);
    }
    // Captures only the page, so ConfirmTrip works from the mode, count and tactic held at the
    // time of the tap. The ribbon's label is made from the first two.
    const Action confirm = [this] { ConfirmTrip(); };
    ui.Ribbon(fmt::format("{} {} {}", Rules::JourneyNames[tripMode], tripCount, TravelUnits[tripMode]), 264, 1137, 431,
              112, confirm, 40);
}

// --- Recent trips ---

void Trips::TripList() {
    ui.T("近五趟  ·  北京时间", 42, 321, 414, 63, 28, Green, Left, true);
    ui.T(WorldName(session.net->world), 403, 321, 268, 63, 25, Gold, Right);
    if (tripLog.empty()) {
        ui.Icon(Art::Scroll, 284, 496, 152);
        ui.T("还没有连行记录", 46, 668, 628, 75, 36, Ink, Mid, true);
    }
    // Rows are 130 apart and five fit: the fifth box ends at 1042, above the note at 1068.
    for (int row = 0; row < std::ssize(tripLog); ++row) DrawLogRow(tripLog[row], row);
    ui.T("保留最近 64 次有效操作内的连行记录", 37, 1068, 646, 65, 23, Gold);
    ui.B("选行程", 169, 1149, 382, 93, Choose(shell, tripHistory, false), Red, 35);
}

void Trips::DrawLogRow(const JourneySlip& entry, int row) {
    const float y = 461 + 130 * row;
    // The whole entry is copied into the tap, so it can still be opened if tripLog has changed by
    // then.
    ui.Tap(ui.Box(24, y - 59, 672, 120, Stripe(row), 6), [this, entry] { ShowTrip(entry); });
    ui.Icon(RouteIcon[entry.mode], 39, y - 43, 85);
    ui.T(TripResult(entry), 140, y - 55, 383, 58, 31, Ink, Left, true);
    ui.T(TripDate(entry), 520, y - 52, 151, 50, 22, Gold, Right);
    ui.T(entry.stop, 141, y, 443, 52, 24, Green, Left);
    ui.T("回看", 573, y - 1, 96, 48, 24, Red, Right);
}

}  // namespace jichuan
