// The lamp trail's header and its map view.
#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"
#include "features/journey/Widgets.h"
#include "features/journey/beyond/Beyond.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Beyond.h"
#include "ui/Swipes.h"

namespace jichuan {
namespace {

// How high each lamp of an area hangs in the strip.
constexpr std::array<float, Rules::kAreaLamps> BeyondY{104, 70, 87, 128, 105, 77, 49, 70, 110};
// Flush with the area tabs, which end at 108 + 93. A drag moves the strip sideways only, so both
// swipe callbacks reuse this height.
constexpr float kStripTop = 201;

// Coordinates are relative to the strip. The place must be 0 to 8, since BeyondY is read
// unchecked; x then runs from 52 to 668.
Vec2 LampCentre(int place) {
    return {77.f * place + 52, BeyondY[place]};
}

void DrawPath(Kit& ui) {
    for (int place = 1; place < Rules::kAreaLamps; ++place) {
        const Vec2 from = LampCentre(place - 1);
        // Three dots around the middle of each stretch. Between places 0 and 1 the middle one is
        // centred at 90.5, 87.
        for (const float share : {0.38f, 0.5f, 0.62f}) {
            const Vec2 at = from + (LampCentre(place) - from) * share;
            ui.Box(at.x - 3, at.y - 3, 7, 7, Cream, 4);
            ui.Box(at.x - 2, at.y - 2, 5, 5, Green, 3);
        }
    }
}

}  // namespace

void Beyond::BeyondPage() {
    // Recorded before the early returns, so that BeyondTick sees the day as drawn whichever view
    // follows.
    beyondDay = session.Today();
    DrawBackdrop(ui, 0.66f);
    // The finale replaces the header too. After it the index takes precedence over the book, the
    // same order in which the header picks its title.
    if (beyondFinale && AllLit()) return BeyondEpilogue();

    DrawHeader();
    if (beyondIndex) return BeyondProgress();
    if (beyondBook) return BeyondEtching();
    DrawMap();
}

void Beyond::DrawHeader() {
    ui.B("返回", 17, 17, 107, 74, Back(), Green, 31);
    ui.T(beyondIndex ? "点灯进度" : beyondBook ? "四方灯谱" : "灯外山河", 136, 0, 268, 100, 55, Ink, Left, true);
    ui.T(fmt::format("{} / 108 星", Rules::BeyondStars(*session.h, kAllAreas)), 380, 15, 181, 70, 25, Gold, Right);
    const bool aside = beyondBook || beyondIndex;
    // From the book or the index this returns to the map at the same lamp; from the map it opens
    // the book.
    const Action turn = [this, aside] { aside ? ShowLamp(beyondNode) : ShowBook(); };
    ui.B(aside ? "舆图" : "灯谱", 579, 17, 121, 74, turn, Red, 33);
}

void Beyond::DrawMap() {
    // Makes the star count in the header a way into the index, on the map view alone.
    ui.TapArea(390, 15, 177, 76, [this] { ShowIndex(); });
    ui.Box(410, 75, 150, 2, Rule, 0);
    // Sits on the corner of the header's book button, so it has to be drawn after the header.
    if (session.CanEtch()) ui.Box(680, 15, 18, 18, Red, 9);

    const BeyondNode shown = Rules::BeyondInfo(*session.h, beyondNode);
    DrawAreaTabs(shown.area);
    BeyondScroll(shown);
    DrawDetail(shown);
    DrawButtons(shown);
}

void Beyond::DrawAreaTabs(int shown) {
    for (int area = 0; area < Rules::kBeyondAreas; ++area) {
        // PickCard holds views rather than strings, so this text must live until the card is
        // drawn.
        const std::string lit = fmt::format("{} / 9 盏", LitIn(area));
        const PickCard tab{BeyondLands[area], lit, area == shown, 35, 22, 0};
        DrawPickCard(ui, {180.f * area, 108, 180, 93}, tab, [this, area] { BeyondSelectArea(area); });
    }
}

void Beyond::BeyondScroll(const BeyondNode& shown) {
    Node& strip = ui.R("山河", 0, kStripTop, 720, 450);
    // While this lives, drawing goes into the strip, so positions count from its corner and the
    // contents move with it.
    const Kit::Inside inside(ui, strip);
    BeyondLandscape(ui, shown.area, 0, 0, 720, 450);
    const auto preview = [this, &strip](float dx) {
        // The strip follows at 0.13 of the drag: 100 moves it 13, and from about 208 it stays at
        // 27. It does not follow while the session is busy.
        if (!session.busy) strip.SetPosition({std::clamp(0.13f * dx, -27.f, 27.f), kStripTop});
    };
    // The area is copied because shown belongs to a drawing that is over by the time the finger
    // lifts.
    const auto release = [this, &strip, area = shown.area](float dx) {
        // Reset before Swiped, which may redraw the page and so replace this strip.
        strip.SetPosition({0, kStripTop});
        Swiped(area, dx);
    };
    // Laid down before the lamps, so that their tap areas come on top of it.
    InkSwipe(ui.Blocker(0, 0, 720, 450), preview, release);

    ui.Actor(Figure::Ali, 136, 402, 196);
    BeyondOpponent(ui, shown.node, shown.enemy, 565, 402, 206);
    // The path goes first, so the marks cover its dots where they meet.
    DrawPath(ui);
    for (int place = 0; place < Rules::kAreaLamps; ++place) DrawLampMark(shown.area * Rules::kAreaLamps + place);
    ui.Stroke(ui.T("点选灯位    ·    左右滑动换景", 85, 407, 550, 42, 22, Ink), Cream, 2);
}

// Lit lamps are filled and carry their stars; the others are rings.
void Beyond::DrawLampMark(int node) {
    const auto [cx, cy] = LampCentre(node % Rules::kAreaLamps);
    const bool shown = node == beyondNode;
    const bool lit = node < Lit();
    const float d = shown ? 69 : 55;
    ui.Box(cx - d / 2 - 3, cy - d / 2 - 3, d + 6, d + 6, Cream, 40);
    // Lit() is also the index of the next lamp, which gets a dark ring while those further on get
    // gold ones. The lamp being shown is red whatever its state.
    ui.Box(cx - d / 2, cy - d / 2, d, d, shown ? Red : lit ? Green : node == Lit() ? Ink : Gold, 36);
    // Covers the middle of the 55-wide disc, leaving a ring 2.5 thick.
    if (!shown && !lit) ui.Box(cx - 25, cy - 25, 50, 50, Rice, 25);
    ui.T(std::to_string(node + 1), cx - 32, cy - 31, 64, 62, shown ? 34 : 27, shown || lit ? Cream : Ink);
    if (lit) {
        ui.Box(cx - 29, cy + 34, 58, 19, Cream, 10);
        for (int star = 0; star < kLampStars; ++star) {
            // Stars are read for lit lamps alone, so the list must have an entry for each of them.
            ui.Box(cx - 21 + 16 * star, cy + 38, 11, 11, star < session.h->beyond.stars[node] ? Red : Rule, 6);
        }
    }
    // Takes in the stars below the mark. At 76 wide it stays clear of the neighbours, whose
    // centres are 77 away.
    ui.TapArea(cx - 38, cy - 40, 76, 95, [this, node] { ShowLamp(node); });
}

void Beyond::DrawDetail(const BeyondNode& shown) {
    ui.Sheet(19, 662, 682, 468);
    BeyondLamp(ui, shown.area, 26, 659, 107);
    ui.T(BeyondName(shown.node), 137, 672, 368, 79, 45, Ink, Left, true);
    // A lamp without stars says whether it can be fought yet. The last line of the sheet follows
    // readiness too, giving the loot or the reason for the block.
    if (shown.stars > 0) {
        ui.T(fmt::format("最佳  {} 星", shown.stars), 488, 684, 182, 57, 28, Red, Right);
    } else {
        ui.T(shown.ready ? "尚未点灯" : "尚未开放", 488, 684, 182, 57, 28, Gold, Right);
    }
    ui.T(BeyondStory(*session.h, shown.node), 49, 753, 622, 113, 29, Ink, Left);
    ui.Box(48, 877, 624, 2, Rule, 0);

    ui.T(Strength("我方", shown.playerHp, shown.playerAttack), 49, 889, 292, 43, 23, Green, Left);
    ui.Box(350, 898, 2, 27, Rule, 0);
    ui.T(Strength(BeyondFoe(shown.node, shown.enemy), shown.hp, shown.attack), 362, 889, 309, 43, 23, Red, Right);
    ui.T(fmt::format("{}    {}", BeyondLands[shown.area], shown.rule), 49, 937, 622, 55, 29, Green, Left);
    ui.T(fmt::format("胜出一星  ·  {} 回合内、余血至少一半各加一星", shown.turnLimit), 50, 995, 624, 48, 25, Ink, Left);
    ui.T(shown.ready ? shown.loot : shown.blocked, 50, 1049, 623, 63, 29, Red, Left);
}

void Beyond::DrawButtons(const BeyondNode& shown) {
    // Worked out once per drawing and copied into the tap, so the button and the dialog describe
    // the same patrol.
    const Choice sweep = Rules::BeyondSweep(*session.h, session.Now());
    const Action patrol = [this, sweep] { SweepPrompt(sweep); };
    ui.B(sweep.title, 24, 1153, 227, 92, patrol, Green, 32);

    const auto progress = [this](std::string_view label, Action tap) {
        ui.B(label, 258, 1153, 115, 92, std::move(tap), Green, 28);
    };
    if (AllLit()) {
        progress("尾声", [this] { ShowFinale(); });
    } else if (session.JourneyStation() && session.h->stage > 0) {
        // Depart is copied here, so it has to be set before the page is drawn.
        progress("连行", Depart);
    } else {
        progress("进度", [this] { ShowIndex(); });
    }
    DrawMainButton(shown);
}

// A lamp that cannot be fought leads to whatever stands in its way.
void Beyond::DrawMainButton(const BeyondNode& shown) {
    const auto button = [this](std::string_view label, Action tap) {
        ui.B(label, 381, 1145, 319, 109, std::move(tap), Red, 39);
    };
    // The remedies are tried in order: the main road, an earlier lamp, then the bag. The first is
    // recognised by words in the blocked text, so a change to that wording in the rules also
    // changes where this button leads.
    if (shown.ready) {
        button(shown.stars > 0 ? "再试一回" : "前去点灯", [this, node = shown.node] { shell.Act("beyond", node); });
    } else if (Contains(shown.blocked, "主线") || Contains(shown.blocked, "抉择")) {
        button("回到主线", [this] { shell.RootPage("map"); });
    } else if (Lit() < shown.node) {
        // With 13 lit and node 20 shown, this offers lamp 14, which is node 13. When the lamp
        // shown is itself the next one, the bag is offered instead.
        button(fmt::format("前往第 {} 关", Lit() + 1), [this] { ShowLamp(Lit()); });
    } else {
        button("整理行囊", Link("bag"));
    }
}

}  // namespace jichuan
