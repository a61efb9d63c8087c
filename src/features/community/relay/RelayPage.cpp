// The relay's banner and tabs, and the two panes that stand in place of the tabs.
#include <algorithm>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "features/community/relay/Relay.h"
#include "wire/Worlds.h"

namespace jichuan {
namespace {

// In the order of Relay::Tab, since DrawTabs turns an index here straight into a tab.
constexpr std::array RelayTabs{"递灯", "双山榜", "上周回礼"};
constexpr Color kPlate{0.122f, 0.196f, 0.187f, 0.9f};
constexpr int kMostLanterns = 5;  // that the banner has room for
constexpr float kLiftSeconds = 2.5f;

struct Section {
    int icon;
    const char* heading;
    const char* text;
};

constexpr std::array<Section, 3> kRules{{
    {Art::Lantern, "看风留油",
     "每天三棒共五格油，每棒三条路选一条。\n"
     "顺风多得五分，末棒每剩一格油再加一分。\n"
     "每棒给四枚铜钱，第三棒另给一份星砂。"},
    {Art::Goose, "双山同榜",
     "每周一零点换路，两站同分同名次。\n"
     "各站只比本站第一名的周分。榜单暂时\n"
     "断开时照常递灯，等两站核对后再结算。"},
    {Art::Polish, "上周回礼",
     "跑满一棒，前三名得四份残页，前十二\n"
     "得三份，其余两份。跑满三棒另领洗练石，\n"
     "胜三、平二、负一，对面无人也领一份。"},
}};

}  // namespace

void Relay::RelayPage() {
    const RelayView* v = UsableView();
    // Follow may reset the tab and close the rules, so it has to run before anything reads them.
    // As an argument it is finished before the banner starts to draw.
    RelayBanner(v, Follow(v));
    // The rules come before the check for a view, so they can be read even when the station has
    // sent nothing usable.
    if (relayGuide) return RelayRules();
    if (!v) return RelayWelcome(session.net && session.net->linked);

    DrawTabs(*v);
    switch (relayTab) {
    case Tab::Run: return RelayRun(*v);
    case Tab::Board: return RelayRanks(relayPrevious ? *v->previous : *v->current);
    case Tab::Gifts: return RelayRewards(*v);
    }
}

void Relay::RelayBanner(const RelayView* v, bool advanced) {
    ui.Box(43, 175, 634, 237, Rule, 3);
    ui.Place(0, 45, 177, 630, 233);
    ui.Box(57, 189, 236, 110, kPlate);
    ui.T("双山递灯", 57, 193, 236, 64, 46, Cream, Mid, true);
    ui.T(v ? WorldName(v->world) + "   ·   " + v->title : "山间   ·   清溪", 61, 256, 228, 34, 20, Yellow);
    const Action toggleRules = [this] { ShowRules(!relayGuide); };
    ui.B(relayGuide ? "收起" : "玩法", 554, 186, 112, 62, toggleRules, Dark, 26);
    // Without a view the banner keeps its name and the rules button. Refreshing is then left to
    // the welcome pane.
    if (!v) return;

    ui.B("刷新", 554, 252, 112, 62, Refresher(), Dark, 26);
    ui.Box(45, 366, 630, 44, kPlate, 0);
    ui.T(v->online ? v->intro : "对站暂未连通，仍可递灯记分", 57, 366, 606, 44, 23, Cream);
    // One lantern hangs for each leg run, up to the limit. Only the newest rises, and only in the
    // drawing that first shows it: when the second leg has just been run, lantern 0 hangs still
    // and lantern 1 rises.
    for (int leg = 0; leg < std::min(v->used, kMostLanterns); ++leg) {
        Node& lamp = DrawSkyLantern(leg);
        if (advanced && leg == v->used - 1) engine.routines.Start(RelayLift(lamp, v->used == v->limit));
    }
}

Node& Relay::DrawSkyLantern(int leg) {
    // The first three lanterns stand at x 310, 358 and 406 and at y 222, 199 and 236, the middle
    // one off the line of the rest.
    Node& lamp = ui.R("天灯", 310 + 48 * leg, leg == 1 ? 199 : 222 + 7 * leg, 25, 36);
    // While this lives, drawing goes inside the lantern with coordinates counted from its corner,
    // so the parts move along when RelayLift moves it.
    Kit::Inside inside(ui, lamp);
    ui.Shade(-20, -16, 65, 68, Yellow.WithAlpha(0.6f));
    ui.Box(0, 0, 25, 36, Ochre, 8);
    ui.Box(2, 2, 21, 31, {0.97f, 0.62f, 0.36f}, 7);
    ui.Box(7, 13, 11, 18, Yellow, 5.5f);
    ui.Box(10, 21, 5, 8, Cream, 2.5f);
    ui.Box(11, 36, 3, 11, Red, 1);
    return lamp;
}

Routine Relay::RelayLift(Handle<Node> lamp, bool finish) {
    const Vec2 rest = lamp->Position();
    sound.Tone(finish ? Sound::kChime : Sound::kRise);
    // A redraw may remove the lantern between two frames, so the handle is tested again before
    // every use. The sideways sway is 18 at half time and nothing at the end.
    for (float t = 0; lamp && t < 1; t += engine.clock.Delta() / kLiftSeconds) {
        lamp->SetPosition({rest.x + 18 * std::sin(kPi * t), rest.y + SmoothStep(93, 0, t)});
        co_await NextFrame();
    }
    // The last step of the loop stops short of t = 1, so the exact resting place is set here.
    if (lamp) lamp->SetPosition(rest);
}

void Relay::DrawTabs(const RelayView& v) {
    for (int i = 0; i < std::ssize(RelayTabs); ++i) {
        const Tab tab = static_cast<Tab>(i);
        // The switcher leaves out the second argument, so the board tab opens on this week even if
        // last week's was shown before.
        ui.B(RelayTabs[i], 45 + 214 * i, 426, 202, 65, Switcher(tab), tab == relayTab ? Red : Green, 29);
    }
    // The dot sits in the corner of the last tab, the gifts, while any are pending.
    if (v.pending <= 0) return;
    ui.Box(646, 430, 18, 18, Cream, 9);
    ui.Box(649, 433, 12, 12, Red, 6);
}

void Relay::DrawBearers(float ground) {
    ui.Actor(Figure::Gu, 196, ground, 116);
    ui.Actor(Figure::Ali, 360, ground, 180);
    ui.Actor(Figure::Dumpling, 528, ground, 134);
}

void Relay::RelayRules() {
    ui.T("双山的约定", 45, 422, 630, 66, 40, Ink, Mid, true);
    for (int i = 0; i < std::ssize(kRules); ++i) {
        // Three rows of 152, placed 158 apart, end at 964, which leaves just enough room for the
        // button at 982.
        const float y = 496 + 158 * i;
        if (i % 2 == 0) ui.Box(45, y, 630, 152, Pale);
        ui.Icon(kRules[i].icon, 62, y + 30, 92);
        ui.T(kRules[i].heading, 174, y + 4, 490, 42, 29, Ink, Left, true);
        ui.T(kRules[i].text, 174, y + 45, 494, 102, 23, Gold, Left);
    }
    const Action close = [this] { ShowRules(false); };
    ui.B("知道了", 220, 982, 280, 74, close, Green, 31);
    ui.T("均按北京时间。上周回礼最迟于下周一零点前领取。", 45, 1064, 630, 44, 22, Gold);
}

// Stands in for every pane when there is no usable view. With linked worlds the view may merely be
// late or incomplete, so the button asks again. Without a link asking would not help, so it leads
// home.
void Relay::RelayWelcome(bool linked) {
    ui.T(linked ? "等候驿站捎来风信" : "本服尚未接通另一座驿站", 45, 446, 630, 76, 40, Ink, Mid, true);
    DrawBearers(730);
    ui.T(
        "山间和清溪的小妖约好，每晚把灯送过桥。\n"
        "过了第一关，每天跑三棒，抢顺风，省灯油。\n"
        "两站同榜，周一凭上周成绩领回礼。",
        45, 770, 630, 150, 26, Gold);
    ui.B(linked ? "重取风信" : "回山居", 200, 948, 320, 84, linked ? Refresher() : Link("home"), Green, 32);
    ui.T(linked ? "未收到回信时，可重新获取进度。" : "双山递灯需要两座驿站互联。各服角色进度独立。", 45, 1054, 630, 48,
         22, Gold);
}

}  // namespace jichuan
