/*
 * Paints houses, towers, walls, bridges and yard fittings as layers of wash and ink, from the back
 * to the front. Larger buildings open a local frame at their foot, where y 0 is the ground and up
 * is negative, and draw fixed shapes that the frame scales to the width asked for. The helpers
 * draw in whatever frame the canvas has at that moment, so storeys are stacked by shifting the
 * canvas between calls. Roofs share one curved surface, on which tiles, straw and snow are placed
 * by their share across and down.
 */
#include "scenery/Buildings.h"

#include "scenery/Plants.h"
#include "scenery/Rooms.h"
#include "scenery/Things.h"

// Every building is drawn about 100 units wide around its own foot, and scaled into place.
namespace jichuan::art {
namespace {

constexpr Colour kPlaster = Hex(0xf3e6c8);
constexpr Colour kStone = Hex(0xa5a392);
constexpr Colour kIndoors = Hex(0x8a5c34);

// One face of a roof. Its ribs sag from the ridge to the eave, whose corners turn up by `flare`.
struct Slope {
    Point ridgeLeft, ridgeRight, eaveLeft, eaveRight;
    // A negative flare, such as the -3 that House gives to thatch, turns the corners down and
    // makes the slope bulge where a tiled one sags.
    float flare = 5;

    // Both shares run from 0 to 1, left to right and ridge to eave. Callers go a little outside
    // that range to let ridges and fringes overhang.
    Point At(float across, float down) const {
        // The fourth power keeps the middle level and lifts the ends sharply: with a flare of 5
        // the eave rises 5 at the corner, but only 0.3 a quarter of the way in.
        const float corner = std::pow(std::abs(2 * across - 1), 4.f);
        const Point top = Lerp(ridgeLeft, ridgeRight, across) - Point{0, corner * flare * 0.45f};
        const Point eave = Lerp(eaveLeft, eaveRight, across) - Point{0, corner * flare};
        // Holds x back and pushes y on, which bends the rib. With a flare of 5, halfway down, x
        // has gone 0.325 of the way to the eave and y already 0.675.
        const float sag = flare * 0.035f * std::sin(down * kPi);
        return {Lerp(top.x, eave.x, down - sag), Lerp(top.y, eave.y, down + sag)};
    }

    // A straight line in roof shares becomes a curve of 15 points in the picture, so whatever is
    // laid on the roof follows its bend.
    Points Run(Point from, Point to) const {
        Points line;
        for (int i = 0; i <= 14; ++i) line.push_back(At(Lerp(from.x, to.x, i / 14.f), Lerp(from.y, to.y, i / 14.f)));
        return line;
    }

    // Each side leaves out its last point because the next one starts there, which gives 56 points
    // without doubles. A `down` below 1 stops the face short of the eave.
    Path Face(float down = 1) const {
        Points outline;
        for (const Points& side :
             {Run({0, 0}, {1, 0}), Run({1, 0}, {1, down}), Run({1, down}, {0, down}), Run({0, down}, {0, 0})})
            outline.insert(outline.end(), side.begin(), side.end() - 1);
        return Path::Line(outline, true);
    }
};

// Has to come after the roof's own texture, which it covers. It stops at 0.86 of the slope, so the
// ends of the tiles or straw still show, and is lifted by 2.5 to look thick.
void SnowCap(Scene& s, const Slope& slope) {
    if (!s.Snowy()) return;
    const Path cap = s.Freehand(slope.Face(0.86f)).Transformed(Transform::Shift({0, -2.5f}));
    s.canvas.Wash(cap, {.colour = kSnow, .opacity = 1, .rim = 0, .mottle = 0, .stray = 1.6f, .body = true});
    s.canvas.Outline(cap, {.colour = kSlate, .width = 0.7f, .opacity = 0.5f});
}

void TileRoof(Scene& s, const Slope& slope, Colour colour = kSlate) {
    s.Solid(slope.Face(), colour, 0.66f, 1.6f);
    // Turns a spacing of 4.6 units at the eave into a share of its width: an eave of 120 gives
    // 0.038 and 26 ribs. The eave must run from left to right, since a negative step would keep
    // the loop from ending.
    const float step = 4.6f / (slope.eaveRight.x - slope.eaveLeft.x);
    for (float across = step; across < 1; across += step) {
        s.Line(Path::Line(slope.Run({across, 0.04f}, {across, 1})), 0.9f, s.Any(0.35f, 0.7f));
        for (float down = s.Any(0.1f, 0.3f); down < 0.95f; down += s.Any(0.1f, 0.3f))
            s.Dab(slope.At(across - step / 2, down), {3.6f, 0}, 0.8f, s.Chance(0.6f) ? kInk : kWhite, 0.35f);
        s.Dot(slope.At(across, 1), 1.25f, Mix(colour, kInk, 0.6f));
    }
    s.Blot(slope.At(s.Any(0.2f, 0.8f), 0.6f), 16, 5, kMoss, 0.3f);
    // The ridge is drawn after the ribs to cover their upper ends, and overhangs by a twentieth on
    // either side.
    s.canvas.Stroke(s.Freehand(Path::Line(slope.Run({-0.05f, 0}, {1.05f, 0}))),
                    {.colour = Mix(colour, kInk, 0.7f), .width = 3.2f, .taper = Taper::None});
    SnowCap(s, slope);
}

// Three courses of straw, the lowest first, each with a ragged fringe.
void ThatchRoof(Scene& s, const Slope& slope) {
    for (const float course : {1.04f, 0.7f, 0.36f}) {
        // The outline goes back along the ridge from right to left, then along the fringe from
        // left to right. Every course therefore starts at the ridge, and the next one hides the
        // upper part of the one before.
        Points outline = slope.Run({1, 0}, {0, 0});
        for (float across = -0.025f; across < 1.03f; across += 0.021f)
            outline.push_back(
                slope.At(across, course + s.Any(-0.04f, 0.04f) + 0.03f * std::sin(across * 15 + course * 9)));
        const Path layer = Path::Line(outline, true);
        s.Tint(layer.Transformed(Transform::Shift({0, 2.4f})), kUmber, 0.4f);
        s.Solid(layer, kStraw, 0.78f, 0);
        for (float across = -0.02f; across < 1.02f; across += s.Any(0.004f, 0.018f)) {
            const Point end = slope.At(across, course + s.Any(-0.1f, 0.07f));
            const Point start = slope.At(across + s.Any(-0.012f, 0.012f), course - s.Any(0.14f, 0.34f));
            // The second chance is taken only when the first fails, so about 25 straws in 100 are
            // ink, 22 white and the rest umber.
            const Colour colour = s.Chance(0.25f) ? kInk : s.Chance(0.3f) ? kWhite : kUmber;
            s.Flick(end, start, 0.5f, 0.8f, colour, s.Any(0.2f, 0.6f));
        }
        for (const float side : {0.f, 1.f})
            s.Line(Path::Line({slope.At(side, course - 0.36f), slope.At(side * 1.04f - 0.02f, course)}), 1.5f);
    }
    s.Blot(slope.At(s.Any(0.2f, 0.8f), 0.55f), 18, 6, kMoss, 0.3f);
    s.Solid(Ribbon(slope.Run({-0.03f, 0}, {1.03f, 0}), [](float) { return 2.6f; }), kOchre, 0.8f, 1.2f);
    for (float across = 0.08f; across < 1; across += 0.14f)
        s.Line(Path::Line(slope.Run({across, -0.09f}, {across, 0.09f})), 1.1f);
    SnowCap(s, slope);
}

// A hipped roof seen from the front.
void HipRoof(Scene& s, float eave, float halfWidth, float rise, float ridge, Colour colour = kSlate) {
    s.Tint(Path::Box({-halfWidth * 0.72f, eave - 1, halfWidth * 1.44f, 6}), kInk, 0.35f);
    TileRoof(s, {{-ridge, eave - rise}, {ridge, eave - rise}, {-halfWidth, eave}, {halfWidth, eave}, 9}, colour);
}

void Window(Scene& s, Rect pane, bool lit) {
    s.Solid(Path::Box(pane), lit ? kLamplight : kStraw, lit ? 0.95f : 0.4f, 1.2f);
    for (int bar = 1; bar < 4; ++bar) {
        const float x = pane.x + pane.width * bar / 4, y = pane.y + pane.height * bar / 4;
        s.Rule({x, pane.y}, {x, pane.Bottom()}, 0.6f, 0.7f, kUmber);
        // The middle crossbar is left out, so three upright bars meet only two level ones.
        if (bar != 2) s.Rule({pane.x, y}, {pane.Right(), y}, 0.6f, 0.7f, kUmber);
    }
    if (lit) s.Light(pane.Centre(), 26);
}

// Rows start up to one course left of the wall and run past its right side, so that the joints do
// not line up. The clip trims them, and the scope ends it with the function. `course` must be
// above zero, as both loops advance by it.
void Masonry(Scene& s, const Path& wall, float course, Colour colour = kStone) {
    s.Solid(wall, colour, 0.6f, 1.3f);
    Canvas::Scope scope(s.canvas);
    s.canvas.Clip(wall);
    const Rect area = wall.Bounds();
    for (float y = area.y; y < area.Bottom(); y += course)
        for (float x = area.x - s.Any(0, course); x < area.Right();) {
            const float length = course * s.Any(1.5f, 2.6f);
            if (s.Chance(0.3f)) s.Tint(Path::Box({x, y, length, course}), s.Chance(0.5f) ? kSlate : kMoss, 0.22f);
            // Draws only the left and lower edge of a block, since its neighbours supply the other
            // two. One block in five gets no joint, which keeps the wall from looking ruled.
            if (s.Chance(0.8f)) s.Line(Path::Line({{x, y}, {x, y + course}, {x + length, y + course}}), 0.7f, 0.5f);
            x += length;
        }
}

void DoorFront(Scene& s, const HouseStyle& style) {
    s.Solid("M-11 0V-32H11V0Z", style.lit ? kLamplight : kIndoors, 0.85f, 1.2f);
    s.Solid("M-11-32H11V-19H1L0-28L-1-19H-11Z", kIndigo, 0.85f, 0.8f);
    for (const float x : {-15.5f, 12.5f}) s.Tint(Path::Box({x, -30, 3, 21}), kVermilion, 0.9f);
    for (const float x : {-42.f, 22.f}) Window(s, {x, -31, 20, 16}, style.lit);
    if (style.lit) s.Light({0, -8}, 34);
}

// Goods are hung at the back first, and the counter or stove is then set in front of them. House
// sends Front::Door elsewhere, and Front::Open shows just the lit room.
void OpenFront(Scene& s, const HouseStyle& style) {
    s.Solid("M-47 0V-42H47V0Z", kIndoors, 0.62f, 1);
    s.canvas.Glow({0, -16}, 40, kLamplight, 0.65f);
    if (style.lit) s.Light({0, -16}, 58);
    if (style.front == Front::Cloth) {
        Cloths(s, {-44, -34}, {44, -34}, 24);
    } else if (style.front == Front::Jade) {
        for (int i = 0; i < 5; ++i) Pendant(s, {-36 + i * 18.f, -27.f + i % 2 * 4}, 11);
    } else if (style.front == Front::Physic) {
        Drawers(s, {-44, -37, 60, 24}, 6, 3);
        s.Aloft("items#gourd", {32, -17}, 19);
    } else if (style.front != Front::Open) {
        // A shop shelf of 88 fills the whole opening, from -44 to 44. In a kitchen it stops at -4
        // and leaves the right side to the stove and garlands.
        Shelf(s, {-44, -22}, style.front == Front::Shop ? 88 : 40, 8);
    }
    if (style.front == Front::Kitchen) {
        for (const float x : {4.f, 11.f, 42.f}) Garland(s, {x, -38}, 15, x == 11 ? kGamboge : kVermilion);
        Stove(s, {22, 2}, 34);
        Table(s, {-25, 1}, 34);
    } else if (style.front != Front::Open) {
        s.Solid("M-47 0V-12H16V0Z", kOchre, 0.8f, 1.1f);
        s.Line("M-47-9H16M-31-9V0M-15-9V0M0-9V0", 0.7f, 0.6f);
        Jar(s, {33, 1}, 14, kUmber);
    }
}

// Lattice windows from post to post, under a name board.
void Gallery(Scene& s, bool lit) {
    for (const float x : {-44.f, -30.f, 17.f, 31.f}) Window(s, {x, -33, 13, 21}, lit);
    s.Solid(Path::Ellipse({0, -16}, 10, 10), lit ? kLamplight : kStraw, 0.8f, 1.5f);
    s.Line("M-9-20H9M-9-12H9M-4-25V-7M4-25V-7", 0.7f, 0.8f, kUmber);
    s.Solid("M-13-28V-37H13V-28Z", kPine, 0.95f, 1);
    s.Line("M-9-34v3h7v-3M-5.5-35.5V-31M3-35h6v2h-6l-1 3M5-32h4v2h-4z", 0.9f, 0.95f, kGamboge);
}

void Walls(Scene& s, bool lit) {
    s.Solid("M50 0L72-10V-52L61-72L50-42Z", Mix(kPlaster, kUmber, 0.25f), 0.7f, 1.2f);
    s.Line("M50-40L72-49M61-45V-70", 1.4f, 0.8f, kUmber);
    s.Solid("M57-20V-32L66-36V-24Z", lit ? kLamplight : kIndoors, 0.7f, 0.9f);
    s.Solid("M-50 0V-44H50V0Z", kPlaster, 0.7f, 1.2f);
    s.Blot({s.Any(-30, 30), -5}, 22, 5, kOchre, 0.3f);
    s.Line("M-46-8h9m-5 3h10m-13 3h8M28-9h10m-6 3h12", 0.6f, 0.5f, kUmber);
    for (const float x : {-49.f, 49.f}) s.Pole({x, 0}, {x, -44}, 3.2f);
    s.Tint("M-50-44H50V-34H-50Z", kUmber, 0.4f);
}

void Railing(Scene& s, float half, float floor, Colour colour) {
    // The posts stand a seventh of `half` apart, 5 units for a half of 35. `half` must be above
    // zero, because it also sets the step.
    for (float x = -half; x <= half; x += half / 7)
        s.Rule({x, floor}, {x, floor - 9}, 1.1f, 0.9f, Mix(colour, kInk, 0.3f));
    s.Pole({-half - 2, floor - 9}, {half + 2, floor - 9}, 1.8f, colour);
}

}  // namespace

void House(Scene& s, Point foot, float width, const HouseStyle& style) {
    Scene::Local local(s, foot, width / 100);
    s.Blot({14, 5}, 76, 8, kSlate, 0.25f);
    Masonry(s, Path::Parse("M-55 7V-1L-48-3L76-13V-5L54 7Z"), 4);
    s.Solid("M-15 10V5H15V10Z", kStone, 0.5f, 1);
    Walls(s, style.lit);
    style.front == Front::Door ? DoorFront(s, style) : OpenFront(s, style);
    if (style.upstairs) {
        // This shift stays in force to the end of the function, so the main roof lands on the
        // upper storey without other numbers. What belongs on the ground adds the 50 back, as the
        // plants and lanterns do below.
        s.canvas.Translate(0, -50);
        Walls(s, style.lit);
        Gallery(s, style.lit);
        // The skirt roof follows the upper walls because it hides their foot, and the railing then
        // stands in front of it.
        TileRoof(s, {{-51, -2}, {52, -2}, {-64, 11}, {60, 11}, 4});
        Railing(s, 50, -3, kVermilion);
    }
    const bool tiled = style.roofing == Roofing::Tile;
    s.Solid("M61-77Q68-62 78-53L75-49Q65-57 59-70Z", tiled ? kSlate : kOchre, 0.85f, 1.1f);
    if (tiled)
        TileRoof(s, {{-43, -75}, {63, -75}, {-65, -39}, {55, -39}});
    else
        ThatchRoof(s, {{-40, -78}, {62, -78}, {-62, -42}, {53, -42}, -3});
    // Squaring the width tests its size whichever way the house is turned: -64 gets its plants,
    // while 60 is just too small.
    if (!s.Snowy() && width * width > 3600) {
        const float floor = style.upstairs ? 50 : 0;
        Bush(s, {76, floor - 2}, 30, s.tints.leaf);
        for (const float x : {-56.f, -34.f, 40.f}) Tuft(s, {x, floor + 8}, 7);
    }
    if (!style.lanterns) return;
    for (const float x : {-56.f, 50.f}) Lantern(s, {x, style.upstairs ? 20.f : -30.f}, 11);
}

void Hamlet(Scene& s, Point centre, float houseWidth, int houses, bool lit) {
    const float span = houseWidth * houses * 0.55f;
    Grove(s, {centre.x - span, centre.y - houseWidth * 1.5f, span * 2, houseWidth * 1.2f}, s.tints.leaf, 0.45f);
    for (int i = 0; i < houses; ++i) {
        // Houses take turns right and left and close in on the centre. Three of width 40 have a
        // span of 66 and stand at 44, -22 and 0, each 4 units lower than the last, so the nearest
        // is painted over the others.
        const float aside = (i % 2 ? -1 : 1) * span * (1 - (i + 1.f) / houses);
        House(s, centre + Point{aside, (i - houses + 1) * houseWidth * 0.1f},
              (i % 3 == 1 ? -1 : 1) * houseWidth * s.Any(0.8f, 1),
              {.roofing = i % 3 ? Roofing::Tile : Roofing::Thatch, .lit = lit});
    }
}

void Pavilion(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 100);
    Masonry(s, Path::Parse("M-48 6L-44-4H44L48 6Z"), 5);
    // The thin rear posts go before the railing and the stout front posts after it, which puts the
    // railing between them.
    for (const float x : {-15.f, 15.f}) s.Pole({x, -6}, {x, -58}, 3, kUmber);
    Railing(s, 35, -4, kVermilion);
    for (const float x : {-35.f, 35.f}) s.Pole({x, -3}, {x, -58}, 4.2f, kVermilion);
    HipRoof(s, -54, 60, 38, 3);
    s.Solid("M0-108Q6-98 3-94H-3Q-6-98 0-108Z", kGamboge, 0.9f, 1);
}

void Pagoda(Scene& s, Point foot, float width, int storeys) {
    Scene::Local local(s, foot, width / 100);
    Masonry(s, Path::Parse("M-50 8L-46-4H46L50 8Z"), 6);
    for (int storey = 0; storey < storeys; ++storey) {
        s.Solid("M-33 0V-40H33V0Z", kPlaster, 0.8f, 1.2f);
        s.Solid("M-9 0V-17Q0-30 9-17V0Z", kLamplight, 0.95f, 1.1f);
        s.Light({0, -12}, 34);
        for (const float x : {-32.f, -17.f, 17.f, 32.f}) s.Pole({x, 0}, {x, -40}, 3, kVermilion);
        if (storey > 0) Railing(s, 38, 1, kVermilion);
        const bool top = storey + 1 == storeys;
        // A lower roof has its eave at -33 and rises 17, so its ridge is at -50, just where the
        // next storey begins. The top roof rises to a near point instead.
        HipRoof(s, -33, 60, top ? 36 : 17, top ? 3 : 31);
        s.canvas.Translate(0, -50);
        // The scale builds up from storey to storey, so they are 50, 44.5 and 39.6 units high. The
        // finial after the loop is placed in this last, smallest frame and sits on the top roof.
        s.canvas.Scale(0.89f);
    }
    s.Solid("M0-52L3-38Q9-33 4-29Q12-22 0-18Q-12-22-4-29Q-9-33-3-38Z", kGamboge, 0.9f, 1);
}

void Temple(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 100);
    Masonry(s, Path::Parse("M-62 9L-58-2H58L62 9Z"), 4);
    s.Solid("M-46-2V-36H46V-2Z", kVermilion, 0.65f);
    s.Solid("M-10-2V-27H10V-2Z", kLamplight, 0.95f);
    s.Light({0, -12}, 48);
    for (const float x : {-39.f, 20.f}) Window(s, {x, -26, 19, 15}, true);
    for (const float x : {-45.f, -14.f, 14.f, 45.f}) s.Pole({x, -2}, {x, -36}, 3, kVermilion);
    // This roof ends at -47, and the upper hall starts at -48, so the eave and the hall above have
    // to be raised together.
    HipRoof(s, -32, 66, 15, 36, kOchre);
    s.Solid("M-33-48V-62H33V-48Z", kVermilion, 0.65f);
    HipRoof(s, -59, 54, 24, 27, kOchre);
    s.Solid("M-8-49V-57H8V-49Z", kIndigo, 0.9f, 0.9f);
}

void Gate(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 100);
    for (const float side : {-1.f, 1.f}) {
        const Canvas::Scope wing(s.canvas);
        // The side bay's beam reaches 17 from its middle, so its inner end is at 26, where the
        // main post stands. The main posts are painted later and cover that joint.
        s.canvas.Translate(side * 43, 0);
        s.Pole({side * 15, 0}, {side * 15, -56}, 4.4f, kVermilion);
        s.Solid(Path::Box({side * 15 - 4.5f, -10, 9, 12}), kStone);
        s.Solid("M-17-46V-55H17V-46Z", kJade, 0.85f, 1);
        HipRoof(s, -55, 29, 13, 17);
        Lantern(s, {0, -34}, 12);
    }
    for (const float x : {-26.f, 26.f}) {
        s.Pole({x, 0}, {x, -86}, 5.4f, kVermilion);
        s.Solid(Path::Box({x - 5.5f, -13, 11, 15}), kStone);
    }
    s.Solid("M-28-66V-84H28V-66L23-58L17-66H-17L-23-58Z", kJade, 0.85f, 1.1f);
    s.Solid("M-13-68V-81H13V-68Z", kIndigo, 0.95f, 1);
    s.Line("M-9-71l3-7 3 7M2-78h7m-7 3h7m-4-5v9", 1.2f, 0.95f, kGamboge);
    HipRoof(s, -84, 47, 19, 27);
}

void GardenWall(Scene& s, Point from, Point to, float height) {
    const Point up = {0, -height};
    s.Solid(Path::Line({from, from + up, to + up, to}, true), kPlaster, 0.6f, 1.1f);
    Masonry(s, Path::Line({from, from + up * 0.22f, to + up * 0.22f, to}, true), height * 0.12f);
    // `up` has no sideways part, so `from` must be the left end for the tiles to run the right
    // way. The roof spans 0.92 to 1.16 of the wall's height and hangs over by 4 at both ends.
    TileRoof(
        s, {from + up * 1.16f, to + up * 1.16f, from + up * 0.92f - Point{4, 0}, to + up * 0.92f + Point{4, 0}, 1.5f});
}

void MoonGate(Scene& s, Point foot, float width, const std::function<void()>& view) {
    const float radius = width / 2;
    const Point centre = foot - Point{0, radius * 0.8f};
    const Canvas::Scope aboveGround(s.canvas);
    // The circle is centred 0.8 of its radius above the foot, so a gate 100 wide would reach 10
    // units below the ground. The clip cuts that off and leaves a level threshold.
    s.canvas.Clip(Path::Box({foot.x - width, foot.y - 2 * width, 2 * width, 2 * width}));
    Masonry(s, Path::Ellipse(centre, radius + 9, radius + 9), 9);
    Opening(s, Path::Ellipse(centre, radius, radius), view);
}

void Well(Scene& s, Point foot, float width) {
    // The well is drawn 40 wide, not 100, hence the other divisor.
    Scene::Local local(s, foot, width / 40);
    Masonry(s, Path::Parse("M-20-3V-20H20V-3Q0 5-20-3Z"), 5.5f);
    s.Solid(Path::Ellipse({0, -20}, 20, 5.5f), kStone);
    s.Tint(Path::Ellipse({0, -20}, 14, 3), kInk, 0.7f);
    for (const float x : {-18.f, 18.f}) s.Pole({x, -19}, {x, -50}, 3);
    s.Pole({-23, -46}, {25, -46}, 3.6f);
    s.Line("M0-46V-36M25-46v7h6", 1.3f);
    s.Solid("M-5-36H5L4-27H-4Z", kOchre, 0.9f, 1);
}

void Rampart(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 100);
    // The tower goes first, so that the wall hides its foot. Its width of 30 is measured in this
    // frame, which makes it three tenths of the rampart.
    House(s, {-3, -34}, 30, {.lanterns = true, .lit = true});
    Points wall = {{52, 0}, {-52, 0}};
    // Each step adds a merlon 5 wide and a gap of 3.5 that is 4 lower. The snow below starts at
    // -46.5, the middle of the first merlon, and must keep the same step of 8.5.
    for (float x = -49; x < 48; x += 8.5f)
        for (const Point corner : {Point{0, -34}, {5, -34}, {5, -30}, {8.5f, -30}})
            wall.push_back(corner + Point{x, 0});
    Masonry(s, Path::Line(wall, true), 3.4f);
    if (s.Snowy())
        for (float x = -46.5f; x < 50; x += 8.5f) s.Dab({x, -34.4f}, {7, 0}, 2, kSnow, 1);
    s.Solid("M-10 0V-13C-10-27 10-27 10-13V0Z", kLamplight, 0.8f, 2);
    s.Light({0, -8}, 26);
    for (const float x : {-17.f, 17.f}) Lantern(s, {x, -18}, 5.5f);
}

void Stall(Scene& s, Point foot, float width, Colour awning, Colour wares) {
    Scene::Local local(s, foot, width / 100);
    s.Blot({4, 2}, 62, 7, kSlate, 0.25f);
    for (const float x : {-34.f, 40.f}) s.Pole({x, -8}, {x, -80}, 2.2f);
    for (const float x : {-47.f, 47.f}) s.Pole({x, 2}, {x, -68}, 2.8f);
    s.Solid("M-43 0V-23H43V0Z", kOchre, 0.7f);
    s.Solid("M-22-23H22L21-5Q0-1-21-5Z", awning, 0.7f, 0.9f);
    s.Solid("M-47-22L-41-29H44L47-22Z", kTimber, 0.7f, 1.1f);
    Basket(s, {-26, -24}, 25, wares);
    Basket(s, {2, -24}, 23, kMoss);
    Jar(s, {29, -24}, 15, kIndigo);
    for (float x = -47; x < 40; x += 19) {
        s.Solid(Path::Box({x, -66, 18, 14 + s.Any(-1, 1)}), awning, 0.85f, 0.8f);
        for (float degrees = 0; degrees < 360; degrees += 72)
            s.Dot(Point{x + 9, -58} + Heading(degrees) * 2, 1.1f, kWhite);
    }
    // The mat comes after the cloth strips and reaches down to y -64, so it covers their upper
    // edge at -66.
    const Slope mat = {{-34, -88}, {40, -88}, {-58, -64}, {56, -64}, 6};
    s.Solid(mat.Face(), kStraw, 0.85f);
    for (float across = 0.03f; across < 1; across += 0.035f)
        s.Line(Path::Line(mat.Run({across, 0}, {across, 1.06f})), 0.7f, s.Any(0.25f, 0.6f), kUmber);
    for (const float down : {0.f, 0.55f})
        s.Line(Path::Line(mat.Run({-0.04f, down}, {1.04f, down})), 1.8f, 0.85f, kUmber);
    SnowCap(s, mat);
    Lantern(s, {54, -48}, 12);
}

void ArchBridge(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 100);
    s.canvas.Stroke(Path::Parse("M-20 2C-18 17 18 17 20 2"),
                    {.colour = kSlate, .width = 6, .opacity = 0.25f, .dry = 0.6f});
    s.Tint("M-19 0C-19-25 19-25 19 0L13-3C12-16-8-20-19 0Z", kInk, 0.5f);
    // The arch is part of the outline, cut in from below, so the stream already painted there
    // stays in view.
    Masonry(s, Path::Parse("M-54 0V-5C-32-9-24-26 0-26C24-26 32-9 54-5V0H19C19-25-19-25-19 0Z"), 3.2f);
    s.Line("M-22.5 0C-22-29 22-29 22.5 0", 1, 0.7f);
    // Repeats the upper edge of the masonry. The rail and its nine posts are placed along this
    // line, so the two shapes have to be changed together.
    const Points deck = Roughen(s, {{-52, -5}, {-34, -12}, {-17, -23}, {0, -26}, {17, -23}, {34, -12}, {52, -5}}, 0);
    s.Solid(Ribbon(deck, [](float) { return 0.8f; }).Transformed(Transform::Shift({0, -5.5f})),
            s.Snowy() ? kSnow : kStone, 0.6f, 0.8f);
    for (int post = 0; post <= 8; ++post) {
        const Point at = Along(deck, post / 8.f);
        s.Solid(Path::Box({at.x - 1, at.y - 8.5f, 2, 8.5f}), kStone, 0.5f, 0.8f);
    }
}

void Jetty(Scene& s, Point from, Point to) {
    // The way must be at least 11 units long, since this count is also the divisor below. Posts
    // come with every fourth plank and are painted first, so the planks lie over them.
    const int planks = static_cast<int>((to - from).Length() / 11);
    for (int i = 0; i <= planks; ++i) {
        const Point at = Lerp(from, to, static_cast<float>(i) / planks);
        if (i % 4 == 0) {
            s.Pole(at + Point{12, -30}, at + Point{12, 4}, 4, kUmber);
            s.Pole(at + Point{-2, 0}, at + Point{-2, 30}, 5, kUmber);
            s.Dab(at + Point{-2, 31}, {26, 0}, 1.6f, kSlate, 0.5f);
        }
        s.Solid(Path::Line({at + Point{-8, 5}, at + Point{7, -15}, at + Point{17, -15}, at + Point{2, 5}}, true),
                kOchre, s.Any(0.5f, 0.85f), 1);
    }
}

void Fence(Scene& s, Point from, Point to, float height) {
    // Stakes stand about 0.36 of the height apart: the mill's fence, 215 long and 30 high, has 19
    // gaps and 20 stakes. It must be long enough for one gap, as the count is a divisor.
    const int stakes = static_cast<int>((to - from).Length() / (height * 0.36f));
    for (int i = 0; i <= stakes; ++i) {
        const Point foot = Lerp(from, to, static_cast<float>(i) / stakes);
        s.Pole(foot, s.Near(foot - Point{0, height}, 3, height * 0.14f), height * 0.08f, kOchre);
    }
    for (const float up : {0.3f, 0.68f})
        s.Line(Path::Line(Roughen(s, {from - Point{4, height * up}, to - Point{-4, height * up}}, 2)), 2, 0.85f,
               kUmber);
}

void MillWheel(Scene& s, Point hub, float radius) {
    Scene::Local local(s, hub, radius / 50);
    for (float degrees = 0; degrees < 360; degrees += 30) s.Pole(Heading(degrees) * 4, Heading(degrees) * 46, 2.4f);
    for (const float ring : {43.f, 30.f}) {
        Points rim;
        // Runs 6 degrees past the full turn, so that the ends of the rim overlap and no notch
        // shows.
        for (float degrees = 0; degrees <= 366; degrees += 6) rim.push_back(Heading(degrees) * ring);
        s.Solid(Ribbon(rim, [=](float) { return ring * 0.055f; }), kTimber, 0.85f, 0.9f);
    }
    for (float degrees = 0; degrees < 360; degrees += 22.5f)
        s.Solid(Path::Line({Heading(degrees) * 39, Heading(degrees) * 52, Heading(degrees + 8) * 52,
                            Heading(degrees + 8) * 39},
                           true),
                kOchre, 0.9f, 0.9f);
    s.Solid(Path::Ellipse({}, 7, 7), kUmber, 0.9f);
    s.Dot({}, 2.4f, kInk);
}

}  // namespace jichuan::art
