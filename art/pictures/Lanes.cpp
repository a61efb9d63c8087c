// The four lantern lanes (720 by 480, often cut to a middle band) and the places along the road (960 by 240).
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// Composes eight scenes and packs them into two sheets. Each function paints one scene in its own
// units, broadly from back to front, because a later call lies over an earlier one. The night
// scenes call Nightfall once the scenery stands, then add Moon, Sparks or Glimmer on top. AddLanes
// passes the functions to AddSheet as pointers, so painting waits until the sheet's callback runs,
// and the scenes share nothing but the Scene they are given.
void StoveLane(Scene& s) {
    FarRange(s, {100, 80, 520, 150}, 0.45f);
    Hamlet(s, {370, 252}, 48, 4, true);
    Ground(s, {{-20, 262}, {360, 255}, {740, 262}});
    // The last point, y 520, lies below the 480 edge, so the road runs out of the picture instead
    // of stopping inside it.
    Road(s, {{385, 258}, {365, 330}, {380, 520}}, 44, 480);
    House(s, {545, 312}, -135, {.front = Front::Shop, .lanterns = true, .lit = true});
    House(s, {150, 340}, 220, {.roofing = Roofing::Thatch, .front = Front::Kitchen, .lanterns = true, .lit = true});
    House(s, {715, 385}, -180, {.upstairs = true, .lit = true});
    LanternString(s, {290, 170}, {620, 165}, 7, 20);
    Table(s, {500, 392}, 100);
    Steamers(s, {70, 410}, 54);
    Jar(s, {132, 418}, 42);
    Bush(s, {20, 490}, 130, s.tints.leaf);
    s.Nightfall();
    Sparks(s, {0, 0, 720, 130}, 22, kWhite);
}

void BridgeMarket(Scene& s) {
    FarRange(s, {-20, 70, 760, 160}, 0.42f);
    Grove(s, {0, 200, 720, 50}, s.tints.leaf, 0.5f);
    Water(s, {0, 246, 720, 260}, 0.6f);
    Shore(s, {{-50, 255}, {180, 256}, {245, 310}, {170, 352}, {-50, 372}});
    Shore(s, {{770, 255}, {550, 258}, {480, 312}, {560, 350}, {770, 366}});
    Willow(s, {690, 300}, 240, -0.12f);
    House(s, {50, 282}, 120, {.upstairs = true, .lit = true});
    // Taken about x 362, a width of 290 runs from 217 to 507, past the shore tips at 245 and 480,
    // so both ends land on a bank.
    ArchBridge(s, {362, 316}, 290);
    Stall(s, {140, 332}, 100, kVermilion, kGamboge);
    Stall(s, {585, 330}, -100, kIndigo, kPersimmon);
    // The lantern string below is tied to these same two x values, at y 165, 5 under the pole
    // tops. Move the poles and the string together.
    for (const float x : {232.f, 494.f}) s.Pole({x, 305}, {x, 160}, 4, kUmber);
    LanternString(s, {232, 165}, {494, 165}, 6, 19);
    Boat(s, {330, 400}, 170, true);
    Lotuses(s, {540, 410, 190, 66}, 9, 28);
    s.Nightfall();
    Moon(s, {520, 76}, 24);
    // One entry has to spell out Point so that the list's type can be deduced; the bare pairs then
    // convert to it.
    for (const Point top : {Point{248, 408}, {420, 330}, {560, 372}, {150, 376}}) Glimmer(s, top, 32, 64);
}

void BambooSlope(Scene& s) {
    FarRange(s, {200, 90, 540, 170}, 0.42f);
    for (const float x : {60.f, 220.f, 600.f}) Bamboo(s, {x, 310}, 290, 5, 0.4f);
    Ground(s, {{-20, 350}, {220, 305}, {470, 258}, {740, 270}});
    Pavilion(s, {470, 266}, 112);
    Lantern(s, {470, 228}, 18);
    Steps(s, {462, 274}, {300, 480}, 150, 15);
    LampPost(s, {335, 335}, 110);
    LampPost(s, {505, 372}, 125);
    Rocks(s, {190, 420}, 84);
    Bamboo(s, {90, 470}, 470, 6);
    Bamboo(s, {660, 460}, 450, 5);
    s.Nightfall(Hex(0x6490ac));
    Moon(s, {330, 110}, 28);
    Sparks(s, {60, 200, 600, 240}, 36);
}

void SummitTemple(Scene& s) {
    FarRange(s, {-20, 190, 760, 170}, 0.5f);
    Mountain(s, {70, 450}, 300, 250, 0.7f);
    Mountain(s, {660, 460}, 300, 230, 0.7f);
    // The bluff carries the pagoda, pine and temple, whose feet at y 280 to 292 follow its 284.
    // Shift it and they must shift too.
    Bluff(s, {365, 284}, 340, 250, 1);
    Pagoda(s, {492, 280}, 52, 5);
    Pine(s, {250, 292}, 130, -0.2f);
    Temple(s, {362, 284}, 160);
    Steps(s, {362, 300}, {345, 430}, 70, 13);
    // Comes after the steps and mountains because it veils their feet: it spans y 400 to 490, and
    // they end at 430, 450 and 460.
    Haze(s, {0, 400, 720, 90});
    for (const Point centre : {Point{170, 360}, {570, 350}, {430, 440}}) Cloud(s, centre, 160);
    s.Nightfall(Hex(0x7c84c0));
    Moon(s, {110, 130}, 32);
    for (const Point adrift : {Point{580, 150}, {640, 105}, {540, 70}, {280, 90}}) Lantern(s, adrift, 13, kPersimmon);
    Sparks(s, {0, 0, 720, 170}, 26, kWhite);
}

// The mountain station at the left end, the brook station at the right.
void PostStations(Scene& s) {
    FarRange(s, {300, 50, 680, 110}, 0.36f);
    Mountain(s, {130, 200}, 400, 200, 0.9f);
    Mountain(s, {400, 190}, 280, 130, 0.6f);
    Water(s, {480, 160, 500, 90}, 0.55f);
    Shore(s, {{-40, 180}, {260, 172}, {520, 190}, {470, 250}, {-40, 260}});
    Shore(s, {{1000, 165}, {780, 170}, {690, 200}, {800, 226}, {1000, 230}});
    Pine(s, {40, 215}, 190);
    House(s, {165, 208}, 125, {.upstairs = true, .lanterns = true});
    Banner(s, {300, 212}, 130, kVermilion);
    ArchBridge(s, {605, 208}, 200);
    House(s, {825, 200}, -130, {.roofing = Roofing::Thatch, .front = Front::Shop, .lanterns = true});
    Willow(s, {930, 215}, 200, -0.1f);
    Tree(s, {420, 205}, 110, Crown::Blossom);
}

void PeddlerStall(Scene& s) {
    FarRange(s, {60, 60, 260, 110});
    // The ranges cover x 60 to 320 and 680 to 940, which leaves the middle of the sky open.
    FarRange(s, {680, 60, 260, 110});
    Ground(s, {{-20, 170}, {480, 178}, {980, 168}});
    Road(s, {{-30, 215}, {480, 218}, {990, 212}}, 100, 100);
    Tree(s, {820, 205}, 210, Crown::Persimmons, -0.12f);
    Stall(s, {232, 212}, 165, kIndigo, kPersimmon);
    const Colour wares[] = {kVermilion, kMoss, kGamboge};
    for (int i = 0; i < 3; ++i) Basket(s, {400 + i * 80.f, 222}, 68, wares[i]);
    s.Figure("gu", {690, 226}, -120);
}

// Only the right half is shown, with the hero standing at x 595.
void TailorRoom(Scene& s) {
    // Wall and floor meet at y 176, so the two calls must keep the same number.
    PaperWall(s, 176);
    Boards(s, 176, kOchre);
    FoldingScreen(s, {505, 34, 184, 146}, 4);
    // The cloths stop at x 490 and resume at 705, leaving a gap for the screen, which spans 505 to
    // 689 behind the hero.
    Cloths(s, {60, 14}, {490, 14}, 140);
    Cloths(s, {705, 14}, {950, 14}, 130);
    Rug(s, {595, 208}, 200, kVermilion);
    Table(s, {815, 228}, 140, false);
    Parcel(s, {790, 176}, 34, kJade);
    Basket(s, {842, 176}, 36, kPeach);
    Bolts(s, {478, 214}, 52);
    Stool(s, {720, 224}, 38);
}

// The page's plaque covers the left, as far as x 400.
void GuildFeast(Scene& s) {
    FarRange(s, {300, 30, 680, 120}, 0.36f);
    Grove(s, {0, 110, 960, 48}, kPersimmon, 0.5f);
    Ground(s, {{-20, 156}, {480, 150}, {980, 158}});
    Gate(s, {250, 170}, 120);
    Table(s, {110, 222}, 120);
    Tree(s, {930, 205}, 170, Crown::Maple, 0.1f);
    LanternString(s, {330, 4}, {770, -4}, 7, 22);
    Stove(s, {790, 228}, 92);
    s.Feeling("gu", "glad", {555, 182}, 88);
    s.Figure("dumpling", {670, 182}, -96);
    // Painted after the two figures at y 182 and before the one at 230, so the table stands
    // between them in depth.
    Table(s, {610, 234}, 160);
    s.Feeling("ali", "glad", {455, 230}, 125);
    Steamers(s, {340, 228}, 44);
}

}  // namespace

void AddLanes(Catalogue& catalogue) {
    using enum Season;
    // Two columns and four cells give cells of 900 by 600, or 1.25 pixels to a unit. The list
    // fills row by row, and the row count is a whole division, so keep the number of cells a
    // multiple of the columns.
    AddSheet(catalogue, "lights", {1800, 1200, 2},
             {{StoveLane, Spring}, {BridgeMarket, Summer}, {BambooSlope, Summer}, {SummitTemple, Spring}});
    AddSheet(catalogue, "places", {1600, 1600, 1, 960},
             {{PostStations, Spring}, {PeddlerStall, Autumn}, {TailorRoom, Spring}, {GuildFeast, Autumn}});
}

}  // namespace jichuan::art
