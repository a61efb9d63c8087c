// The lamp trail's other views: the index, the lamp book and the finale.
#include <fmt/core.h>

#include "features/journey/beyond/Beyond.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Beyond.h"

namespace jichuan {
namespace {

// Fills the star places that a lit lamp has not earned; unlit lamps show no star places.
constexpr Color kMissedStar{0.1535f, 0.22644706f, 0.20132941f};

}  // namespace

// Two different lamps are offered below the area cards. The left button goes back to a lit lamp
// that still lacks stars, the right one goes on along the trail. Nodes count from zero, so Lit()
// is both the number of lit lamps and the node of the first unlit one: with 12 lit, the tap opens
// node 12 and the label reads 13.
void Beyond::BeyondProgress() {
    ui.T(fmt::format("已点亮 {} / 36 盏    ·    点关号查看故事与挑战", Lit()), 23, 111, 674, 59, 27, Ink);
    for (int area = 0; area < Rules::kBeyondAreas; ++area) DrawIndexArea(area, 180 + 230.f * area);

    // A negative answer means that no lamp is left to improve, and the button then opens the lamp
    // book instead. The value is copied into the action, so the tap goes to the lamp that the
    // label was chosen for.
    const int unfinished = FirstUnfinished();
    const Action improve = [this, unfinished] { unfinished >= 0 ? ShowLamp(unfinished) : ShowBook(); };
    ui.B(unfinished >= 0 ? "去摘余星" : "查看灯谱", 26, 1138, 296, 99, improve, Green, 33);
    const Action goOn = [this] { AllLit() ? ShowFinale() : ShowLamp(Lit()); };
    ui.B(AllLit() ? "重温尾声" : fmt::format("去第 {} 关", Lit() + 1), 337, 1134, 360, 107, goOn, Red, 38);
}

// The status line starts as the next lamp of the area, or as the reason why that lamp is blocked.
// A fully lit area has no next lamp, so the text is then replaced by a remark on its stars. The 9
// and 27 in the heading are written by hand and have to follow kAreaLamps and kLampStars if those
// change.
void Beyond::DrawIndexArea(int area, float top) {
    const int stars = Rules::BeyondStars(*session.h, area);
    ui.Sheet(20, top, 680, 220);
    BeyondLamp(ui, area, 24, top + 4, 116);
    ui.T(BeyondLands[area], 142, top + 13, 177, 64, 38, Ink, Left, true);
    ui.T(fmt::format("{} / 9 盏    {} / 27 星", LitIn(area), stars), 351, top + 15, 313, 57, 25, Green, Right);

    const BeyondNode next = Rules::BeyondInfo(*session.h, NextLampIn(area));
    std::string status = next.ready ? "下一盏    " + BeyondName(next.node) : next.blocked;
    if (LitIn(area) == Rules::kAreaLamps) {
        status = stars == Rules::kAreaLamps * kLampStars ? "全境三星" : "未满三星的关卡可以重试";
    }
    ui.T(status, 144, top + 72, 516, 43, 24, Gold, Left);

    for (int place = 0; place < Rules::kAreaLamps; ++place) {
        // Turns an area and a place in it into a node of the whole trail. With nine lamps to an
        // area, place 4 of area 2 is node 22, and its cell shows 23.
        DrawIndexCell(area * Rules::kAreaLamps + place, 36 + 72.f * place, top + 123);
    }
    // Ends at top + 115, above the cells that start at top + 123, so a tap on a cell opens its
    // lamp and does not select the area.
    ui.TapArea(32, top + 4, 656, 111, [this, area] { BeyondSelectArea(area); });
}

// Lamps are lit strictly in order, so comparing the node with Lit() is enough to tell a lit cell
// from the next one and from those further on. Cells that are not lit yet still open their lamp
// when tapped. Their number sits 9 lower, because no row of stars follows under it.
void Beyond::DrawIndexCell(int node, float x, float y) {
    const bool lit = node < Lit();
    const bool next = node == Lit();
    ui.Tap(ui.Box(x, y, 66, 79, next ? Red : lit ? Green : Pale, 7), [this, node] { ShowLamp(node); });
    ui.T(std::to_string(node + 1), x, lit ? y : y + 9, 66, 58, 27, lit || next ? Cream : Ink);
    if (!lit) return;
    for (int star = 0; star < kLampStars; ++star) {
        // A lamp with 2 stars colours places 0 and 1 yellow and leaves place 2 dull.
        ui.Box(x + 12 + 16 * star, y + 56, 10, 10, star < session.h->beyond.stars[node] ? Yellow : kMissedStar, 5);
    }
}

// Health and attack are worked out by BeyondInfo for beyondNode, so they are the hero's values on
// the trail and may differ from those in the hero's own record. Coins and ore are read from the
// hero directly.
void Beyond::BeyondEtching() {
    const Hero& h = *session.h;
    const BeyondNode shown = Rules::BeyondInfo(h, beyondNode);
    ui.T(fmt::format("山河内生效     气血 {}     攻势 {}", shown.playerHp, shown.playerAttack), 25, 107, 670, 56, 29,
         Green);
    ui.T(fmt::format("铜钱 {}      星砂 {}", h.coins, h.ore), 36, 164, 649, 52, 28, Gold);
    for (int area = 0; area < Rules::kBeyondAreas; ++area) DrawEtchRow(area, 228 + 224.f * area);
    ui.T("星数只作门槛，刻灯不扣星。首通和巡灯可得星砂。", 32, 1129, 656, 55, 25, Ink);
    ui.B("回到山河", 155, 1193, 410, 69, Back(), Green, 33);
}

// At kMaxEtch there is no further rank to pay for, so the needed stars are left out and the price
// gives way to a closing remark.
void Beyond::DrawEtchRow(int area, float top) {
    const BeyondEtch etch = Rules::EtchInfo(*session.h, area);
    const bool complete = etch.rank == Rules::kMaxEtch;
    ui.Sheet(21, top, 678, 216);
    BeyondLamp(ui, area, 25, top + 12, 156);
    ui.T(BeyondLands[area], 34, top + 155, 144, 49, 29, Ink, Mid, true);

    ui.T(fmt::format("{}   {} 阶", BeyondLamps[area], etch.rank), 190, top + 14, 323, 58, 37, Ink, Left, true);
    ui.T(etch.effect + "    →    " + etch.next, 192, top + 72, 317, 44, 25, Green, Left);
    const std::string need = complete ? "" : fmt::format("   ·   需 {} 星", etch.need);
    ui.T(fmt::format("本地 {} 星{}", etch.stars, need), 193, top + 118, 301, 43, 24, Gold, Left);
    const std::string cost = complete ? "此灯已圆满" : fmt::format("铜钱 {}    星砂 {}", etch.coins, etch.ore);
    ui.T(cost, 193, top + 158, 318, 44, 24, Gold, Left);

    // The action keeps its own copy of etch, because the local one is gone by the time of the tap.
    // The question is therefore about the same offer that the row shows. When the etching is not
    // ready, the button leads to the area where stars can be won.
    const Action tap = [this, etch] { etch.ready ? AskEtch(etch) : BeyondSelectArea(etch.area); };
    ui.B(etch.ready ? "刻灯" : "看地图", 512, top + 52, 163, 82, tap, etch.ready ? Red : Green, 32);
    // The same line also serves a finished lamp, so green marks completion and red marks something
    // still lacking.
    if (!etch.ready) ui.T(etch.blocked, 505, top + 139, 178, 59, 22, complete ? Green : Red);
}

// One test picks between two endings: with no unfinished lamp left, the title, the last sentences
// of the tale and the right button all change together.
void Beyond::BeyondEpilogue() {
    const bool perfect = FirstUnfinished() < 0;
    ui.T("灯外山河    ·    三十六盏灯", 0, 21, 720, 58, 27, Gold);
    ui.T(perfect ? "万家同席" : "一桌长凳", 15, 76, 690, 114, 79, Ink, Mid, true);
    DrawFeast();

    ui.Sheet(22, 694, 676, 557);
    std::string tale = "关门的梆子响了。门房探出头来，问四喜灶还有几个位子。";
    tale += perfect ? "黄团子在账本最后添了一行。今日一百零八位，都坐下吃了热饭。"
                    : "菇仔把扁担搁到两块砖头上。后头再来一个，就再往边上挪一挪。";
    ui.T(tale, 55, 720, 610, 149, 30, Ink, Left);
    for (int area = 0; area < Rules::kBeyondAreas; ++area) {
        const float x = 49 + 156.f * area;
        BeyondLamp(ui, area, x + 10, 870, 132);
        ui.T(BeyondLands[area], x, 1000, 151, 46, 30, Green, Mid, true);
        ui.T(fmt::format("{} / 27 星", Rules::BeyondStars(*session.h, area)), x, 1043, 151, 45, 23, Gold);
        ui.TapArea(x, 870, 152, 219, [this, area] { BeyondSelectArea(area); });
    }

    ui.Box(58, 1100, 604, 2, Rule, 0);
    ui.B("回到山河", 49, 1123, 265, 97, Back(), Green, 34);
    // The lamp is looked up again at the tap and needs no check there, since this branch is taken
    // only when one is unfinished.
    const Action goOn = perfect ? Link("home") : [this] { ShowLamp(FirstUnfinished()); };
    ui.B(perfect ? "回四喜灶" : "去摘余星", 329, 1123, 340, 97, goOn, Red, 37);
}

// The last keeper sits down with the four.
void Beyond::DrawFeast() {
    // Nodes count from zero, so the last of 36 lamps is node 35. Both the foe's looks and its kind
    // are taken from this node.
    constexpr int kLastLamp = Rules::kBeyondLamps - 1;
    BeyondLandscape(ui, Rules::kBeyondAreas - 1, 0, 207, 720, 480);
    BeyondOpponent(ui, kLastLamp, Rules::BeyondFoe(kLastLamp), 597, 611, 205);
    ui.Actor(Figure::Bluewing, 377, 439, 132, false);
    ui.Actor(Figure::Dumpling, 431, 632, 170);
    ui.Actor(Figure::Ali, 254, 644, 203);
    ui.Actor(Figure::Gu, 103, 623, 134);
    if (!session.stillFight) ui.Motes();
}

}  // namespace jichuan
