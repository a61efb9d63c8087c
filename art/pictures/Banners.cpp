// The bands across the heads of pages: 720 wide and 200 to 240 high.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// Far hills, a belt of trees and a road, fitted to the band's height.
void Wayside(Scene& s, float mountainX) {
    const float horizon = s.height * 0.7f;
    FarRange(s, {-20, horizon - 105, 760, 100});
    Mountain(s, {mountainX, horizon + 12}, 330, horizon, 0.55f);
    Haze(s, {0, horizon - 50, 720, 60}, 0.45f);
    Grove(s, {0, horizon - 30, 720, 34}, s.tints.leaf, 0.45f);
    Ground(s, {{-20, horizon}, {300, horizon + 4}, {740, horizon - 2}});
    Road(s, {{-30, s.height - 24}, {360, s.height - 20}, {750, s.height - 26}}, 85, 90);
}

void FirstDays(Scene& s) {
    Sun(s, {400, 50}, 20);
    Wayside(s, 220);
    Tree(s, {680, 185}, 100, Crown::Blossom, -0.15f);
    s.Pole({440, 180}, {442, 18}, 4, kUmber);
    LanternString(s, {442, 22}, {610, -8}, 7, 13);
    s.Figure("ali", {550, 198}, 150);
}

void Achievements(Scene& s) {
    Wayside(s, 400);
    Pagoda(s, {680, 175}, 46, 3);
    Banner(s, {455, 190}, 140, kVermilion);
    s.Figure("festival#chest", {610, 204}, 88);
    s.Figure("dumpling", {520, 200}, 115);
}

void Homecoming(Scene& s) {
    Sky(s, kPersimmon, 0.3f, 200);
    Wayside(s, 260);
    House(s, {640, 170}, -130, {.roofing = Roofing::Thatch, .lanterns = true, .lit = true});
    s.Figure("ali", {485, 200}, 125);
    s.Feeling("gu", "glad", {610, 202}, -84);
}

void MailDelivered(Scene& s) {
    Wayside(s, 130);
    House(s, {560, 190}, 150, {.lanterns = true});
    Tree(s, {700, 200}, 180, Crown::Blossom, -0.15f);

    s.Aloft("bluewing", {285, 140}, 140, 12);
    s.Figure("dumpling", {425, 226}, -125);
    Parcel(s, {520, 226}, 44, kIndigo);
}

void MailDelayed(Scene& s) {
    Sky(s, kSlate, 0.4f, 200);
    Wayside(s, 560);
    Willow(s, {90, 205}, 200);
    Pavilion(s, {360, 212}, 195);
    LampPost(s, {520, 212}, 120);
    s.Nightfall(Hex(0xa4b8c4), 0.6f);
    Rain(s, 170);
    s.Figure("bluewing", {350, 206}, 110);
    Parcel(s, {440, 226}, 40, kVermilion);
}

void CalendarFair(Scene& s) {
    Wayside(s, 190);
    Gate(s, {360, 168}, 112);
    Stall(s, {85, 178}, 118, kVermilion, kGamboge);
    Stall(s, {630, 178}, -118, kIndigo, kPersimmon);
    LanternString(s, {-10, 14}, {295, 60}, 6, 17);
    LanternString(s, {425, 60}, {730, 14}, 6, 17);
    s.Feeling("ali", "glad", {240, 194}, 120);
    s.Figure("gu", {490, 194}, -84);
}

void GiftTray(Scene& s) {
    Room(s, {0, 0, 720, s.height}, 140);
    MoonWindow(s, {135, 84}, 44);
    Jar(s, {60, 186}, 44, kIndigo);
    Lantern(s, {540, 54}, 28);
    for (const float x : {255.f, 505.f}) s.Pole({x, 178}, {x, 198}, 16, kUmber);
    s.Solid("M205 160Q380 132 555 160L542 180Q380 198 218 180Z", Hex(0x8f3428), 0.9f, 1.8f);
    s.Solid(Path::Ellipse({380, 160}, 175, 19), kVermilion, 0.85f, 1.8f);
    s.Line("M222 175Q380 194 538 175", 2, 0.9f, kGamboge);
    Parcel(s, {285, 168}, 70, kJade);
    s.Figure("festival#chest", {385, 176}, 120);
    Basket(s, {480, 168}, 64, kPersimmon);
    s.Figure("dumpling", {620, 192}, -125);
    Lantern(s, {225, 50}, 28);
}

void SettingOut(Scene& s) {
    Sky(s, kPeach, 0.3f, 140);
    Sun(s, {430, 52}, 22);
    Wayside(s, 590);
    Willow(s, {50, 168}, 165);
    s.Figure("dumpling", {170, 190}, 92);
    s.Figure("gu", {270, 192}, 88);
    s.Figure("ali", {395, 194}, 130);
    s.Aloft("bluewing", {510, 105}, 78, -10);
}

void ComingHome(Scene& s) {
    Wayside(s, 560);
    House(s, {110, 166}, 145, {.roofing = Roofing::Thatch, .front = Front::Kitchen, .lanterns = true, .lit = true});
    Tree(s, {690, 175}, 165, Crown::Maple, -0.15f);
    s.Nightfall(kMidnight, 0.7f);
    Moon(s, {330, 44}, 17);
    s.Feeling("ali", "glad", {345, 194}, -130);
    s.Figure("gu", {470, 192}, -88);
    Basket(s, {555, 192}, 50, kPersimmon);
}

void Preparing(Scene& s) {
    Room(s, {0, 0, 720, s.height}, 146);
    Shelf(s, {395, 78}, 190, 28);
    for (const float x : {205.f, 228.f, 630.f}) Garland(s, {x, 28}, 62, x == 228 ? kGamboge : kVermilion);
    Stove(s, {115, 182}, 115);
    s.Figure("ali", {280, 192}, -145);
    s.Figure("items#bag", {420, 196}, 88);
    s.Figure("dumpling", {545, 192}, -112);
    Jar(s, {660, 186}, 54);
}

void Ready(Scene& s) {
    Wayside(s, 600);
    House(s, {70, 168}, 150, {.lanterns = true});
    Parcel(s, {215, 190}, 44, kIndigo);
    s.Feeling("gu", "glad", {290, 192}, 90);
    s.Figure("ali", {420, 194}, 145);
    Banner(s, {540, 185}, 140, kVermilion);
    Rocks(s, {680, 200}, 60);
}

void WritingALetter(Scene& s) {
    Room(s, {0, 0, 720, s.height}, 168);
    MoonWindow(s, {560, 94}, 56);
    Shelf(s, {55, 92}, 140, 28);
    s.Figure("dumpling", {265, 218}, 160);
    Table(s, {430, 226}, 190, false);
    {
        const Canvas::Scope flat(s.canvas);
        s.canvas.Translate(410, 154);
        s.canvas.Scale(1, 0.3f);
        Leaflet(s, {}, 66, -14);
    }
    s.Aloft("festival#letter", {480, 162}, 62);
    Leaflet(s, {400, 76}, 44, -4);
    Lantern(s, {660, 54}, 30);
    Parcel(s, {110, 216}, 56, kIndigo);
}

void ReadingALetter(Scene& s) {
    Wayside(s, 170);
    Bamboo(s, {680, 215}, 240, 4);
    Rocks(s, {530, 212}, 90);
    s.Figure("bluewing", {525, 156}, -100);
    Leaflet(s, {362, 152}, 66, 12);
    s.Figure("ali", {285, 220}, 190, {.without = {"lamp"}});
}

}  // namespace

void AddBanners(Catalogue& catalogue) {
    using enum Season;
    AddSheet(catalogue, "trailbook", {1020, 900}, {{FirstDays}, {Achievements, Summer}, {Homecoming, Autumn}});
    AddSheet(catalogue, "courier", {1200, 800}, {{MailDelivered}, {MailDelayed, Summer}});
    AddSheet(catalogue, "fair", {1200, 676}, {{CalendarFair, Autumn}, {GiftTray}});
    AddSheet(catalogue, "journey", {1200, 676}, {{SettingOut}, {ComingHome, Autumn}});
    AddSheet(catalogue, "hearth", {1200, 676}, {{Preparing}, {Ready, Summer}});
    AddSheet(catalogue, "helpdesk", {1200, 780}, {{WritingALetter}, {ReadingALetter, Summer}});
}

}  // namespace jichuan::art
