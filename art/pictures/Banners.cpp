// The bands across the heads of pages: 720 wide and 200 to 240 high.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

// The trail book covers the left of its three bands with a plaque, and puts a link in the top right corner.
void FirstDays(Scene& s) {
    Sky(s, kPeach, 0.25f, 150);
    Sun(s, {545, 58}, 22);
    FarRange(s, {-20, 70, 760, 110});
    Mountain(s, {250, 200}, 420, 190, 0.55f);
    // The ground climbs to the right, from y 200 to 112. At x 668 it is near 131, which is where
    // the steps begin; reshaping the slope means moving them.
    Ground(s, {{-20, 200}, {380, 186}, {560, 160}, {740, 112}});
    Steps(s, {668, 132}, {590, 216}, 110, 7);
    Tree(s, {440, 185}, 120, Crown::Blossom, -0.1f);
    LampPost(s, {690, 200}, 84);
    Flowers(s, {400, 196, 120, 14}, 5, kPeach);
    s.Figure("ali", {535, 202}, 140);
}

void Achievements(Scene& s) {
    Sky(s, kGamboge, 0.3f, 170);
    FarRange(s, {-20, 90, 760, 110}, 0.4f);
    Mountain(s, {200, 230}, 340, 170, 0.5f);
    Haze(s, {0, 170, 720, 60});
    // A summit: both ends drop to y 230, below the band's foot at about 212, and the two clouds
    // painted last cover its flanks.
    Ground(s, {{380, 230}, {440, 172}, {560, 162}, {670, 174}, {720, 230}});
    Rocks(s, {470, 208}, 50);
    Banner(s, {452, 182}, 160, kVermilion);
    s.Figure("festival#chest", {618, 186}, 76);
    s.Feeling("ali", "glad", {535, 184}, 132);
    Cloud(s, {385, 198}, 130);
    Cloud(s, {710, 196}, 110);
}

void Homecoming(Scene& s) {
    Sky(s, kPersimmon, 0.35f, 200);
    FarRange(s, {-20, 50, 520, 110}, 0.36f);
    // The geese, the house and both figures are placed at x 450 or more, away from the plaque.
    Geese(s, {450, 44}, 5, 6);
    Hill(s, {180, 190}, 520, 90);
    Ground(s, {{-20, 168}, {360, 160}, {740, 156}});
    House(s, {625, 182}, -105, {.roofing = Roofing::Thatch, .lanterns = true, .lit = true});
    Smoke(s, {585, 104}, 80);
    Fence(s, {250, 184}, {470, 178}, 34);
    s.Figure("ali", {480, 204}, 125);
    s.Feeling("gu", "glad", {590, 206}, -80);
    Reeds(s, {706, 222}, 70, 6);
    Drift(s, {400, 40, 200, 110}, 9, kPersimmon);
}

// Seen from the air, over the roofs of the town.
void MailDelivered(Scene& s) {
    Sky(s, kJade, 0.3f, 200);
    Sun(s, {150, 62}, 24);
    FarRange(s, {-20, 90, 560, 120}, 0.36f);
    Grove(s, {0, 185, 520, 60}, s.tints.leaf, 0.55f);
    // From here to the large house, each foot is at y 250 or lower, below the band's 240 rows, so
    // the roofs show and the ground floors do not. The nearest house is the largest and is sunk
    // deepest, to 345.
    Pagoda(s, {58, 250}, 56, 5);
    House(s, {190, 272}, 100);
    House(s, {345, 288}, -112, {.roofing = Roofing::Thatch});
    Tree(s, {470, 290}, 170, Crown::Blossom, -0.1f);
    House(s, {630, 345}, -235, {.upstairs = true, .lanterns = true});
    Cloud(s, {210, 140}, 100);
    Gust(s, {250, 92}, 130);
    s.Aloft("bluewing", {365, 150}, 170, 6);
    s.Figure("dumpling", {590, 228}, -112);
}

void MailDelayed(Scene& s) {
    Sky(s, kSlate, 0.4f, 200);
    FarRange(s, {-20, 40, 760, 110}, 0.45f);
    Water(s, {0, 140, 720, 110}, 0.6f);
    Boat(s, {150, 172}, 110, true);
    Shore(s, {{330, 200}, {480, 176}, {760, 170}, {760, 236}, {440, 228}});
    Willow(s, {670, 200}, 210, -0.15f);
    LampPost(s, {545, 205}, 130);
    Lotuses(s, {0, 196, 310, 44}, 15, 30);
    // A pale tint at 0.6 serves as rain gloom, not night.
    s.Nightfall(Hex(0xa4b8c4), 0.6f);
    Rain(s, 190);
    // The umbrella, the bird and the parcel follow both the gloom and the rain, so they keep their
    // colours and no streak crosses them. The umbrella goes first, to stay behind the bird.
    Umbrella(s, {432, 96}, 170, -14, kVermilion);
    s.Figure("bluewing", {425, 214}, -125);
    Parcel(s, {505, 216}, 40, kIndigo);
}

// The date is written over the left half, which is left to the river.
void CalendarFair(Scene& s) {
    Sky(s, kGamboge, 0.2f, 140);
    // The range and the river are held to 0.16 so that the date stays readable over them; the
    // ground starts only at x 300.
    FarRange(s, {-20, 60, 600, 90}, 0.16f);
    Water(s, {0, 150, 460, 60}, 0.16f);
    Grove(s, {400, 96, 320, 44}, kPersimmon, 0.6f);
    Ground(s, {{300, 220}, {380, 156}, {480, 138}, {740, 138}});
    // Widens from 70 behind the gate to 460 at the lower edge, which gives the shallow band its
    // depth.
    Road(s, {{490, 140}, {500, 170}, {520, 240}}, 70, 460);
    Gate(s, {482, 150}, 104);
    Stall(s, {590, 160}, -74, kIndigo, kPersimmon);
    House(s, {715, 186}, -130, {.front = Front::Cloth, .upstairs = true, .lanterns = true});
    LanternString(s, {370, -6}, {630, 8}, 6, 17);
    s.Feeling("ali", "glad", {440, 196}, 108);
    s.Figure("gu", {548, 196}, -74);
    Drum(s, {620, 198}, 38);
}

// From the edge of the table, with two imps peeping over it.
void GiftTray(Scene& s) {
    FoldingScreen(s, {-10, -10, 740, 170}, 8);
    // Both imps have their feet near y 170, and the table top painted later starts at 146, so it
    // hides them from there down.
    s.Feeling("gu", "glad", {160, 168}, 132);
    s.Figure("dumpling", {580, 172}, -160);
    for (const float x : {52.f, 690.f}) Lantern(s, {x, 50}, 50);
    Boards(s, 146, kUmber);
    // The tray is built in three layers: its side, its floor and a gilt line. The floor's ellipse
    // spans 365 plus and minus 160, that is 205 to 525, the same ends as the side; resize them
    // together.
    s.Solid("M205 166Q365 138 525 166L514 184Q365 204 216 184Z", Hex(0x8f3428), 0.9f, 1.8f);
    s.Solid(Path::Ellipse({365, 166}, 160, 19), kVermilion, 0.85f, 1.8f);
    s.Line("M220 180Q365 199 510 180", 2, 0.9f, kGamboge);
    Parcel(s, {272, 172}, 72, kJade);
    s.Figure("festival#chest", {368, 184}, 124);
    Basket(s, {462, 175}, 68, kPersimmon);
    // The coins and the chestnut lie outside the tray's 205 to 525, on the bare table.
    s.Aloft("items#coins", {590, 196}, 46);
    s.Aloft("props#chestnut", {130, 192}, 36);
}

// Over the bridge at sunrise.
void SettingOut(Scene& s) {
    Sky(s, kPeach, 0.35f, 150);
    Sun(s, {560, 62}, 26);
    FarRange(s, {-20, 60, 760, 100}, 0.34f);
    Mountain(s, {690, 170}, 260, 140, 0.6f);
    Water(s, {0, 152, 720, 60}, 0.5f);
    Sail(s, {590, 168}, 28);
    // The two banks leave x 230 to 470 open, so the river shows under the bridge.
    Ground(s, {{-20, 160}, {110, 172}, {230, 215}});
    Ground(s, {{470, 215}, {590, 190}, {740, 184}});
    Willow(s, {40, 185}, 200, 0.15f);
    // The walkers come before the bridge, whose near side then covers their feet. Their heights,
    // 172, 134 and 116, follow the arch up to its middle.
    s.Figure("dumpling", {180, 172}, 84);
    s.Figure("gu", {262, 134}, 78);
    s.Figure("ali", {368, 116}, 118);
    ArchBridge(s, {350, 214}, 380);
    s.Aloft("bluewing", {480, 84}, 70, -10);
    Reeds(s, {680, 215}, 80, 8);
}

// By boat, towards a lit window.
void ComingHome(Scene& s) {
    FarRange(s, {220, 40, 520, 90}, 0.45f);
    Mountain(s, {90, 140}, 340, 130, 0.6f);
    Water(s, {0, 124, 720, 90}, 0.55f);
    Shore(s, {{-40, 128}, {150, 126}, {240, 152}, {160, 178}, {-40, 190}});
    House(s, {100, 156}, 116, {.roofing = Roofing::Thatch, .lanterns = true, .lit = true});
    Jetty(s, {190, 172}, {270, 172});
    LampPost(s, {268, 166}, 92);
    s.Light({450, 140}, 130);
    s.Nightfall(kMidnight, 0.8f);
    Moon(s, {630, 44}, 19);
    for (const float x : {292.f, 640.f}) Glimmer(s, {x, 150}, 30, 46);
    // Seated by paint order: the boat comes after the two and its hull hides them from the waist
    // or so down. All three follow Nightfall and are not dimmed by it.
    s.Feeling("ali", "glad", {412, 176}, -112);
    s.Figure("gu", {590, 174}, -72);
    Boat(s, {495, 184}, 290);
    Reeds(s, {706, 215}, 90, 7);
}

// The night before, by the light of the stove.
void Preparing(Scene& s) {
    BrickWall(s, 150);
    Flagstones(s, 150);
    Shelf(s, {190, 56}, 130, 26);
    for (const float x : {20.f, 44.f}) Garland(s, {x, -6}, 66, x < 30 ? kVermilion : kGamboge);
    s.Pole({560, 24}, {730, 24}, 6, kUmber);
    s.Aloft("tools#cape", {610, 124}, 104);
    s.Aloft("tools#sandals", {686, 84}, 52);
    Firewood(s, {205, 170}, 62);
    Stove(s, {100, 204}, 160);
    Rug(s, {410, 182}, 330, kIndigo);
    s.Light({330, 140}, 190);
    s.Nightfall(Hex(0x8c8cb0), 0.9f);
    // Painted after Nightfall, as are the figures below, so that the darkening of the room does
    // not fall on them.
    NightWindow(s, {385, 20, 116, 72});
    s.Figure("ali", {305, 190}, 145);
    s.Figure("items#bag", {420, 194}, 76);
    s.Figure("dumpling", {520, 192}, -108);
}

// Out of the garden gate.
void Ready(Scene& s) {
    Sky(s, kJade, 0.25f, 100);
    Bamboo(s, {70, 120}, 190, 5, 0.7f);
    Ground(s, {{-20, 168}, {360, 166}, {740, 168}});
    GardenWall(s, {-20, 172}, {740, 172}, 142);
    // The lambda paints the view through the opening, in the band's own coordinates and not the
    // gate's, so moving the gate means moving the view. The wall must already be there, since the
    // gate is set into it.
    MoonGate(s, {440, 172}, 136, [&] {
        Sun(s, {470, 82}, 13);
        Mountain(s, {415, 160}, 190, 92, 0.6f);
        Ground(s, {{360, 146}, {440, 142}, {520, 148}});
        Road(s, {{456, 143}, {436, 158}, {440, 180}}, 10, 90);
    });
    // Starts at x 440 with width 90, just as the path inside the gate ends, so the two join under
    // the arch.
    Road(s, {{440, 174}, {430, 190}, {400, 230}}, 90, 420);
    Tree(s, {670, 190}, 180, Crown::Blossom, -0.2f);
    Rocks(s, {590, 190}, 54);
    Bush(s, {40, 192}, 110, s.tints.leaf);
    s.Feeling("gu", "glad", {165, 196}, 90);
    s.Figure("items#bag", {240, 198}, 50);
    s.Figure("ali", {330, 198}, 140);
}

// Across the desk of the post station's clerk.
void WritingALetter(Scene& s) {
    PaperWall(s, 200);
    Drawers(s, {-10, 30, 170, 150}, 4, 5);
    MoonWindow(s, {540, 84}, 66);
    // Painted before the desk, which covers the clerk from y 172 down.
    s.Figure("dumpling", {290, 196}, 200);
    Boards(s, 172, kOchre);
    {
        // Lays the letter flat on the desk by squeezing its height to 0.28. The translation must
        // come before the scaling, or y 202 would shrink to about 57; the letter is then drawn at
        // the origin. The scope ends before the writing set, which stays upright.
        const Canvas::Scope flat(s.canvas);
        s.canvas.Translate(300, 202);
        s.canvas.Scale(1, 0.28f);
        Leaflet(s, {}, 130, -6);
    }
    WritingSet(s, {455, 208}, 100);
    s.Aloft("festival#letter", {140, 222}, 76, -8);
    PlumVase(s, {655, 214}, 50);
}

// Beside a brook in the bamboo.
void ReadingALetter(Scene& s) {
    Sky(s, kJade, 0.2f, 200);
    // Far bamboo goes under the haze, and the two larger clumps further down go over it, which
    // sets them nearer.
    for (const float x : {60.f, 190.f, 470.f, 600.f}) Bamboo(s, {x, 180}, 250, 4, 0.3f);
    Haze(s, {0, 110, 720, 80}, 0.7f);
    Ground(s, {{-20, 168}, {300, 176}, {740, 164}});
    Stream(s, {{560, 170}, {600, 196}, {500, 222}, {470, 270}}, 30, 150);
    Bamboo(s, {40, 250}, 340, 4);
    Bamboo(s, {690, 245}, 330, 4);
    Rocks(s, {150, 220}, 76);
    // The bird is drawn without its letter because the letter is now the open leaflet below. That
    // comes before Ali, who therefore overlaps it, and whose lamp is left out as well.
    s.Figure("bluewing", {150, 172}, 92, {.without = {"letter"}});
    Leaflet(s, {392, 152}, 66, 12);
    s.Feeling("ali", "glad", {315, 222}, 190, {.without = {"lamp"}});
    Drift(s, {100, 30, 520, 110}, 12, s.tints.leaf);
}

}  // namespace

void AddBanners(Catalogue& catalogue) {
    using enum Season;
    // The bands of a sheet are stacked, so its size fixes how high each is painted. For courier,
    // 720 over two bands is 360, and at 1080 to 720 wide that makes 240 rows; trailbook comes to
    // about 212, helpdesk to 234 and the others to about 203. Adding a band or changing a size
    // changes how much of each scene is seen.
    AddSheet(catalogue, "trailbook", {935, 825}, {{FirstDays}, {Achievements, Summer}, {Homecoming, Autumn}});
    AddSheet(catalogue, "courier", {1080, 720}, {{MailDelivered}, {MailDelayed, Summer}});
    AddSheet(catalogue, "fair", {1080, 608}, {{CalendarFair, Autumn}, {GiftTray}});
    AddSheet(catalogue, "journey", {1080, 608}, {{SettingOut}, {ComingHome, Autumn}});
    AddSheet(catalogue, "hearth", {1080, 608}, {{Preparing}, {Ready}});
    AddSheet(catalogue, "helpdesk", {1080, 702}, {{WritingALetter}, {ReadingALetter, Summer}});
}

}  // namespace jichuan::art
