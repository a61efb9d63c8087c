// The page's frame, the lanes, the letters and the gallery. The puzzle is in LightPuzzle.cpp.
#include <fmt/core.h>

#include <algorithm>

#include "features/calendar/lights/LightArt.h"
#include "features/calendar/lights/Lights.h"
#include "rules/Lights.h"
#include "rules/Road.h"
#include "station/StationAddress.h"

namespace jichuan {
namespace {

// The index is a lantern's rank, with 0 for one not yet made. DrawLanternTerms looks names up by
// rank without a range check, so raising Rules::LightMaxRank above 4 needs another name here.
constexpr std::array LightStages{"未制", "初燃", "添彩", "流金", "满辉"};
// Twelve lanes a week in groups of 3 give 4 districts. The division drops a remainder, so the
// lanes of a week must stay a multiple of kDistrictLanes or the last ones get no tab.
constexpr int kDistricts = Rules::LightBoardsPerWeek / kDistrictLanes;

}  // namespace

// Reads the state once and hands the same copy to whichever panel is drawn, so that counts, tabs
// and buttons agree within one drawing. The puzzle panel also needs a sketch.
void Lights::LightsPage() {
    const LightsState state = State();
    ui.Box(0, -ui.Margin(), 720, 1280 + 2 * ui.Margin(), Pale, 0);
    DrawTopLine();
    if (lightView == LightPanel::Gallery) {
        LightGallery(state);
    } else if (lightView == LightPanel::Story) {
        LightStory(state);
    } else if (lightView == LightPanel::Puzzle && lightSketch) {
        LightPuzzle();
    } else {
        // Also the fallback when the view is still Puzzle but the sketch is gone, as after SignOut
        // has reset it.
        LightLanes(state);
    }
    // Drawn last so that its blocker lies over whichever panel is beneath.
    if (litUncertain) DrawCheckPanel();
}

void Lights::DrawTopLine() {
    ui.B("返回", 14, 12, 140, 80, Back(), Green);
    ui.T("万家灯火", 168, 12, 240, 80, 46, Ink, Left, true);
    ui.T(WorldName(session.net->world) + "  ·  同行", 408, 16, 288, 36, 22, Green, Right);
    lampTimer = ui.T(LightClock(), 408, 52, 288, 36, 22, Ochre, Right);
    // Whole minutes, rounded down: 119 seconds give 1. Set together with the label, so that the
    // number always belongs to the text just drawn.
    lampMinute = session.Now() / 60;
}

void Lights::DrawCheckPanel() {
    // Reaches 2200 past the 720 by 1280 page on each side (-2200 + 5120 = 720 + 2200), so the
    // margins outside the page are covered too.
    ui.Blocker(-2200, -2200, 5120, 5680, Dark.WithAlpha(0.72f));
    ui.Sheet(48, 430, 624, 400);
    ui.T("先核对灯簿", 78, 464, 564, 76, 44, Ink, Mid, true);
    ui.T("尚未收到回信，进度可能已记入灯簿。\n核对期间不会重复提交或扣费。", 78, 556, 564, 120, 27, Gold);
    ui.B("稍后再看", 78, 700, 260, 96, Back(), Green);
    ui.B("核对进度", 362, 700, 280, 96, [this] { courier.Send("sync"); });
}

void Lights::LeftButton(std::string_view label, Action tap) {
    ui.B(label, 28, 1130, 270, 104, std::move(tap), Green, 32);
}

void Lights::RightButton(std::string_view label, Action tap, Color color) {
    ui.B(label, 318, 1130, 374, 104, std::move(tap), color, 36);
}

// --- The lanes of one district ---

void Lights::LightLanes(const LightsState& state) {
    LampScene(ui, litArea, kSceneTop, 340);
    ui.Box(22, 374, 256, 52, Dark);
    ui.T(fmt::format("本周点亮  {} / {}", LitCount(state.mask), Rules::LightBoardsPerWeek), 22, 374, 256, 52, 25,
         Cream);
    for (int district = 0; district < kDistricts; ++district) DrawDistrictTab(state, district);

    const int first = litArea * kDistrictLanes;
    const int end = first + kDistrictLanes;
    // Ends at the first unlit lane, or at `end` when all three are lit. District 1 has lanes 3 to
    // 5: with only lane 3 lit, `open` is 4; with all lit, it is 6.
    int open = first;
    while (open < end && IsLit(state, open)) ++open;
    // Only the first unlit lane is asked about, and its answer stands for the whole district. A
    // fully lit district skips the question, since `open` would then belong to the next one, and
    // so is never blocked.
    const std::string block = open < end ? Rules::LightBlock(*session.h, open, session.Now()) : "";
    const bool blocked = !block.empty();

    const char* status = open < end ? "连通三路得一根灯芯，周一零点换灯" : "这片街巷已亮，可重游，不重复送灯芯";
    ui.T(blocked ? block : status, 24, 574, 672, 52, 25, blocked ? Red : Green);
    for (int lane = first; lane < end; ++lane) DrawLane(lane, IsLit(state, lane), blocked);
    ui.T(fmt::format("灯芯  {}   ·   累计点亮  {}   ·   全亮  {} 周", state.credits, state.total, state.fullWeeks), 24,
         1056, 672, 52, 24, Gold);

    LeftButton("我的花灯", [this] { TurnGallery(litChoice); });
    DrawNextStep(state, open, blocked);
}

void Lights::DrawDistrictTab(const LightsState& state, int district) {
    const bool selected = district == litArea;
    const float x = 19 + 172 * district;
    const int lit = LightGroup(state, district);
    ui.Tap(ui.Box(x, 460, 166, 103, selected ? Teal : Rice), [this, district] { ShowDistrict(district); });
    ui.T(Rules::LightDistricts[district], x, 468, 166, 52, 32, selected ? Cream : Ink, Mid, true);
    ui.T(lit == kDistrictLanes ? "灯芯已收" : fmt::format("{} / {}", lit, kDistrictLanes), x, 519, 166, 34, 21,
         selected ? Yellow : Gold);
}

// The row comes from the lane's place in its district: lane 7 is 7 % 3 = 1, so y is 636 + 138 =
// 774. A lit lane offers two things, its letter on the left and the puzzle again on the button.
void Lights::DrawLane(int lane, bool lit, bool blocked) {
    const float y = 636 + 138 * (lane % kDistrictLanes);
    const Action start = [this, lane] { StartLight(lane); };
    ui.Sheet(22, y, 676, 124);
    PaperLamp(ui, lane, 32, y + 12, 100);
    Label& name = ui.T(Rules::LightNames[lane], 142, y + 14, 170, 54, 34, Ink, Left, true);
    if (lit) ui.T("读信", 312, y + 20, 80, 44, 23, Red, Left);
    ui.T(LightErrands[lane], 142, y + 68, 361, 40, 23, Gold, Left);
    // Ends at 22 + 481 = 503, short of the button at 516, so that the two touch areas don't
    // overlap.
    ui.TapArea(22, y, 481, 124, lit ? [this, lane] { ShowLetter(lane); } : start, &name);

    // The order matters: a lit lane can be replayed even if the district is blocked, and a saved
    // draft is looked at only for a lane that is unlit and open.
    const char* label = lit ? "重游" : blocked ? "未通" : LightDraft(lane).empty() ? "连灯" : "接着画";
    ui.B(label, 516, y + 16, 170, 92, start, lit || blocked ? Green : Red);
}

// `open` is the district's first unlit lane, or the one past its last.
void Lights::DrawNextStep(const LightsState& state, int open, bool blocked) {
    const Hero& h = *session.h;
    const int first = litArea * kDistrictLanes;
    const int next = LightNext(state.mask);
    // Built before the cases are told apart, when `next` may be -1 because all is lit. The max
    // keeps the district at 0 or above.
    const Action toNext = [this, next] { ShowDistrict(std::max(0, next / kDistrictLanes)); };

    if (blocked) {
        // The map helps only when the road is what holds the district back: the hero's stage is
        // below the district's gate, or this is the last district and Rules::Pending holds. Any
        // other block sends the player to the district of the week's first unlit lane.
        const bool gated = h.stage < Rules::LightGates[litArea] || (litArea == kDistricts - 1 && Rules::Pending(h));
        RightButton(gated ? "去走山路" : "回到前巷", gated ? Link("map") : toNext);
    } else if (open < first + kDistrictLanes) {
        RightButton("点亮下一路", [this, open] { StartLight(open); });
    } else if (next >= 0) {
        // This district is done but the week is not.
        RightButton("去下一处", toNext);
    } else {
        RightButton("重读灯下信", [this, first] { ShowLetter(first); });
    }
}

// --- A lane's letter ---

void Lights::LightStory(const LightsState& state) {
    const int lane = litNode;
    const int district = lane / kDistrictLanes;
    const int lit = LightGroup(state, district);
    const int next = LightNext(state.mask);

    LampScene(ui, district, kSceneTop, 476);
    ui.Sheet(26, 602, 668, 500);
    // Lanes count from 0 and letters from 1, so lane 4 reads "05".
    ui.T(fmt::format("灯下信    {:02}   /   十二", lane + 1), 60, 636, 420, 42, 24, Ochre, Left);
    ui.T(Rules::LightNames[lane], 60, 682, 420, 88, 56, Ink, Left, true);
    PaperLamp(ui, lane, 514, 626, 148);
    ui.StoreLine(790, 60, 600);
    ui.T(LightLetters[lane], 60, 806, 600, 200, 31, Ink, Left).SetLineSpacing(1.25f);
    const std::string progress = fmt::format("{}  {} / {}  ·  {}", Rules::LightDistricts[district], lit, kDistrictLanes,
                                             lit == kDistrictLanes ? "灯芯已入袋" : "三路齐亮送灯芯");
    ui.T(next < 0 ? "万家灯火齐明  ·  本周灯芯已集齐" : progress, 60, 1022, 600, 52, 25, Red);

    LeftButton("回到街巷", Back());
    if (next < 0) {
        // Lanterns share their index with the lanes, so the gallery opens at the lantern of the
        // letter just read.
        RightButton("去制灯", [this, lane] { TurnGallery(lane); });
    } else if (!Rules::LightBlock(*session.h, next, session.Now()).empty()) {
        // Any block on the next lane leads to the map here, without the distinction that
        // DrawNextStep makes.
        RightButton("去走山路", Link("map"));
    } else {
        RightButton("接着连灯", [this, next] { StartLight(next); });
    }
}

// --- The gallery ---

void Lights::LightGallery(const LightsState& state) {
    // Shows the district that the chosen lantern's lane belongs to: lantern 7 gives 7 / 3 = 2. The
    // dark box over it sets off the large lamp.
    LampScene(ui, litChoice / kDistrictLanes, kSceneTop, 278);
    ui.Box(0, kSceneTop, 720, 278, Dark.WithAlpha(0.4f), 0);
    ui.Box(359, kSceneTop, 2, 46, Yellow, 0);
    VillageLamp(ui, litChoice, 360, 242, 218, state.ranks[litChoice]);

    ui.T(fmt::format("灯芯  {}      铜钱  {}      星砂  {}", state.credits, session.h->coins, session.h->ore), 24, 390,
         672, 50, 25, Ink);
    for (int index = 0; index < std::ssize(Rules::LightNames); ++index) DrawLanternTile(state, index);
    DrawLanternTerms(state);
}

// Tiles run four to a row: index 5 is column 1 of row 1, so x is 20 + 172 = 192 and y is 448 + 158
// = 606.
void Lights::DrawLanternTile(const LightsState& state, int index) {
    const bool selected = index == litChoice;
    const int rank = state.ranks[index];
    const float x = 20 + 172 * (index % 4);
    const float y = 448 + 158 * (index / 4);
    ui.Tap(ui.Box(x, y, 164, 150, selected ? Teal : Rice), [this, index] { TurnGallery(index); });
    PaperLamp(ui, index, x + 36, y + 10, 92).SetAlpha(rank == 0 && !selected ? 0.58f : 1);
    ui.T(Rules::LightNames[index], x, y + 104, 164, 40, 24, selected ? Cream : Ink);
    // `display` is the lantern's index plus one, which leaves 0 free to mean that none is hung.
    if (state.display == index + 1) ui.StoreSeal("挂", x + 7, y + 7, 36, 38, true);
    for (int dot = 0; dot < rank; ++dot) ui.Box(x + 141, y + 12 + 20 * dot, 14, 14, selected ? Yellow : Ochre, 7);
}

void Lights::DrawLanternTerms(const LightsState& state) {
    const int index = litChoice;
    const int rank = state.ranks[index];
    // `offer` is copied into the button's action below, so the player is asked about the very
    // terms that were on screen.
    const Choice offer = Rules::LightBuild(*session.h, index, session.Now());
    const std::string steps = rank > 0 ? fmt::format("  {} 阶", rank) : "";
    ui.T(fmt::format("{}   ·   {}{}", offer.title, LightStages[rank], steps), 24, 940, 672, 62, 34, Ink);
    ui.T(offer.detail, 24, 1004, 672, 48, 26, offer.ready ? Teal : Red);
    ui.T("仅装点山居，不加战力。制好自动挂上，可随时换灯。", 24, 1056, 672, 44, 22, Gold);

    // A lantern that isn't made can't be hung, so the left button leads back to the lanes that
    // earn wicks.
    if (rank == 0) {
        LeftButton("去连灯", [this] { ShowDistrict(litArea); });
    } else if (state.display == index + 1) {
        LeftButton("收起花灯", [this] { SendLight("display", 0); });
    } else {
        // Sent as index + 1, to match `display`; the 0 sent above takes the lantern down.
        LeftButton("挂到山居", [this, index] { SendLight("display", index + 1); });
    }

    const std::string raise = rank == Rules::LightMaxRank ? "已满阶" : fmt::format("升至{}阶", rank + 1);
    const Action build = [this, offer, rank] { AskBuild(offer, rank); };
    // The button keeps its action even when the offer isn't ready; only its color changes, and
    // AskBuild receives the offer with its `ready` flag.
    RightButton(rank == 0 ? "制一盏灯" : raise, build, offer.ready ? Red : Green);
}

}  // namespace jichuan
