/*
 * Paints the prologue's backdrops, one function to a shot, in paint order: what comes later lies
 * over what came earlier. The landscapes run from far to near, with ranges and mountains first,
 * then the ground, then what stands on it. Night has an order too: Light is set first, Nightfall
 * darkens what is already painted, and a moon or a window onto the night follows, to keep its own
 * colours. Nothing is kept here between calls, and y grows downwards.
 */
#include "film/Sets.h"

#include "scenery/Motifs.h"

namespace jichuan::art::sets {

void BanquetYard(Scene& s) {
    FarRange(s, {-20, 200, 760, 300}, 0.4f);
    Mountain(s, {620, 660}, 520, 330, 0.6f);
    Bluff(s, {400, 296}, 200, 340, 0.8f);
    Temple(s, {400, 290}, 130);
    Cloud(s, {290, 322}, 130);
    Cloud(s, {500, 312}, 120);
    Grove(s, {0, 600, 720, 80}, kPersimmon, 0.55f);
    Ground(s, {{-20, 680}, {360, 670}, {740, 684}});
    Tree(s, {660, 760}, 340, Crown::Maple, -0.12f);
    House(s, {210, 800}, 340, {.front = Front::Kitchen, .lanterns = true, .lit = true});
    LanternString(s, {450, 560}, {740, 540}, 4, 28);
    Table(s, {590, 860}, 200, false);
    // Gives 10, 7 and 4 bowls at x 530, 588 and 646, so the middle stack sits over the table's
    // centre at 590.
    for (const int stack : {0, 1, 2}) BowlStack(s, {530 + stack * 58.f, 784}, 50, 10 - stack * 3);
    Paving(s, {360, 1030}, 470, 120);
    BowlStack(s, {50, 1120}, 70, 6);
    Steamers(s, {672, 1130}, 96);
    Bush(s, {60, 1300}, 220, s.tints.leaf);
    s.Light({340, 980}, 260);
    s.Nightfall(Hex(0x8c94c8), 0.9f);
    Moon(s, {120, 190}, 36);
}

void KitchenWall(Scene& s) {
    Room(s, 820);
    MoonWindow(s, {195, 380}, 110);
    Shelf(s, {60, 600}, 270, 50);
    for (const float x : {90.f, 135.f}) Garland(s, {x, 88}, 130, x < 100 ? kVermilion : kGamboge);
    Lantern(s, {300, 142}, 56);
    Steamers(s, {660, 1270}, 130);
    BowlStack(s, {60, 1275}, 90, 4);
    Firewood(s, {620, 850}, 150);
    Jar(s, {470, 850}, 110);
}

void Doorstep(Scene& s) {
    FarRange(s, {-20, 110, 760, 260}, 0.4f);
    Grove(s, {0, 340, 720, 100}, kPersimmon, 0.5f);
    Ground(s, {{-20, 440}, {360, 430}, {740, 444}}, 260);
    Fence(s, {-10, 470}, {730, 462}, 76);
    Bough(s, {740, 110}, 300, 255, Crown::Maple);
    s.Light({360, 480}, 300);
    s.Nightfall(kDusk, 0.7f);
}

void Scullery(Scene& s) {
    FarRange(s, {-20, 180, 760, 300}, 0.36f);
    Mountain(s, {260, 620}, 600, 440, 0.55f);
    Ground(s, {{-20, 630}, {360, 620}, {740, 634}});
    Bamboo(s, {40, 720}, 480, 5);
    House(s, {540, 730}, -360, {.roofing = Roofing::Thatch, .front = Front::Shop});
    Road(s, {{-30, 980}, {360, 1000}, {750, 975}}, 640, 640);
    // The stools stand 68 to either side of x 360, where the puddle below is centred too.
    for (const float x : {292.f, 428.f}) Stool(s, {x, 890}, 110);
    s.Blot({360, 1010}, 110, 18, s.tints.water, 0.6f);
    Rocks(s, {650, 1250}, 150);
    Flowers(s, {0, 1170, 520, 90}, 12, kGamboge);
}

void Fireside(Scene& s) {
    BrickWall(s, 820);
    Flagstones(s, 820);
    // The pole goes up before the garlands, which hang from its height, y 88.
    s.Pole({-10, 88}, {730, 88}, 26, kUmber);
    Shelf(s, {60, 560}, 330, 56);
    for (const float x : {230.f, 275.f}) Garland(s, {x, 88}, 170, x < 250 ? kVermilion : kGamboge);
    Firewood(s, {110, 860}, 160);
    Stove(s, {625, 960}, 270);
    s.Nightfall(Hex(0x7c84a8), 0.95f);
    NightWindow(s, {430, 300, 220, 190});
}

void MountainRoad(Scene& s) {
    Sky(s, kPeach, 0.4f, 700);
    Sun(s, {900, 330}, 50);
    FarRange(s, {400, 340, 820, 300}, 0.36f);
    Mountain(s, {230, 800}, 800, 660, 0.8f);
    Waterfall(s, {280, 440}, 16, 280);
    Mountain(s, {700, 800}, 480, 330, 0.65f);
    Geese(s, {640, 230}, 7, 10);
    Water(s, {600, 770, 620, 220}, 0.45f);
    Shore(s, {{860, 790}, {1050, 770}, {1260, 790}, {1200, 840}, {930, 838}});
    Hamlet(s, {1050, 818}, 64, 4);
    Sail(s, {770, 850}, 56);
    Ground(s, {{-20, 810}, {400, 860}, {800, 915}, {1220, 950}});
    // Each point lies 20 above a RoadLevel height: 940, 1006 and about 1075. Change the slope
    // there, not here, or whatever is placed by RoadLevel will leave the road.
    Road(s, {{-30, RoadLevel(0) - 20}, {600, RoadLevel(600) - 20}, {1230, RoadLevel(1230) - 20}}, 360, 380);
    Pine(s, {60, 850}, 430, 0.2f);
    Tree(s, {470, 880}, 190, Crown::Blossom);
    Willow(s, {1180, 985}, 400, -0.14f);
    Rocks(s, {200, 1220}, 190);
    Rocks(s, {980, 1270}, 130);
    Flowers(s, {0, 1120, 1200, 150}, 40, kPeach);
}

void Roster(Scene& s) {
    // Turns all that follows about the window's own top left corner, so that corner stays at 594,
    // 264 whatever the angle.
    s.canvas.Rotate(24, {594, 264});
    // The pages reach down to 660 and the cover to 644, so a white strip of 16 shows below it.
    s.Solid("M490 214H800V660H490Z", kWhite, 0.9f, 2.4f);
    s.Solid("M478 200H800V644H478Z", kIndigo, 0.9f, 3);
    // The game lays its label here, and cuts a window in it for the chestnut: what shows through must match.
    s.canvas.Wash(Path::Box({594, 264, 132, 306}),
                  {.colour = Hex(0xf7e5cb), .opacity = 1, .rim = 0, .mottle = 0, .stray = 0, .body = true});
    s.Line("M504 200V644M478 260H504M478 370H504M478 480H504M478 590H504", 2.4f, 0.9f, kWhite);
    // No point of this outline is lower than 245, which keeps it off the window that starts at
    // 264.
    s.Solid(
        "M520 150C505 200 520 245 542 240C556 236 556 220 558 212C566 236 590 232 592 210C604 230 626 222 628 200L640 "
        "140Z",
        kOchre, 0.6f, 3);
    // Starts at y -260 so that, even after the turn, the sleeve's cut end stays above the sheet.
    s.Solid("M440-260C470-80 440 60 470 165Q600 195 740 150L800-260Z", Hex(0x8a4a44), 0.85f, 3.4f);
    // The cuff's lower edge is the sleeve's hem run backwards through the same control point, 600,
    // 195; move both together.
    s.Solid("M463 130Q600 160 744 115L740 150Q600 195 470 165Z", kGamboge, 0.8f, 2.4f);
    s.Line("M540-120Q520 20 545 120M640-60Q650 40 630 125", 2.4f, 0.6f);
}

}  // namespace jichuan::art::sets
