// The story pictures. The cookbook's are 720 square, and mostly shown cut to y 120 to 600.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// Composes five story scenes: four fill a two by two sheet, and the fifth is painted into one
// small part of a large square. Scenery comes first and Nightfall, where used, follows it; the
// characters are added after that, so the night colour does not lie over them. Objects that rest
// on or are held by something are placed by matching coordinates, not by any link in the code.
// AddStories registers both pictures, and the painting happens later in their callbacks.
void AfterTheBanquet(Scene& s) {
    Sky(s, kGamboge, 0.4f, 520);
    FarRange(s, {300, 130, 440, 170}, 0.36f);
    Mountain(s, {600, 380}, 360, 230, 0.6f);
    Ground(s, {{-20, 380}, {360, 370}, {740, 384}});
    House(s, {170, 412}, 290, {.front = Front::Kitchen, .lanterns = true, .lit = true});
    LanternString(s, {400, 200}, {740, 180}, 5, 26);
    Table(s, {590, 440}, 170, false);
    // Stacks of 8, 6 and 4 bowls at x 540, 588 and 636, set 64 above the table's foot so that they
    // rest on its top.
    for (const int stack : {0, 1, 2}) BowlStack(s, {540 + stack * 48.f, 376}, 42, 8 - stack * 2);
    Road(s, {{-30, 540}, {360, 548}, {750, 536}}, 330, 330);
    s.Nightfall(kDusk, 0.35f);
    s.Figure("gu", {92, 566}, 140, {.without = {"pole"}});
    s.Figure("ali", {255, 578}, 205, {.without = {"lamp"}});
    Stool(s, {400, 580}, 84);
    // Shares the stool's x and sits 44 above its foot, so the two must move together.
    s.Aloft("props#chestnut", {400, 536}, 66);
    s.Figure("dumpling", {560, 578}, -175);
    s.Aloft("bluewing", {450, 400}, -120, -12);
    BowlStack(s, {680, 590}, 56, 5);
}

void DownTheMountain(Scene& s) {
    Sky(s, kPeach, 0.3f, 420);
    Sun(s, {540, 215}, 36);
    FarRange(s, {300, 220, 440, 170}, 0.36f);
    Mountain(s, {190, 450}, 520, 340, 0.6f);
    Ground(s, {{300, 440}, {520, 425}, {740, 430}});
    Hamlet(s, {610, 450}, 42, 4);
    Haze(s, {300, 440, 420, 60}, 0.6f);
    // A second, nearer ground. The valley, hamlet and haze are already down, so this slope covers
    // their lower edges and the path can descend in front of them.
    Ground(s, {{-20, 410}, {220, 440}, {480, 486}, {740, 510}});
    Road(s, {{-30, 480}, {240, 530}, {500, 572}, {750, 610}}, 190, 240);
    Pine(s, {30, 440}, 310, 0.2f);
    s.Figure("dumpling", {105, 520}, 145);
    s.Figure("gu", {300, 552}, 150);
    // Placed by the figure before it: nearly the same x, and 122 above its feet.
    s.Aloft("items#pot", {302, 430}, 140, -6);
    s.Figure("ali", {500, 582}, 205);
    s.Aloft("bluewing", {420, 350}, 120, -8);
    Rocks(s, {90, 660}, 120);
    Flowers(s, {160, 600, 400, 100}, 14, kPeach);
}

void LampAtTheFerry(Scene& s) {
    FarRange(s, {-20, 190, 760, 170}, 0.45f);
    Hamlet(s, {330, 368}, 30, 3, true);
    Water(s, {0, 372, 720, 360}, 0.55f);
    Shore(s, {{-60, 450}, {120, 460}, {200, 540}, {130, 640}, {-60, 700}});
    Willow(s, {40, 500}, 380, 0.15f);
    Jetty(s, {110, 560}, {350, 552});
    // The light is set before Nightfall is called, here and in SmallStove; keep that order.
    s.Light({380, 470}, 190);
    s.Nightfall(Hex(0x8c94c8), 0.9f);
    Moon(s, {590, 190}, 30);
    // Uses the moon's x of 590 and starts 20 below the water's edge at y 372, so it reads as the
    // moon's reflection.
    Glimmer(s, {590, 392}, 44, 90);
    Boat(s, {600, 572}, 330);
    s.Aloft("keepers#egret", {485, 544}, 215);
    s.Feeling("gu", "glad", {115, 548}, 115);
    s.Figure("ali", {290, 550}, 205, {.without = {"lamp"}});
    Reeds(s, {670, 720}, 150, 9);
}

// The canteen page lets steam rise from the pot on this stove, and at its narrowest shows only y 205 to 515.
void WarmStall(Scene& s) {
    Sky(s, kGamboge, 0.35f, 520);
    FarRange(s, {-20, 140, 760, 190}, 0.4f);
    Grove(s, {0, 320, 720, 70}, s.tints.leaf, 0.55f);
    Ground(s, {{-20, 390}, {360, 382}, {740, 392}});
    Road(s, {{-30, 570}, {360, 580}, {750, 566}}, 260, 260);
    Tree(s, {665, 430}, 320, Crown::Blossom, -0.15f);
    House(s, {205, 416}, 280, {.roofing = Roofing::Thatch, .front = Front::Shop, .lanterns = true, .lit = true});
    Banner(s, {440, 420}, 210, kVermilion);
    // The page's steam depends on this position. The foot at y 502 is only 13 above the lower
    // limit of the narrowest view.
    Stove(s, {535, 502}, 120);
    Firewood(s, {632, 504}, 60);
    s.Nightfall(kDusk, 0.4f);
    s.Figure("gu", {95, 462}, 104);
    s.Figure("dumpling", {232, 460}, -114);
    // Comes after the two figures, whose feet are at y 462 and 460, so that they stand behind it.
    // The bowls follow at y 449, on its top.
    Table(s, {165, 506}, 165, false);
    for (const float x : {112.f, 148.f, 184.f, 220.f}) Bowl(s, {x, 449}, 31);
    s.Feeling("ali", "glad", {385, 502}, 160);
    s.Aloft("bluewing", {320, 198}, 86);
    Rocks(s, {60, 640}, 90);
    Flowers(s, {380, 640, 340, 60}, 10, kPeach);
}

void SmallStove(Scene& s) {
    Sky(s, kIndigo, 0.4f, 340);
    Mountain(s, {560, 310}, 460, 240, 0.7f);
    Ground(s, {{-20, 320}, {360, 310}, {740, 322}});
    Pine(s, {660, 370}, 290, -0.14f);
    House(s, {260, 380}, 300, {.roofing = Roofing::Thatch, .front = Front::Kitchen, .lanterns = true, .lit = true});
    Fence(s, {490, 372}, {730, 384}, 40);
    s.Light({260, 300}, 190);
    s.Nightfall(kMidnight, 0.7f);
    Moon(s, {90, 70}, 26);
    s.Feeling("ali", "calm", {210, 446}, 165);
    Stool(s, {420, 440}, 62);
    Bowl(s, {420, 402}, 38);
    Snowfall(s, 150);
}

// The ending page shows only this part of its square, measured from the top left; the rest stays clear.
constexpr Rect kEndingShown{0.505f, 1 - 0.048f - 0.18761377f, 0.281f, 0.18761377f};

// Paints SmallStove straight into its crop instead of through AddSheet, whose equal cells could
// not leave the rest of the square empty.
void AddEnding(Catalogue& catalogue) {
    constexpr int kSide = 2048;
    catalogue.AddPicture("scenes", kSide, kSide, [](Canvas& canvas) {
        const Rect shown{kEndingShown.x * kSide, kEndingShown.y * kSide, kEndingShown.width * kSide,
                         kEndingShown.height * kSide};
        // A little over the edge, so that the game's smoothing at the border of the crop finds paint there too.
        constexpr float kBleed = 3;
        const Rect cell{shown.x - kBleed, shown.y - kBleed, shown.width + 2 * kBleed, shown.height + 2 * kBleed};
        // The scene is widened in step with the bleed, so the scale stays that of the shown part:
        // about 575.5 pixels hold 720 units, and the 581.5 painted hold about 727.5. The bleed
        // thus shifts the composition by under 4 units without shrinking it.
        PaintScene(canvas, cell, 720 * cell.width / shown.width, Season::Winter, SmallStove);
    });
}

}  // namespace

void AddStories(Catalogue& catalogue) {
    // The three entries without a season take Composition's default, spring. Each cell is 627
    // pixels square.
    AddSheet(catalogue, "cookbook", {1254, 1254, 2},
             {{AfterTheBanquet, Season::Autumn}, {DownTheMountain}, {LampAtTheFerry}, {WarmStall}});
    AddEnding(catalogue);
}

}  // namespace jichuan::art
