// The three full pages, 720 by 1280.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// The title runs down the middle between the two mountains, and the page's lamp glow lands on the right lantern.
void Kitchen(Scene& s) {
    Sky(s, kPeach, 0.14f, 480);
    Sun(s, {566, 372}, 30);
    FarRange(s, {520, 350, 240, 240}, 0.34f);
    FarRange(s, {230, 570, 300, 120}, 0.26f);
    FarRange(s, {-20, 190, 150, 260}, 0.3f);
    Mountain(s, {690, 760}, 400, 350, 0.5f);
    Mountain(s, {20, 600}, 380, 400, 0.45f);
    Mountain(s, {85, 740}, 480, 440, 1);
    Waterfall(s, {112, 440}, 10, 220);
    Geese(s, {505, 292}, 5, 7);
    Haze(s, {0, 640, 720, 110}, 0.7f);
    Grove(s, {-10, 690, 740, 100}, s.tints.leaf, 0.45f);
    Grove(s, {520, 720, 220, 70}, s.tints.leaf, 0.55f);
    Water(s, {0, 890, 720, 400}, 0.3f);

    s.canvas.Mist({-60, 1030, 840, 220}, 0.7f);
    Shore(s, {{-60, 800},
              {120, 775},
              {480, 790},
              {780, 775},
              {770, 905},
              {600, 918},
              {430, 938},
              {220, 934},
              {60, 952},
              {-60, 940}});
    Road(s, {{110, 905}, {320, 908}, {560, 896}}, 70, 80);
    Bamboo(s, {530, 820}, 250, 4, 0.6f);
    Pine(s, {662, 872}, 360, -0.12f);
    House(s, {308, 882}, 300, {.roofing = Roofing::Thatch, .front = Front::Kitchen, .lanterns = true});
    Vine(s, {{502, 790}, {486, 720}, {440, 676}, {350, 664}});
    Fence(s, {570, 880}, {730, 868}, 38);
    Firewood(s, {528, 896}, 46);
    Jar(s, {574, 904}, 36);
    Tree(s, {44, 915}, 250, Crown::Blossom, -0.05f);
    Rocks(s, {676, 938}, 92);
    Rocks(s, {40, 966}, 70);
    s.Aloft("bluewing", {250, 644}, 76);
    s.Figure("gu", {138, 918}, 98);
    s.Figure("ali", {272, 922}, 152);
    s.Figure("dumpling", {470, 921}, -96);
    Bough(s, {-20, 70}, 250, 100, Crown::Blossom);
    Fowl(s, {650, 1050}, -30, true);
    Fowl(s, {688, 1066}, -20, true);
    Lotuses(s, {0, 1030, 80, 70}, 7, 24);
    Ripples(s, {60, 1225, 560, 50}, 5);
    Reeds(s, {22, 1270}, 150, 10);
    Rocks(s, {40, 1290}, 110);
    Lotuses(s, {600, 1226, 130, 56}, 9, 30);
}

// Lies under every page, so nothing in it may compete with text, nor show as scraps in the margins of a panel.
void Home(Scene& s) {
    Sky(s, kPeach, 0.16f, 420);
    FarRange(s, {160, 250, 400, 170}, 0.16f);
    FarRange(s, {-20, 1130, 760, 190}, 0.22f);
    s.canvas.Fill(kPaper, 0.55f);
}

// A terrace before the lamp tower. Rows 194 to 676 also back the tower fight; below them the page is all text.
void Stage(Scene& s) {
    Sky(s, kGamboge, 0.14f, 600);
    FarRange(s, {-20, 300, 760, 230}, 0.32f);
    Mountain(s, {70, 590}, 360, 350, 0.5f);
    Bluff(s, {634, 362}, 100, 240);
    Pagoda(s, {632, 360}, 54, 5);
    Bush(s, {592, 372}, 36, s.tints.leaf);
    Geese(s, {400, 255}, 5, 7);
    Haze(s, {0, 510, 720, 80});
    Cloud(s, {560, 500}, 120);

    Ground(s, {{-20, 575}, {200, 562}, {520, 566}, {740, 580}}, 130);
    {
        const Canvas::Scope aboveText(s.canvas);
        s.canvas.Enter({0, 0, 720, 690});
        Paving(s, {360, 660}, 440, 80);
    }
    for (const float x : {-110.f, 540.f}) s.canvas.Mist({x, 385, 290, 110}, 0.9f);
    Bough(s, {-20, 330}, 170, 80, Crown::Blossom);
    Bush(s, {40, 590}, 90, s.tints.leaf);
    Rocks(s, {695, 600}, 70);
    for (float x = -200; x < 720; x += 60) s.canvas.Mist({x, 650, 260, 84}, 1);
    FarRange(s, {-20, 1130, 760, 170}, 0.14f);
}

}  // namespace

void AddBackdrops(Catalogue& catalogue) {
    AddSheet(catalogue, "kitchen", {1080, 1920}, {{Kitchen}});
    AddSheet(catalogue, "home", {720, 1280}, {{Home}});
    AddSheet(catalogue, "stage", {900, 1600}, {{Stage}});
}

}  // namespace jichuan::art
