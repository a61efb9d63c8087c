// The home village: three streets of 720 units. A building stands on each place where the home page puts a sign.
#include "pictures/Pictures.h"
#include "scenery/Motifs.h"
#include "studio/Rig.h"

namespace jichuan::art {
namespace {

constexpr Rect kWhole = {0, 0, 2160, 720};
constexpr Rect kRidge = {-30, 80, 2220, 300};  // wider than the village, since it slides
// The wheel's bone, its layer's area and the drawing inside that layer all use this point, so the
// wheel moves as a whole when it changes.
constexpr Point kHub = {2062, 452};
constexpr float kWheelRadius = 74;
// Serves as the default detail of a layer and as the scale of the flat picture. At 1.25 the
// village of 2160 by 720 units becomes 2700 by 900 pixels.
constexpr float kPixelsPerUnit = 1.25f;

void Heavens(Scene& s) {
    s.canvas.Fill();
    for (const float x : {100.f, 900.f, 1650.f}) s.canvas.Mist({x - 300, 30, 1000, 260}, 0.11f, kPeach);
}

// The street tabs lie over the sky down to y 100.
void Ridge(Scene& s) {
    FarRange(s, {-30, 108, 2220, 170}, 0.26f);
    for (const Point summit : {Point{270, 130}, {660, 112}, {1190, 135}, {1450, 125}, {1700, 135}})
        Mountain(s, {summit.x, 320}, 320, 320 - summit.y, 0.3f);
    Geese(s, {540, 128}, 5, 6);
}

// The upper signs hang on small buildings that look down from their cliffs.
void Heights(Scene& s) {
    // Each cliff reaches down to y 310 whatever its top, so the first is 154 deep. The buildings
    // below repeat these tops to within a few units, so a cliff and its building have to be moved
    // together.
    for (const Point top : {Point{126, 156}, {405, 176}, {850, 146}, {1316, 162}, {1570, 166}, {1812, 180}}) {
        Bluff(s, top, 84, 310 - top.y, 0.55f);
        Grove(s, {top.x - 46, top.y - 26, 92, 26}, s.tints.leaf, 0.4f);
    }
    House(s, {122, 154}, 62, {.front = Front::Cloth});
    Gate(s, {405, 178}, 66);
    Pavilion(s, {850, 144}, 46);
    Pagoda(s, {1316, 162}, 33, 3);
    House(s, {1564, 164}, 60, {.roofing = Roofing::Thatch, .front = Front::Kitchen});
    House(s, {1818, 178}, -64, {.front = Front::Shop});
    Mountain(s, {2075, 400}, 400, 280, 0.85f);
    Waterfall(s, {2095, 200}, 12, 140);
    Haze(s, {0, 215, 1900, 90}, 0.85f);
}

void Valley(Scene& s) {
    Grove(s, {0, 262, 2030, 52}, s.tints.leaf, 0.3f);
    Ground(s, {{-20, 268}, {260, 290}, {640, 312}, {1080, 318}, {1500, 300}, {1900, 296}, {2180, 330}});
    // Bare paper between the houses, so that the signs and figures have room.
    for (float x = -100; x < kWhole.width; x += 260) s.canvas.Mist({x, s.Any(400, 470), 520, 170}, 0.6f);
    Road(s, {{300, 300}, {292, 380}, {350, 480}, {330, 610}}, 40, 130);
    Road(s, {{1060, 450}, {1050, 510}, {1060, 570}}, 90, 170);
    Road(s, {{1810, 310}, {1770, 400}, {1800, 490}, {1770, 590}}, 36, 100);
    // The two roads along the front leave a gap from x 640 to 770 for the stream. The bridge in
    // Market closes it: 220 wide and standing at x 704, it reaches from about 585 to 823.
    Road(s, {{-30, 625}, {300, 600}, {500, 612}, {640, 600}}, 170, 140);
    Road(s, {{770, 600}, {1060, 592}, {1400, 622}, {1760, 618}, {1990, 650}}, 200, 170);
    Stream(s, {{690, 318}, {650, 380}, {720, 460}, {690, 570}, {720, 750}}, 24, 120);
    Stream(s, {{2110, 335}, {2125, 430}, {2070, 530}, {2110, 630}, {2080, 750}}, 40, 190);
    for (const Point source : {Point{2082, 342}, {2138, 342}}) Rocks(s, source, 32);
    Haze(s, {0, 280, 1900, 66}, 0.8f);
    // A full veil over the head of the first stream, which starts at (690, 318). It has to come
    // after the stream to hide the cut end.
    s.canvas.Mist({590, 280, 200, 90}, 1);
}

void Market(Scene& s) {
    LanternString(s, {226, 214}, {388, 262}, 5, 12);
    Stall(s, {70, 278}, 84, kIndigo, kGamboge);
    Stall(s, {185, 284}, 88, kVermilion, kPersimmon);
    Tree(s, {598, 345}, 165, Crown::Blossom, 0.1f);
    House(s, {452, 352}, 150, {.front = Front::Jade, .lanterns = true});
    House(s, {128, 410}, -125, {.roofing = Roofing::Thatch, .front = Front::Kitchen});
    Banner(s, {338, 400}, 120, kVermilion);
    LanternString(s, {196, 352}, {340, 290}, 4, 15);
    House(s, {112, 540}, 145, {.lanterns = true});
    Stall(s, {430, 510}, 92, kJade, kVermilion);
    Pavilion(s, {548, 548}, 112);
    LampPost(s, {248, 560}, 130);
    LanternString(s, {250, 432}, {492, 440}, 6, 17);
    Fowl(s, {700, 490}, 20, true);
    Fowl(s, {716, 512}, -17, true);
    ArchBridge(s, {704, 612}, 220);
    Basket(s, {250, 662}, 40, kPersimmon);
    Jar(s, {290, 658}, 32, kIndigo);
    Bush(s, {24, 700}, 130, s.tints.leaf);
    Reeds(s, {630, 690}, 70, 6);
    Flowers(s, {120, 670, 460, 40}, 9, kPeach);
}

void Lodge(Scene& s) {
    Pine(s, {748, 372}, 150, -0.08f);
    Bamboo(s, {925, 400}, 150, 3, 0.6f);
    House(s, {838, 352}, 104, {.roofing = Roofing::Thatch});
    House(s, {1052, 440}, 215, {.upstairs = true, .lanterns = true, .lit = true});
    Vine(s, {{944, 440}, {938, 380}, {950, 342}, {1000, 340}});
    House(s, {1305, 358}, 135, {.roofing = Roofing::Thatch, .front = Front::Kitchen, .lanterns = true});
    Smoke(s, {1360, 256}, 60);
    Jar(s, {1140, 462}, 26, kIndigo);
    Jar(s, {1164, 466}, 20);
    Willow(s, {772, 540}, 160, -0.15f);
    Bush(s, {912, 456}, 56, s.tints.leaf);
    House(s, {846, 548}, 88, {.roofing = Roofing::Thatch});
    Fowl(s, {890, 590}, 24);
    Fowl(s, {918, 600}, -17);
    Well(s, {1240, 486}, 46);
    Tree(s, {1425, 540}, 200, Crown::Blossom, -0.05f);
    Table(s, {1300, 545}, 84);
    Stool(s, {1236, 548}, 28);
    Stool(s, {1366, 552}, 28);
    Bush(s, {800, 700}, 90, s.tints.leaf);
    Rocks(s, {850, 696}, 70);
    Bush(s, {1420, 706}, 120, s.tints.leaf);
    Flowers(s, {900, 655, 520, 40}, 12, kGamboge);
}

void MillYard(Scene& s) {
    House(s, {1570, 318}, 128, {.front = Front::Physic});
    Smoke(s, {1640, 225}, 90);
    Gate(s, {1812, 316}, 84);
    Tree(s, {1712, 370}, 140);
    Pine(s, {1905, 400}, 170, 0.1f);
    Tree(s, {1990, 380}, 130, Crown::Blossom);
    House(s, {1955, 470}, 170, {.roofing = Roofing::Thatch, .front = Front::Shop});
    Fence(s, {1500, 418}, {1715, 412}, 30);
    Vine(s, {{1560, 392}, {1630, 386}, {1712, 388}});
    HerbBed(s, {1560, 440, 160, 110});
    Sieve(s, {1850, 520}, 54, kVermilion);
    Stove(s, {1945, 552}, 66);
    Firewood(s, {1888, 560}, 36);
    Reeds(s, {2020, 680}, 90, 7);
    Rocks(s, {1560, 695}, 60);
    Flowers(s, {1620, 672, 340, 40}, 7, kPeach);
}

// Later calls paint over earlier ones. Valley lays ground and haze over the feet of the cliffs,
// and the yards then stand on its roads and banks. A new order also changes the random strokes
// that follow.
void Streets(Scene& s) {
    Heights(s);
    Valley(s);
    Market(s);
    MillYard(s);
    Lodge(s);
}

// Paints one area of the village on a canvas of its own, `detail` pixels to the unit: the ridge,
// 2220 by 300 at 0.8, takes 1776 by 240. The name gives the canvas its fingerprint, so it is moved
// out only at the end.
Rig::Part Layer(std::string image, std::string bone, Rect area, void (*compose)(Scene&),
                float detail = kPixelsPerUnit) {
    Canvas canvas(std::lround(area.width * detail), std::lround(area.height * detail), Fingerprint(image));
    {
        // The scene draws on the canvas, so this block ends its life before the canvas is moved
        // away. The shift lets `compose` use village coordinates for a layer that starts
        // elsewhere.
        Scene scene(canvas, canvas.Bounds(), area.width, Season::Spring);
        canvas.Translate(-area.x, -area.y);
        compose(scene);
        canvas.Grain();
    }
    return {std::move(image), std::move(bone), area, std::move(canvas)};
}

Rig VillageRig() {
    constexpr float kLoop = 14;
    Rig rig{.size = {kWhole.width, kWhole.height}};
    // Parts and clips find their bones by these names. The bone is "cloud" while the layer that
    // hangs on it is "clouds".
    rig.bones = {{"root", "", {1080, 720}}, {"wheel", "root", kHub}, {"cloud", "root", {1080, 200}}};
    rig.parts.push_back(Layer("sky", "root", kWhole, Heavens, 0.5f));
    rig.parts.push_back(Layer("ridge", "root", kRidge, Ridge, 0.8f));
    rig.parts.push_back(Layer("streets", "root", kWhole, Streets));
    // The paddles reach 52 fiftieths of the radius, about 77 units for 74. The margin of 6 makes
    // room for 80, so their tips are not cut off as the wheel turns.
    rig.parts.push_back(Layer("wheel", "wheel", Rect{kHub.x, kHub.y, 0, 0}.Grown(kWheelRadius + 6),
                              [](Scene& s) { MillWheel(s, kHub, kWheelRadius); }));
    rig.parts.push_back(Layer("clouds", "cloud", {560, 160, 1480, 80}, [](Scene& s) {
        for (const Point centre : {Point{640, 170}, {1440, 200}, {1950, 196}}) Cloud(s, centre, 92);
    }));
    // Both motions end as they began, so the loop repeats without a jump: the wheel has made a
    // full turn, and the clouds have drifted 26 units and come back.
    rig.clips = {{"idle",
                  kLoop,
                  {{"wheel", Rig::Motion::Turn, {{0, 0}, {kLoop, 360}}, false},
                   {"cloud", Rig::Motion::Move, {{0, 0}, {kLoop / 2, 26}, {kLoop, 0}}}}}};
    return rig;
}

}  // namespace

void AddVillage(Catalogue& catalogue) {
    catalogue.Add({"Village", "Stage/Village", [](const std::filesystem::path& folder) { VillageRig().Save(folder); }});
    catalogue.AddPicture("village", kWhole.width * kPixelsPerUnit, kWhole.height * kPixelsPerUnit, [](Canvas& canvas) {
        canvas.Scale(kPixelsPerUnit);
        // The still picture is the rig at time 0, with wheel and clouds in their starting places.
        // The rig is built afresh here, so its layers are painted again.
        VillageRig().Pose(canvas, "idle", 0);
    });
}

}  // namespace jichuan::art
