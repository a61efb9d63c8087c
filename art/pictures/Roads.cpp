// The roads that the hero walks and fights on, 720 by 480. Figures stand between y 335 and 445.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// Composes eight road scenes, one for each season in each of two sheets. Every function lays sky
// or far hills first, then the middle distance, then the ground and road, and last the near things
// and the weather. Near props stand at the back edge of the walking band, below it or towards the
// sides, so that figures have room. In the darkened scenes the order is stricter: scenery,
// Nightfall, then moonlight, glimmers, rain or snow over it. AddRoads only registers the
// functions; they run when the catalogue paints the sheet.
void SpringBrook(Scene& s) {
    Sky(s, kPeach, 0.2f, 200);
    FarRange(s, {150, 80, 420, 150});
    Mountain(s, {530, 280}, 440, 185, 0.85f);
    Mountain(s, {190, 270}, 340, 140, 0.3f);
    Waterfall(s, {505, 160}, 7, 85);
    Geese(s, {280, 62}, 5, 6);
    Grove(s, {0, 228, 720, 44}, s.tints.leaf, 0.45f);
    Ground(s, {{-20, 268}, {200, 262}, {440, 272}, {740, 258}});
    // The stream must precede the bridge, which stands at x 405 over its bend between 400 and 420.
    Stream(s, {{480, 272}, {400, 288}, {420, 310}, {560, 325}, {760, 322}}, 22, 75);
    Bush(s, {500, 280}, 50, s.tints.leaf);
    Rocks(s, {476, 278}, 26);
    ArchBridge(s, {405, 304}, 116);
    Fowl(s, {520, 324}, 14, true);
    House(s, {232, 282}, 62, {.roofing = Roofing::Thatch});
    Tree(s, {305, 280}, 80, Crown::Blossom);
    Road(s, {{-30, 385}, {180, 398}, {450, 402}, {750, 396}}, 260, 290);
    Willow(s, {680, 338}, 250, -0.1f);
    Tree(s, {58, 335}, 265, Crown::Blossom, 0.15f);
    Rocks(s, {110, 338}, 44);
    Rocks(s, {700, 486}, 74);
    Flowers(s, {0, 464, 640, 20}, 12, kPeach);
    Drift(s, {60, 120, 380, 220}, 18, kPeach);
}

void SummerShore(Scene& s) {
    Sky(s, kJade, 0.22f, 190);
    FarRange(s, {260, 95, 480, 115}, 0.36f);
    Mountain(s, {190, 235}, 420, 150, 0.8f);
    Cloud(s, {430, 72}, 110);
    Cloud(s, {310, 150}, 70);
    Water(s, {0, 212, 720, 140}, 0.5f);
    Sail(s, {370, 228}, 34);
    // The farther sail is both smaller and higher on the water, 22 at y 218 against 34 at 228.
    Sail(s, {420, 218}, 22);
    Shore(s, {{-40, 236}, {120, 228}, {280, 244}, {190, 262}, {-40, 270}});
    Grove(s, {0, 190, 150, 56}, s.tints.leaf, 0.7f);
    Pavilion(s, {190, 246}, 62);
    Boat(s, {385, 290}, 105);
    // The beds end at x 290 and begin again at 480, so the boat between them, about 332 to 437,
    // floats in open water.
    Lotuses(s, {10, 292, 280, 42}, 17, 21);
    Lotuses(s, {480, 296, 130, 34}, 7, 19);
    // The water reaches down to y 352 and this edge is nowhere lower than 340, so the ground
    // overlaps it and no gap shows along the shore.
    Ground(s, {{-20, 338}, {220, 340}, {480, 332}, {740, 312}});
    Road(s, {{-30, 400}, {240, 406}, {500, 400}, {750, 388}}, 270, 270);
    Willow(s, {660, 340}, 320, -0.14f);
    Reeds(s, {22, 490}, 110, 8);
    Rocks(s, {690, 484}, 62);
}

void AutumnRidge(Scene& s) {
    Sky(s, kGamboge, 0.26f, 230);
    Sun(s, {385, 72}, 25);
    FarRange(s, {300, 140, 440, 120}, 0.34f);
    Mountain(s, {190, 300}, 460, 215, 0.7f);
    Mountain(s, {620, 300}, 320, 165, 0.6f);
    // Painted before the hill, whose crest is at 335 less 78, or y 257. The pagoda's foot at 262
    // is therefore tucked 5 behind it.
    Pagoda(s, {392, 262}, 30, 5);
    Geese(s, {470, 62}, 7, 6);
    Hill(s, {410, 335}, 380, 78);
    Grove(s, {340, 240, 110, 32}, kPersimmon, 0.75f);
    Grove(s, {0, 262, 330, 56}, kPersimmon, 0.65f);
    Grove(s, {470, 270, 250, 46}, kVermilion, 0.5f);
    Ground(s, {{-20, 300}, {200, 318}, {480, 322}, {740, 304}});
    Road(s, {{-30, 402}, {220, 392}, {480, 400}, {750, 392}}, 280, 270);
    Fence(s, {250, 334}, {420, 338}, 24);
    Tree(s, {665, 338}, 290, Crown::Maple, -0.16f);
    Rocks(s, {50, 340}, 84);
    Reeds(s, {110, 340}, 70, 6);
    Rocks(s, {24, 488}, 60);
    Drift(s, {300, 140, 420, 330}, 34, kPersimmon);
}

void WinterVillage(Scene& s) {
    Sky(s, Hex(0x6c8296), 0.55f, 340);
    FarRange(s, {-20, 90, 400, 150}, 0.4f);
    Mountain(s, {470, 275}, 500, 240, 0.9f);
    Mountain(s, {110, 270}, 320, 140, 0.6f);
    Grove(s, {0, 232, 720, 46}, s.tints.leaf, 0.5f);
    Ground(s, {{-20, 276}, {240, 268}, {500, 278}, {740, 270}});
    House(s, {250, 296}, -78, {.lit = true});
    House(s, {520, 300}, 84, {.roofing = Roofing::Thatch, .lit = true});
    // The houses go from far to near: feet at y 296, 300 and 318, with sizes growing from 78 to 84
    // to 112. The smoke that follows rises over this one.
    House(s, {372, 318}, 112, {.lanterns = true, .lit = true});
    Smoke(s, {410, 232}, 100);
    Fence(s, {130, 322}, {290, 328}, 24);
    Road(s, {{-30, 396}, {240, 404}, {500, 398}, {750, 402}}, 260, 280);
    Pine(s, {52, 345}, 290, 0.14f);
    Tree(s, {662, 345}, 220, Crown::Plum, -0.15f);
    Rocks(s, {695, 482}, 70);

    Snowfall(s, 190);
}

// Moonlight on the near ground, where the page writes its hint.
void Moonlit(Scene& s) {
    // Both callers use this after Nightfall, so the pale patch lies over the night colour. It
    // reaches y 545, beyond the bottom edge, and so does not end in a visible rim.
    s.canvas.Mist({20, 395, 680, 150}, 0.62f);
}

void LampFerry(Scene& s) {
    FarRange(s, {-20, 110, 520, 130}, 0.45f);
    Mountain(s, {600, 260}, 400, 200, 0.7f);
    Water(s, {0, 238, 720, 160}, 0.55f);
    Hamlet(s, {570, 256}, 36, 4, true);
    Boat(s, {395, 318}, 170, true);
    Jetty(s, {40, 338}, {270, 326});
    // Stands near the outer end of the jetty, which stops at x 270, y 326. The two belong
    // together.
    LampPost(s, {262, 324}, 120);
    for (const Point afloat : {Point{520, 300}, {585, 328}, {330, 270}, {470, 270}}) Lantern(s, afloat, 10, kPeach);
    Ground(s, {{-20, 350}, {220, 372}, {500, 368}, {740, 350}});
    Road(s, {{-30, 428}, {360, 436}, {750, 424}}, 190, 200);
    Willow(s, {44, 375}, 310, 0.12f);
    Reeds(s, {672, 372}, 120, 10);
    s.Nightfall(Hex(0x8c94c8), 0.9f);
    Moonlit(s);
    Moon(s, {380, 92}, 27);
    // Two of these start 10 below a light: (520, 310) under the floating lantern at (520, 300),
    // and (570, 266) under the hamlet at (570, 256). Move each pair as one.
    for (const Point top : {Point{300, 318}, {520, 310}, {570, 266}}) Glimmer(s, top, 26, 44);
}

void UmbrellaLane(Scene& s) {
    Sky(s, kIndigo, 0.3f, 260);
    FarRange(s, {140, 90, 460, 170}, 0.4f);
    Hamlet(s, {360, 300}, 52, 4);
    Haze(s, {100, 240, 520, 70}, 0.5f);
    Ground(s, {{-20, 312}, {360, 305}, {740, 312}});
    Road(s, {{365, 308}, {350, 360}, {360, 520}}, 60, 760);
    House(s, {215, 338}, 104, {.front = Front::Shop, .lit = true});
    House(s, {520, 340}, -110, {.lit = true});
    House(s, {50, 378}, 190, {.upstairs = true, .lanterns = true, .lit = true});
    House(s, {690, 380}, -190, {.front = Front::Cloth, .upstairs = true, .lanterns = true, .lit = true});
    // The cord sags to y 167.5 at x 370, halfway between its ends.
    s.Line("M180 150Q370 185 560 150");
    const Colour papers[] = {kVermilion, kGamboge, kJade, kPeach, kIndigo};
    // The umbrellas follow the cord: x runs 232, 301, 370, 439, 508 and y runs 178, 183, 188, 183,
    // 178, about 20 below it throughout. Odd ones tilt by 12 and even ones by -10. The papers
    // array needs an entry for each pass.
    for (int i = 0; i < 5; ++i)
        Umbrella(s, {232 + i * 69.f, 188 - std::abs(i - 2) * 5.f}, 66, i % 2 ? 12 : -10, papers[i]);
    for (const Point puddle : {Point{300, 420}, {450, 452}, {380, 375}}) {
        s.Blot(puddle, 52, 8, s.tints.water, 0.6f);
        s.Line(Path::Ellipse(puddle, 16, 3), 0.9f, 0.5f, kSlate);
    }
    s.Nightfall(Hex(0xa4b8c4), 0.6f);
    Rain(s, 240);
}

void DryingSlope(Scene& s) {
    Sky(s, kPersimmon, 0.22f, 220);
    FarRange(s, {-20, 70, 420, 160});
    Mountain(s, {560, 270}, 420, 210, 0.65f);
    Hill(s, {170, 330}, 620, 150, 0.9f);
    Hamlet(s, {150, 264}, 48, 3);

    Ground(s, {{-20, 262}, {250, 270}, {500, 290}, {740, 284}});
    House(s, {560, 322}, -128, {.roofing = Roofing::Thatch, .front = Front::Shop});
    for (const float x : {250.f, 400.f}) s.Pole({x, 322}, {x, 240}, 4);
    // The bar sits 8 below the tops of the uprights and overhangs them by 10 at each end. The
    // garlands start at its y of 248, and their x runs from 267 to 384, inside the uprights at 250
    // and 400.
    s.Pole({240, 248}, {410, 248}, 3.5f);
    for (int i = 0; i < 7; ++i) Garland(s, {267 + i * 19.5f, 248}, 50, i % 2 ? kVermilion : kGamboge);
    Haystack(s, {130, 322}, 62);
    Haystack(s, {62, 345}, 90);
    const Colour crops[] = {kVermilion, kGamboge, kPersimmon};
    // The remainder is taken before the product, so y alternates between 342 and 359 and makes two
    // staggered rows, while the crops repeat every three.
    for (int i = 0; i < 6; ++i) Sieve(s, {190 + i * 60.f, 342 + i % 2 * 17.f}, 64, crops[i % 3]);
    Road(s, {{-30, 430}, {360, 434}, {750, 424}}, 200, 210);
    Tree(s, {690, 378}, 280, Crown::Persimmons, -0.12f);
    Geese(s, {330, 70}, 5, 6);
}

void SnowPass(Scene& s) {
    Sky(s, kIndigo, 0.55f, 380);
    FarRange(s, {200, 130, 320, 150}, 0.5f);
    Mountain(s, {90, 380}, 460, 340);
    Mountain(s, {650, 380}, 440, 310);
    Ground(s, {{-20, 350}, {360, 338}, {740, 352}});
    // The mountains leave a gap from about x 320 to 430, and the wall, 220 to 510, closes it. The
    // road starts 2 below its foot and is painted after it.
    Rampart(s, {365, 345}, 290);
    Road(s, {{365, 347}, {350, 400}, {370, 520}}, 56, 520);
    Rocks(s, {205, 358}, 74);
    Rocks(s, {528, 360}, 66);
    Pine(s, {40, 400}, 230, 0.12f);
    Pine(s, {690, 395}, 190, -0.15f);
    s.Nightfall(kMidnight, 0.8f);
    Moonlit(s);
    Moon(s, {440, 76}, 22);
    // Falls last, over the night colour and the moonlight, so the flakes are not darkened with the
    // scenery.
    Snowfall(s, 220);
}

}  // namespace

void AddRoads(Catalogue& catalogue) {
    using enum Season;
    // Both sheets list the scenes from spring to winter, so a cell's place means the same season
    // in each. The cells are 960 by 640 here and 900 by 600 in the next, both three to two, which
    // is what makes 720 units across come out 480 high.
    AddSheet(catalogue, "seasons", {1920, 1280, 2},
             {{SpringBrook, Spring}, {SummerShore, Summer}, {AutumnRidge, Autumn}, {WinterVillage, Winter}});
    AddSheet(catalogue, "hills", {1800, 1200, 2},
             {{LampFerry, Spring}, {UmbrellaLane, Summer}, {DryingSlope, Autumn}, {SnowPass, Winter}});
}

}  // namespace jichuan::art
