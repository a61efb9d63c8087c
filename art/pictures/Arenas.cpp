// Where the set fights are held: the four weekly rings (720 by 480) and the three night walks (720 by 320).
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// The floor shared by the thunder, wind and snow rings. It covers whatever was painted earlier
// below y 335 or so, so scenery goes before it and things standing on the ring after it.
void Ring(Scene& s, Colour pennants) {
    Ground(s, {{-20, 345}, {200, 335}, {520, 337}, {740, 348}});
    Banner(s, {205, 368}, 150, pennants);
    Banner(s, {500, 368}, 150, pennants);
    Paving(s, {360, 418}, 345, 54);
}

void ThunderRing(Scene& s) {
    Sky(s, Hex(0x6c6a8c), 0.55f, 300);
    FarRange(s, {160, 170, 420, 160}, 0.4f);
    Mountain(s, {90, 360}, 380, 250, 0.8f);
    Mountain(s, {650, 360}, 340, 210, 0.7f);
    // The bolts start at y 80 and the clouds come after them, hiding their upper ends.
    Lightning(s, {170, 80}, {240, 230});
    Lightning(s, {570, 80}, {520, 210});
    // Only the first element needs to name Point: the list's type is deduced from it, and the bare
    // braces then convert.
    for (const Point centre : {Point{150, 84}, {590, 80}, {370, 40}}) Cloud(s, centre, 190, Hex(0x8f94ac));
    Ring(s, kJade);
    Drum(s, {360, 366}, 78);
    Tree(s, {30, 385}, 220, Crown::Blossom, 0.15f);
    Bamboo(s, {700, 385}, 260, 4);
    Drift(s, {0, 160, 720, 240}, 26, kPeach);
}

void RainRing(Scene& s) {
    Sky(s, kIndigo, 0.4f, 280);
    FarRange(s, {-20, 190, 760, 115}, 0.4f);
    Mountain(s, {620, 320}, 400, 280, 0.75f);
    Waterfall(s, {590, 140}, 12, 170);
    // The waterfall drops 170 from y 140, to 310, so the water that starts at 300 covers its foot.
    Water(s, {0, 300, 720, 220}, 0.6f);
    Lotuses(s, {0, 322, 250, 56}, 14, 27);
    Lotuses(s, {480, 322, 250, 56}, 14, 27);
    Boat(s, {362, 346}, 130);
    // This ring stands in water, so it does without Ring and its ground, but the paving repeats
    // Ring's numbers. Change both together to keep the fighters' floor in one place.
    Paving(s, {360, 418}, 345, 54);
    Willow(s, {-10, 400}, 340, 0.18f);
    Lotuses(s, {660, 455, 70, 30}, 4, 32);
    Rain(s, 260);
}

void WindRing(Scene& s) {
    Sky(s, kPersimmon, 0.3f, 280);
    Geese(s, {300, 190}, 5, 7);
    FarRange(s, {-20, 190, 500, 140}, 0.34f);
    Mountain(s, {560, 360}, 440, 270, 0.85f);
    Grove(s, {0, 290, 720, 52}, kPersimmon, 0.6f);
    Ring(s, kVermilion);
    Drum(s, {360, 366}, 60);
    Tree(s, {30, 385}, 310, Crown::Maple, 0.3f);
    Reeds(s, {680, 390}, 130, 10);
    Gust(s, {480, 70}, 240);
    Gust(s, {420, 232}, 150);
    Drift(s, {120, 60, 600, 320}, 70, kVermilion);
}

void SnowRing(Scene& s) {
    Sky(s, kIndigo, 0.5f, 380);
    FarRange(s, {-20, 170, 760, 150}, 0.4f);
    Mountain(s, {140, 350}, 420, 270, 0.7f);
    Mountain(s, {600, 350}, 400, 220, 0.7f);
    Grove(s, {0, 295, 720, 48}, s.tints.leaf, 0.55f);
    // Painted before Ring, whose ground begins near y 336 and hides the gate's foot at 352,
    // setting it behind the rise.
    Gate(s, {355, 352}, 104);
    Ring(s, kIndigo);
    Tree(s, {40, 388}, 250, Crown::Plum, 0.2f);
    Pine(s, {690, 390}, 300, -0.14f);
    Snowfall(s, 240);
}

// The walkers stand in the left third, by the lamp that they guard.
void NightPath(Scene& s) {
    Ground(s, {{-20, 250}, {240, 244}, {480, 262}, {740, 256}});
    Road(s, {{-30, 292}, {300, 290}, {750, 304}}, 130, 110);
    LampPost(s, {26, 272}, 150);
    // Set here, ahead of the Nightfall that both callers make afterwards; a caller that darkened
    // first would have no lamplight to spare.
    s.Light({190, 250}, 150);
}

void OgreNight(Scene& s) {
    FarRange(s, {-20, 60, 760, 150}, 0.5f);
    Mountain(s, {290, 260}, 380, 190, 0.55f);
    Grove(s, {0, 195, 720, 58}, s.tints.leaf, 0.6f);
    NightPath(s);
    Pine(s, {700, 275}, 260, -0.16f);
    s.Nightfall();
    Moon(s, {400, 56}, 22);
    // One mist lies behind the ogre and a second, over rows 276 to 336, in front of its feet at
    // 306.
    s.canvas.Mist({330, 60, 420, 260}, 0.35f, kWhite);
    s.Figure("ogre", {535, 306}, 290);
    s.canvas.Mist({320, 276, 440, 60}, 0.6f, kWhite);
}

void DragonNight(Scene& s) {
    Mountain(s, {220, 280}, 380, 250, 0.8f);
    Mountain(s, {690, 300}, 340, 300, 0.9f);
    Waterfall(s, {655, 70}, 16, 200);
    Water(s, {0, 244, 720, 110}, 0.8f);
    Shore(s, {{-60, 250}, {200, 244}, {350, 268}, {330, 312}, {100, 340}, {-60, 330}});
    // The walkers stand on a shore here, so NightPath is not used; the lamp and its light repeat
    // its numbers.
    LampPost(s, {26, 272}, 150);
    s.Light({190, 250}, 150);
    s.Nightfall(Hex(0x5a8496));
    Lightning(s, {400, -10}, {365, 130});
    s.Aloft("dragon", {530, 304}, 300);
    Rain(s, 170, kWhite);
}

void FrostNight(Scene& s) {
    Sky(s, kIndigo, 0.5f, 280);
    Mountain(s, {200, 260}, 420, 180, 0.7f);
    Mountain(s, {600, 260}, 400, 220, 0.8f);
    NightPath(s);
    Tree(s, {700, 280}, 230, Crown::Bare, -0.2f);
    s.Nightfall(Hex(0x7880b0));
    Moon(s, {380, 62}, 30);
    // Shares the figure's x, 535, and is painted first so that it shines from behind.
    s.canvas.Glow({535, 180}, 190, kWhite, 0.45f);
    s.Figure("frost", {535, 304}, 285);
    Snowfall(s, 140);
}

}  // namespace

void AddArenas(Catalogue& catalogue) {
    using enum Season;
    // Two columns give cells of 900 by 600, which is 720 by 480 enlarged 1.25 times. The night
    // sheet has one column, and its 1200 rows give three cells of 900 by 400, the same enlargement
    // of 720 by 320.
    AddSheet(catalogue, "rings", {1800, 1200, 2},
             {{ThunderRing, Spring}, {RainRing, Summer}, {WindRing, Autumn}, {SnowRing, Winter}});
    AddSheet(catalogue, "night", {900, 1200}, {{OgreNight, Spring}, {DragonNight, Summer}, {FrostNight, Winter}});
}

}  // namespace jichuan::art
