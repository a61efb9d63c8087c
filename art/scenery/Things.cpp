/*
 * Paints lamps, boats, kitchenware, cloth and other props as small fixed drawings. A motif usually
 * opens a `Scene::Local` at its anchor and then draws in its own units, while rows and stacks work
 * straight in the caller's coordinates. Motifs nest, so a size passed to an inner one is read in
 * the outer one's units. Nothing is erased: a later `Solid` hides what lies under it, so the order
 * of calls is what puts one part in front of another. Variation is drawn from the one
 * `canvas.random`, and `Lantern` and `Stove` also leave flames in the scene for `Nightfall`.
 */
#include "scenery/Things.h"

#include <algorithm>

#include "scenery/Plants.h"
#include "scenery/Weather.h"

// Most things are drawn 40 units wide around their own foot, and scaled into place.
namespace jichuan::art {
namespace {

// `Cloths` takes these in order with `i % 5`, so a change in their number must be made there too.
constexpr Colour kDyes[] = {kIndigo, kVermilion, kGamboge, kJade, kPeach};
// `Shelf` steps through these modulo 5 and also draws its starting place with `Below(5)`.
constexpr Colour kGlazes[] = {kUmber, kJade, kOchre, kIndigo, kWhite};

}  // namespace

// Drawn 20 units wide, not 40: the paper body is an ellipse of radius 10 about `centre`.
void Lantern(Scene& s, Point centre, float width, Colour colour) {
    Scene::Local local(s, centre, width / 20);
    // The wide halo goes down before the body, so that it shows only around it. The second,
    // smaller glow comes after and lights the paper from within.
    s.canvas.Glow({}, 27, kLamplight, 0.45f);
    // Marked inside the local frame, so the warm reach grows with the lantern: 44 units at width
    // 20, 88 at width 40.
    s.Light({}, 44);
    s.Rule({0, -19}, {0, -9}, 0.8f);
    s.Solid(Path::Ellipse({}, 10, 9.6f), colour, 0.92f, 1);
    s.canvas.Glow({0, 1}, 9, kLamplight, 0.85f);
    s.Line("M-2-9Q-9 0-2 9M2-9Q9 0 2 9", 0.6f, 0.45f);
    for (const float y : {-9.6f, 9.6f}) s.Rule({-4, y}, {4, y}, 2.2f, 0.9f);
    s.Flick({0, 11}, {0.6f, 22}, 0.5f, 2.6f, kVermilion, 0.9f);
}

void LanternString(Scene& s, Point from, Point to, int count, float size) {
    // The middle point hangs a tenth of the span below the straight line, which gives the sag.
    // Roughness is 0, so the cord itself is not pushed about.
    const Points cord = Roughen(s, {from, Lerp(from, to, 0.5f) + Point{0, (to - from).Length() * 0.1f}, to}, 0);
    s.Line(Path::Line(cord), 1.1f, 0.7f);
    // The shares leave equal margins at both ends: three lanterns hang at about 0.21, 0.5 and 0.79
    // of the cord. Each centre is lowered by 0.9 of `size`, because the lantern's own hanger
    // reaches up 0.95 of it and so just meets the cord.
    for (int i = 0; i < count; ++i)
        Lantern(s, Along(cord, (i + 0.7f) / (count + 0.4f)) + Point{0, size * 0.9f}, size,
                i % 3 == 1 ? kPersimmon : kVermilion);
}

void LampPost(Scene& s, Point foot, float height) {
    Scene::Local local(s, foot, height / 100);
    s.Pole({0, 0}, {1, -100}, 3.2f, kUmber);
    s.Pole({-5, -92}, {26, -96}, 2.4f, kUmber);
    s.Rule({1, -80}, {13, -94}, 1.4f);
    // At width 18 the hanger is 17 units long, so from -78 it reaches -95, where the arm passes at
    // x = 22.
    Lantern(s, {22, -78}, 18);
    Tuft(s, {0, 1}, 10);
}

void Banner(Scene& s, Point foot, float height, Colour colour) {
    Scene::Local local(s, foot, height / 100);
    s.Pole({0, 0}, {1, -100}, 1.8f, kUmber);
    s.Solid("M3-94H22C20-80 27-68 25-52L20-57L16-49L11-56L6-49C8-66 2-78 3-94Z", colour, 0.8f, 1);
    // Painted after the cloth to cover its top edge at -94.
    s.Pole({-2, -94}, {25, -95}, 1.3f, kUmber);
    // The disc spans about -82 to -70, just enough to back the strokes drawn on it next.
    s.Dot({13.5f, -76}, 6.4f, kWhite, 0.9f);
    s.Line("M9-77H18Q17-72 13.5-72Q10-72 9-77M12-79l1-3M15-79l1-3", 0.9f);
}

// Drawn 100 units long with the waterline at 0. The cabin comes before the hull, whose side then
// covers the cabin's foot.
void Boat(Scene& s, Point waterline, float length, bool lit) {
    Scene::Local local(s, waterline, length / 100);
    s.Blot({0, 4}, 44, 4, kSlate, 0.35f);
    s.Solid("M-22-6C-23-27-10-28-4-27H16C26-26 27-14 26-6Z", Mix(kSlate, kUmber, 0.4f), 0.8f, 1.2f);
    s.Line("M0-27Q9-22 8-7M8-27Q17-22 16-7M15-27Q23-20 22-7M-3-21H23M-2-14H25", 0.7f, 0.55f);
    s.Solid("M-21-6C-22-29-2-29-2-6Z", lit ? kLamplight : kInk, 0.75f, 1.1f);
    s.Solid("M-52-15C-30-5 26-4 52-17C46-4 38 2 26 2H-28C-40 1-47-6-52-15Z", kTimber, 0.85f);
    s.Line("M-46-8C-24 0 24 0 46-9", 0.7f, 0.6f);
    s.Line("M34-26L60 8", 1.4f, 0.85f, kUmber);
    s.Line("M-46 6Q-20 9 4 6M10 9Q34 11 56 7", 0.9f, 0.4f, kSlate);
    // The rest is the lamp at the left end. An unlit boat stops here and so marks no flame.
    if (!lit) return;
    s.Line("M-38-10Q-39-34-48-40", 1.3f);
    // At width 10 the hanger reaches 9.5 units up from -31, to the tip of the curved rod at -40.
    Lantern(s, {-48, -31}, 10);
}

void Sail(Scene& s, Point waterline, float height) {
    Scene::Local local(s, waterline, height / 40);
    s.Solid("M-7-7Q-3-22-6-36L8-40Q15-22 12-7Z", kOchre, 0.5f, 0.8f);
    s.Line("M-5-29L11-31M-5-22L13-23M-5-14H13M1-42V-3", 0.6f, 0.5f);
    // The whole hull is one touch of the brush, 36 units along.
    s.Dab({1, -2}, {36, 0}, 4.6f, kInk, 0.7f);
}

void Stove(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    s.Solid("M-20 0L-19-19H19L20 0Z", Hex(0xc9a184), 0.8f, 1.2f);
    s.Line("M-19-13H-8M8-13H19M-19-7H-9M9-7H19M-13-19v6M13-19v6M-15-7v7M15-7v7M-11-13v6M11-13v6M0-19v4", 0.6f, 0.5f);
    s.Solid("M-22-18L-19-23H19L22-18Z", kPaleInk, 0.5f, 1.1f);
    // The dark mouth must come before the two flames, which are tinted on top of it, and before
    // the glow that spills out over the bricks.
    s.Solid("M-7 0V-7C-7-15 7-15 7-7V0Z", kInk, 0.85f, 1);
    s.Tint("M-5 0C-8-5-3-6-3-10C0-8 0-7 1-12C4-8 7-4 5 0Z", kPersimmon, 1);
    s.Tint("M-2.5 0C-4-3 0-4 0-7C2-4 4-3 2.5 0Z", kLamplight, 1);
    s.canvas.Glow({0, -3}, 15, kLamplight, 0.5f);
    s.Light({0, -6}, 42);
    // The pot follows the fire's glow and the top slab, so it stands in front of both.
    s.Solid("M-14-31C-16-24-10-21 0-21C10-21 16-24 14-31Z", Hex(0x45484a), 0.9f, 1.1f);
    s.Solid(Path::Ellipse({0, -31}, 14.5f, 3), kGamboge, 0.7f, 1.1f);
    s.Line("M-14-29q-5-1-4 3h4M14-29q5-1 4 3h-4M4-31L13-41", 1.2f);
    Smoke(s, {-2, -32}, 34);
}

void Table(Scene& s, Point foot, float width, bool laid) {
    Scene::Local local(s, foot, width / 40);
    s.Blot({0, -1}, 22, 2.4f, kSlate, 0.25f);
    // The back pair is thinner and ends 3 units higher than the front pair, which reads as depth.
    // The table top, painted later, hides where all four legs end.
    for (const float x : {-12.f, 13.f}) s.Pole({x, -3}, {x, -13}, 1.3f, kUmber);
    for (const float x : {-16.f, 16.f}) s.Pole({x * 1.05f, 0}, {x, -13}, 1.8f);
    s.Solid("M-20-11.5V-13L-16-17.5H17L20-13V-11.5Z", kOchre, 0.85f, 1);
    s.Line("M-20-13H20", 0.6f, 0.6f);
    if (!laid) return;
    // The jar stands further up the table top than the bowls, hence further back, and is painted
    // before them.
    Jar(s, {1, -15.5f}, 5.5f, kJade);
    for (const float x : {-10.f, 11.f}) Bowl(s, {x, -14.2f}, 7.5f);
}

void Stool(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    // The legs splay from 12 at the seat to 15.6 at the floor. The rung at -8 is 14 units to each
    // side, about where it meets them.
    for (const float x : {-12.f, 12.f}) s.Pole({x * 1.3f, 0}, {x, -20}, 4);
    s.Pole({-14, -8}, {14, -8}, 2.4f);
    s.Solid("M-20-18V-23L-16-27H17L20-23V-18Z", kOchre, 0.85f, 1.2f);
}

void Bowl(Scene& s, Point foot, float width, bool full) {
    Scene::Local local(s, foot, width / 40);
    // The heap starts at -19, just below the rim at -20, so the bowl painted next covers its lower
    // edge.
    if (full) s.Solid("M-17-19C-12-33 12-33 17-19Z", s.Chance(0.5f) ? kWhite : kPersimmon, 0.7f, 1);
    s.Solid("M-20-20H20C19-9 13-5 8-3V0H-8V-3C-13-5-19-9-20-20Z", kWhite, 0.9f, 1.4f);
    s.Line("M-17-15Q0-12 17-15M-8-9q4-3 8 0t8 0", 1.8f, 0.8f, kIndigo);
}

void BowlStack(Scene& s, Point foot, float width, int count) {
    // Runs from the top bowl down, so that each lower bowl covers the foot of the one above. A
    // bowl rises a fifth of `width` over the last, and the sine leans it by at most 6%; bowl 0
    // stands exactly on `foot`. A count of 0 paints nothing.
    for (int i = count - 1; i >= 0; --i)
        Bowl(s, foot + Point{std::sin(i * 0.9f) * width * 0.06f, -i * width * 0.2f}, width, false);
}

void Steamers(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    for (int tier = 0; tier < 3; ++tier) {
        s.Solid("M-20-2V-12H20V-2Q0 3-20-2Z", kStraw, 0.8f, 1.1f);
        s.Line("M-20-7Q0-3 20-7M-6-9v7M8-9v7", 0.7f, 0.6f, kUmber);
        // The shifts add up: each tier is drawn at the same coordinates but lands 10 units higher
        // and a little to one side. As a tier is 12 units to its top, neighbours overlap by 2.
        // After three tiers the origin is at the top of the pile, where the lid and smoke are then
        // drawn.
        s.canvas.Translate(s.Any(-1, 1), -10);
    }
    s.Solid("M-21-1Q0-19 21-1Q0 3-21-1Z", kOchre, 0.8f, 1.1f);
    Smoke(s, {0, -10}, 40);
}

void Jar(Scene& s, Point foot, float width, Colour glaze) {
    Scene::Local local(s, foot, width / 40);
    s.Solid("M-11 0C-22-14-25-32-10-38V-42H10V-38C25-32 22-14 11 0Z", glaze, 0.8f, 1.6f);
    s.Solid("M-13-40Q0-53 13-40Q0-36-13-40Z", s.Chance(0.5f) ? kVermilion : kStraw, 0.85f, 1.2f);
    s.Line("M-13-30Q-16-23-12-15", 2.6f, 0.55f, kWhite);
    // Only large jars get the diamond. `width` is in the caller's units, so the 5.5 jar on a table
    // stays plain however big the table is.
    if (width > 22) s.Tint("M2-30L11-21L2-12L-7-21Z", kVermilion, 0.85f);
}

void Basket(Scene& s, Point foot, float width, Colour wares) {
    Scene::Local local(s, foot, width / 40);
    // Two at the back, then three in front; the basket then hides their lower halves.
    for (const Point at : {Point{-5, -26}, {5, -27}, {-12, -20}, {12, -20}, {0, -20}})
        s.Solid(Path::Ellipse(at, 6.4f, 6), wares, 0.88f, 0.9f);
    s.Solid("M-20-18Q0-14 20-18L15-1Q0 2-15-1Z", kStraw, 0.85f, 1.3f);
    s.Line("M-18-12Q0-8 18-12M-16-6Q0-3 16-6M-11-16L-9 0M-4-16V0M4-16V0M11-16L9 0", 0.8f, 0.6f, kUmber);
}

void Sieve(Scene& s, Point centre, float width, Colour wares) {
    // The same ellipse 3 units lower shows below the tray as the thickness of its rim.
    s.Solid(Path::Ellipse(centre + Point{0, 3}, width / 2, width * 0.17f), kOchre, 0.9f, 1.1f);
    s.Solid(Path::Ellipse(centre, width / 2, width * 0.17f), kStraw, 0.6f, 1.1f);
    s.Tint(Path::Ellipse(centre, width * 0.42f, width * 0.13f), wares, 0.75f);
    // The grains keep one size whatever the width, so their number grows instead: a tray 52 wide
    // gets 32.
    for (int i = 0; i < width * 0.6f; ++i) {
        const Point at = s.Near(centre, width * 0.4f, width * 0.11f);
        s.Dab(at, {5, s.Any(-2, 2)}, 2.2f, Mix(wares, kInk, 0.3f), 0.6f);
    }
}

void Shelf(Scene& s, Point left, float length, float jarWidth) {
    // Each jar takes the next glaze after a random start, so neighbouring jars differ. Stacks of
    // bowls do not use one up.
    int glaze = s.canvas.random.Below(5);
    // `jarWidth` must be above zero, since it is also the step. With length 100 and jars of 20,
    // things stand at 14, 39, 64 and 89, as the limit is 92.
    for (float x = jarWidth * 0.7f; x < length - jarWidth * 0.4f; x += jarWidth * 1.25f) {
        if (s.Chance(0.3f))
            BowlStack(s, left + Point{x, 0}, jarWidth, 3);
        else
            Jar(s, left + Point{x, 0}, jarWidth * s.Any(0.7f, 1), kGlazes[++glaze % 5]);
    }
    // The board's centre is 0.08 of a jar below the feet and its half thickness 0.085, so its
    // upper edge meets them.
    s.Pole(left + Point{0, jarWidth * 0.08f}, left + Point{length, jarWidth * 0.08f}, jarWidth * 0.17f);
}

void Garland(Scene& s, Point hook, float length, Colour colour) {
    Scene::Local local(s, hook, length / 40);
    s.Rule({}, {0, 34}, 0.9f);
    for (int i = 0; i < 14; ++i) {
        // Straight down is 180, so odd pods swing to the left and even ones to the right, by 15 to
        // 50 degrees.
        const Point pod = Heading(180 + (i % 2 ? 1 : -1) * s.Any(15, 50)) * 10;
        s.Dab(Point{0, 5 + i * 2.1f} + pod * 0.5f, pod, 3.8f, Mix(colour, kInk, s.Any(0, 0.25f)), 0.95f);
    }
}

void Cloths(Scene& s, Point from, Point to, float drop) {
    s.Pole(from, to, 1 + drop * 0.025f);
    // A cloth claims 0.42 of `drop` along the pole, so a pole of 200 with a drop of 60 carries
    // seven. There are at least two. `drop` must be above zero, as it divides here.
    const int count = std::max(2, static_cast<int>((to - from).Length() / (drop * 0.42f)));
    for (int i = 0; i < count; ++i) {
        const Point a = Lerp(from, to, (i + 0.14f) / count), b = Lerp(from, to, (i + 0.9f) / count);
        const Point fall = {s.Any(0, 0.09f) * drop, drop * s.Any(0.72f, 1)};
        const Point belly = {-drop * 0.02f, fall.y / 2};
        // The left edge runs up and the right edge down, so that joined end to end they go once
        // round the cloth without crossing.
        const Path left = Path::Curve({a + fall * 0.97f, a + belly, a}), right = Path::Curve({b, b + belly, b + fall});
        Points hem = left.contours.front().points;
        hem.insert(hem.end(), right.contours.front().points.begin(), right.contours.front().points.end());
        s.Solid(Path::Line(hem, true), kDyes[i % 5], 0.78f, 0.9f);
        s.Flick(Lerp(a, b, 0.3f), Lerp(a, b, 0.25f) + fall * 0.7f, drop * 0.02f, 1, kInk, 0.35f);
        for (float down = 0.2f; down < 0.9f; down += 0.2f)
            s.Dot(Lerp(a, b, s.Any(0.3f, 0.7f)) + fall * down, drop * 0.028f, kWhite);
    }
}

void Umbrella(Scene& s, Point centre, float width, float degrees, Colour colour) {
    Scene::Local local(s, centre, width / 40);
    s.canvas.Rotate(degrees);
    s.Pole({0, -13}, {0, 22}, 1, kUmber);
    s.Solid("M-20 1Q-12-9 0-11Q12-9 20 1Q0 8-20 1Z", colour, 0.8f, 1.1f);
    // The step falls just short of a third of 16, so the seventh rib, at 15.98, still passes the
    // limit. The squared term lifts the outer ends along the canopy's lower edge, from 4.5 in the
    // middle to 2.2 at the sides.
    for (float x = -16; x <= 16; x += 5.33f)
        s.Flick({0, -11}, {x, 4.5f - x * x * 0.009f}, -x * 0.06f, 0.7f, kInk, 0.5f);
    s.Line("M-10-4Q0 0 10-4", 1.8f, 0.7f, kWhite);
}

void Haystack(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    s.Solid("M-18 0C-23-16-12-30 0-38C12-30 23-16 18 0Q0 4-18 0Z", kStraw, 0.9f, 1.1f);
    for (int i = 0; i < 60; ++i) {
        // The square root widens the spread downwards with the stack: up to 9.5 either side at a
        // quarter of the way down, 19 at the foot. Each straw then leans in towards the peak.
        const float down = s.Any(0.25f, 1), x = s.Any(-19, 19) * std::sqrt(down);
        s.Flick({x, down * 38 - 37}, {x * 0.75f, down * 38 - 46}, 0, 0.8f, kUmber, 0.55f);
    }
    s.Line("M-11-27Q0-22 11-27M0-37l1-7", 1.3f);
}

void Firewood(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    for (int row = 0; row < 3; ++row)
        for (int log = 0; log < 4 - row; ++log) {
            // Each row is one log shorter and shifted by half a log, so its logs rest in the gaps
            // below: four, three, two.
            const Point end = {-15 + row * 5.f + log * 10, -5 - row * 8.5f};
            s.Solid(Path::Ellipse(end, 5.2f, 5), kOchre, s.Any(0.5f, 0.9f), 1.2f);
            s.Line(Path::Ellipse(end, 2.2f, 2), 0.6f, 0.6f, kUmber);
        }
}

void Drum(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 40);
    // The legs cross, and the drum painted next hides their upper ends.
    for (const float x : {-16.f, 16.f}) s.Pole({x, 0}, {-x * 0.6f, -30}, 3, kUmber);
    s.Solid(Path::Ellipse({3, -38}, 21, 20), kVermilion, 0.9f);
    // The skin sits 5 units left of the barrel and is smaller, leaving a red side showing on the
    // right, where the eight studs go.
    s.Solid(Path::Ellipse({-2, -38}, 16, 18), kStraw, 0.5f);
    for (float degrees = 20; degrees < 170; degrees += 20)
        s.Dot(Point{-1, -38} + Heading(degrees) * 18, 1, kGamboge, 1);
    s.Line("M-2-46C8-46 6-36-2-38C-10-40-11-29-2-30", 2, 0.8f, kVermilion);
}

void Parcel(Scene& s, Point foot, float width, Colour wrapping) {
    Scene::Local local(s, foot, width / 40);
    s.Solid("M-19 0Q-22-12-19-24Q0-28 19-24Q22-12 19 0Q0 2-19 0Z", wrapping, 0.8f);
    s.Line("M0-26V1M-20-12Q0-10 20-12", 2, 0.9f, kStraw);
    s.Solid("M0-26C-16-40-16-22 0-26C16-40 16-22 0-26Z", kStraw, 0.9f, 1);
    s.Tint("M6-21H15V-14H6Z", kWhite, 0.85f);
}

void Fowl(Scene& s, Point foot, float width, bool afloat) {
    Scene::Local local(s, foot, width / 40);
    // The legs and comb come before the body, which covers where they join it. Afloat, a ripple
    // takes their place.
    if (afloat) {
        s.Line("M-26 1Q0 6 26 1", 1, 0.5f, kSlate);
    } else {
        s.Line("M-3-3V4h4M4-3V4h4", 1.1f);
        s.Tint("M7-31l1-7 4 3 4-3v8Z", kVermilion, 1);
    }
    s.Solid("M17-28L26-24L17-22Z", kPersimmon, 1, 0.7f);
    s.Solid("M-21-22Q-10-13 5-18C2-36 21-35 18-22C22-8 14-1 0-1C-12-1-18-8-21-22Z", afloat ? kWhite : kOchre, 0.9f,
            1.1f);
    s.Line("M-10-12Q0-3 8-12", 0.9f, 0.6f);
    s.Dot({13, -27}, 1.5f, kInk, 1);
}

void Leaflet(Scene& s, Point centre, float width, float degrees) {
    Scene::Local local(s, centre, width / 40);
    s.canvas.Rotate(degrees);
    s.Solid("M-20-26Q0-28 20-26Q18 0 21 26Q0 24-19 27Q-22 0-20-26Z", kWhite, 0.9f, 1.1f);
    // Columns run from right to left, at 12, 4, -4 and -12.
    for (float x = 12; x > -14; x -= 8) {
        s.Rule({x - 4, -21}, {x - 4, 21}, 0.5f, 0.45f, kVermilion);
        // `end` is drawn once per column, so the columns break off at different heights.
        for (float y = -18, end = s.Any(4, 19); y < end; y += 3.2f)
            s.Dab({x, y}, Heading(s.Any(40, 160)) * 4.6f, 1.1f, kInk, 0.8f);
    }
    s.Tint("M-15 15H-9V21H-15Z", kVermilion, 0.9f);
}

void Pendant(Scene& s, Point centre, float width) {
    Scene::Local local(s, centre, width / 20);
    // The cord goes first, so the disc hides its middle and it shows above and below.
    s.Rule({0, -26}, {0, 17}, 1.4f, 0.9f, kVermilion);
    s.Solid(Path::Ellipse({}, 10, 10), kJade, 1, 0.9f);
    s.Dot({}, 3, kUmber, 1);
}

}  // namespace jichuan::art
