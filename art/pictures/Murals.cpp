// The weekly murals, 2160 by 720. Each can stand in for the village, so it keeps firm ground along y 560 to 640.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// The sky stays bare at the top and between x 1440 and 1850, where the week's emblem is drawn.
void Distance(Scene& s) {
    FarRange(s, {-20, 110, 1400, 230}, 0.34f);
    // This range starts at y 270, 160 lower than the first, which is how the sky above it stays
    // bare for the emblem.
    FarRange(s, {1400, 270, 780, 110}, 0.3f);
}

// Shared by all four murals. Each calls it after its far and middle scenery and before its near
// trees, so the ground covers the lower edge of what lies behind. That edge dips no lower than y
// 535, above the firm band.
void Foreground(Scene& s) {
    Ground(s, {{-20, 520}, {500, 535}, {1080, 510}, {1600, 535}, {2180, 515}});
    Road(s, {{-30, 610}, {500, 596}, {1080, 606}, {1700, 622}, {2190, 600}}, 210, 230);
    // Random start and steps give three to seven clumps: 20 with steps of 350 reaches 2120 on the
    // seventh, while 300 with steps of 800 stops at 1900. The step must stay above zero or the
    // loop would not end.
    for (float x = s.Any(20, 300); x < s.width; x += s.Any(350, 800)) {
        Reeds(s, {x + 50, 716}, 80, 6);
        Rocks(s, {x, 712}, s.Any(50, 120));
    }
}

void PeachBrook(Scene& s) {
    Distance(s);
    Mountain(s, {260, 430}, 620, 370);
    Mountain(s, {1020, 410}, 640, 330, 0.75f);
    Mountain(s, {2080, 430}, 440, 330, 0.85f);
    Waterfall(s, {300, 210}, 14, 190);
    Grove(s, {0, 345, 2160, 70}, kPeach, 0.65f);
    Water(s, {0, 408, 2160, 150}, 0.5f);
    // Each shore is a closed outline, an island in the water. The bridge at x 675, 250 wide, spans
    // 550 to 800 and so joins the tips at 590 and 760.
    Shore(s, {{760, 425}, {1050, 405}, {1380, 428}, {1280, 468}, {880, 470}});
    Shore(s, {{150, 440}, {420, 420}, {590, 446}, {480, 474}, {220, 476}});
    Hamlet(s, {1090, 446}, 105, 4);
    ArchBridge(s, {675, 464}, 250);
    Tree(s, {400, 452}, 210, Crown::Blossom);
    Boat(s, {1600, 478}, 190);
    Foreground(s);
    Tree(s, {110, 570}, 400, Crown::Blossom, 0.12f);
    Tree(s, {1370, 550}, 290, Crown::Blossom, -0.1f);
    Willow(s, {820, 555}, 300);
    Tree(s, {2020, 565}, 380, Crown::Blossom, -0.1f);
    Flowers(s, {0, 670, 2160, 46}, 36, kPeach);
    Canvas::Scope scope(s.canvas);
    // The area starts 60 down, so the rain leaves the top of the sky alone. The scope lasts to the
    // end of the function, so anything added below would be placed in this area too.
    s.canvas.Enter({0, 60, s.width, s.height});
    Rain(s, 380);
}

void LotusNight(Scene& s) {
    Distance(s);
    Mountain(s, {420, 390}, 700, 290, 0.7f);
    Mountain(s, {2060, 400}, 460, 270, 0.7f);
    Grove(s, {0, 320, 2160, 56}, s.tints.leaf, 0.5f);
    Water(s, {0, 372, 2160, 190}, 0.65f);
    Jetty(s, {780, 452}, {1200, 446});
    Pavilion(s, {1080, 436}, 220);
    // These hang 108 to either side of the pavilion's x of 1080, just inside its width of 220.
    for (const float x : {972.f, 1188.f}) Lantern(s, {x, 342}, 30);
    Boat(s, {1560, 440}, 230, true);
    Lotuses(s, {60, 420, 680, 110}, 36, 44);
    // The two beds leave x 740 to 1260 open for the jetty and pavilion.
    Lotuses(s, {1260, 470, 880, 60}, 30, 42);
    Foreground(s);
    Willow(s, {130, 570}, 470, 0.12f);
    Willow(s, {2060, 560}, 400, -0.1f);
    for (const float x : {480.f, 1330.f, 1860.f}) LampPost(s, {x, 560}, 160);
    s.Nightfall(Hex(0x7c9cc4), 0.68f);
    Moon(s, {830, 170}, 48);
    Sparks(s, {0, 260, 2160, 400}, 130, Hex(0xf2f08c));
}

void PersimmonFair(Scene& s) {
    Sun(s, {700, 150}, 42);
    Distance(s);
    Mountain(s, {330, 440}, 680, 360, 0.9f);
    Mountain(s, {1120, 420}, 600, 300, 0.7f);
    Mountain(s, {2090, 440}, 420, 300, 0.8f);
    Geese(s, {820, 110}, 9, 9);
    Grove(s, {0, 350, 2160, 80}, kPersimmon, 0.65f);
    Ground(s, {{-20, 428}, {700, 418}, {1400, 432}, {2180, 422}});
    House(s, {1060, 480}, 190, {.front = Front::Shop, .upstairs = true, .lanterns = true});
    Hamlet(s, {1640, 470}, 90, 3);
    Haystack(s, {1840, 500}, 90);
    Foreground(s);
    Stall(s, {400, 548}, 165, kVermilion, kPersimmon);
    Stall(s, {610, 540}, 145, kIndigo, kGamboge);
    Stall(s, {1400, 548}, -160, kJade, kVermilion);
    // No tree stands between x 1440 and 1850, where its crown could rise into the emblem's space.
    for (const Point foot : {Point{130, 565}, {830, 550}, {2020, 565}}) Tree(s, foot, 370, Crown::Persimmons);
    for (const float x : {250.f, 1260.f, 1560.f, 1630.f}) Basket(s, {x, 564}, 58, kPersimmon);
    Drift(s, {0, 300, 2160, 400}, 90, kPersimmon);
}

void PineCourt(Scene& s) {
    // The sky wash goes first, so that the ranges and mountains lie over it.
    Sky(s, Hex(0x6c8296), 0.42f, 620);
    Distance(s);
    Mountain(s, {420, 440}, 720, 370, 0.9f);
    Mountain(s, {1150, 410}, 600, 320, 0.7f);
    Mountain(s, {2070, 440}, 440, 310, 0.8f);
    Grove(s, {0, 360, 2160, 70}, s.tints.leaf, 0.55f);
    Ground(s, {{-20, 430}, {700, 420}, {1400, 432}, {2180, 424}});
    Pagoda(s, {560, 470}, 90, 5);
    Temple(s, {1080, 476}, 290);
    House(s, {1600, 492}, -160, {.lanterns = true, .lit = true});
    Foreground(s);
    Fence(s, {230, 540}, {700, 546}, 44);
    Tree(s, {1380, 550}, 270, Crown::Plum, -0.1f);
    Pine(s, {130, 570}, 470, 0.14f);
    Pine(s, {800, 552}, 370, -0.1f);
    Pine(s, {2030, 565}, 450, -0.12f);
    Canvas::Scope scope(s.canvas);
    s.canvas.Enter({0, 40, s.width, s.height});
    Snowfall(s, 620);
}

}  // namespace

void AddMurals(Catalogue& catalogue) {
    using enum Season;
    // One column of two cells makes each 2160 by 720, and a scene width of 2160 makes one unit one
    // pixel.
    AddSheet(catalogue, "muralwarm", {2160, 1440, 1, 2160}, {{PeachBrook, Spring}, {LotusNight, Summer}});
    AddSheet(catalogue, "muralcold", {2160, 1440, 1, 2160}, {{PersimmonFair, Autumn}, {PineCourt, Winter}});
}

}  // namespace jichuan::art
