/*
 * Paints walls, floors, windows and furnishings on a Scene whose y grows downward. Most painters
 * lay a broad ground first and put joints, streaks or fittings over it, so the order of calls
 * decides what covers what. Walls and floors take the same height `floor`, and meet when given the
 * same value. Windows and the screen hand their landscape to Opening as a callback, while the
 * vase, writing set and cloth are drawn in their own units through Scene::Local.
 */
#include "scenery/Rooms.h"

#include "scenery/Mountains.h"
#include "scenery/Plants.h"
#include "scenery/Weather.h"

namespace jichuan::art {
namespace {

Path Band(const Scene& s, float top, float bottom) {
    return Path::Box({-20, top, s.width + 40, bottom - top});
}

// Depth of the fretted strip at the top, shared so that PlasterWall keeps its bare patches below
// the beam that Room puts there. A floor at 400 gives 50.
float Frieze(float floor) {
    return 14 + floor * 0.09f;
}

}  // namespace

void PlasterWall(Scene& s, float floor) {
    const float dado = floor * 0.8f, top = Frieze(floor);
    s.canvas.Wash(Band(s, -20, floor),
                  {.colour = kOchre, .opacity = 0.42f, .mottle = 1.5f, .fade = Fade{{0, 0}, {0, floor * 1.4f}}});
    // The number of patches follows the wall's area: 1000 by 440 gives 20. With floor at 400 they
    // are placed from y 62 to 302, between the beam and the dado at 320.
    for (int patch = 0; patch < s.width * floor / 22000; ++patch) {
        const Point at = s.Inside({0, top + 12, s.width, dado - top - 30});
        s.Blot(at + Point{14, 6}, 30, 13, kOchre, 0.22f);
        for (const Point brick : {Point{0, 0}, {19, 0}, {9, 8}})
            s.Line(Path::Line({at + brick, at + brick + Point{0, 7}, at + brick + Point{18, 7}}), 1, 0.35f, kUmber);
    }
    s.Solid(Band(s, dado, floor), kTimber, 0.42f, 1.2f);
    for (float x = 0; x < s.width; x += s.Any(20, 34)) s.Line(Path::Line({{x, dado}, {x, floor}}), 1, 0.45f, kUmber);
}

void BrickWall(Scene& s, float floor) {
    const float course = 12 + floor * 0.03f;
    s.Solid(Band(s, -20, floor), Mix(kSlate, kOchre, 0.4f), 0.4f);
    // Courses are laid upward from the floor, so a cut course falls at the top. Each starts up to
    // two courses left of the edge, less than a brick's length of 2.6, which staggers the joints
    // without leaving a gap.
    for (float y = floor - course; y > -course; y -= course)
        for (float x = -s.Any(0, 2 * course); x < s.width; x += 2.6f * course) {
            const Rect brick = {x, y, 2.6f * course, course};
            if (s.Chance(0.35f)) s.Tint(Path::Box(brick.Grown(-1)), s.Chance(0.5f) ? kSlate : kTimber, 0.18f);
            if (s.Chance(0.7f))
                s.Line(Path::Line({{x, y}, {x, brick.Bottom()}, {brick.Right(), brick.Bottom()}}), 1, 0.3f);
        }
}

void PaperWall(Scene& s, float floor) {
    constexpr float kLeaf = 72, kMesh = 12;
    const float rail = floor * 0.74f;
    s.Tint(Band(s, -20, rail), kGamboge, 0.12f);
    for (float x = 0; x < s.width; x += kMesh) s.Rule({x, 0}, {x, rail}, 1, 0.3f, kUmber);
    for (float y = rail; y > 0; y -= 2 * kMesh) s.Rule({0, y}, {s.width, y}, 1, 0.3f, kUmber);
    s.Solid(Band(s, rail, floor), kPine, 0.45f);
    for (float x = 0; x <= s.width; x += kLeaf) {
        s.canvas.Outline(Path::Box(Rect{x, rail, kLeaf, floor - rail}.Grown(-11)), {.width = 1.1f, .opacity = 0.45f});
        s.Pole({x, floor}, {x, -10}, 5);
    }
}

void Flagstones(Scene& s, float floor) {
    s.canvas.Wash(
        Band(s, floor, s.height + 20),
        {.colour = kOchre, .opacity = 0.42f, .mottle = 1.5f, .fade = Fade{{0, floor}, {0, 2 * s.height - floor}}});
    // y moves on by the old gap before the gap grows, so rows begin at floor, floor + 9, floor +
    // 20.7 and so on, widening towards the viewer.
    for (float y = floor, gap = 9; y < s.height; y += gap, gap *= 1.3f)
        for (float x = -s.Any(0, 90); x < s.width; x += 50 + gap * 2) {
            // Joints fan out from the middle: in the first row the shift is -7.2 at the left edge,
            // 0 at the centre and 7.2 at the right.
            const float slant = (x / s.width - 0.5f) * gap * 1.6f;
            s.Line(Path::Line({{x, y}, {x + slant, y + gap}, {x + slant + 50 + gap * 2, y + gap + s.Any(-1, 1)}}), 1.1f,
                   s.Any(0.15f, 0.45f), kUmber);
        }
}

void Boards(Scene& s, float floor, Colour wood) {
    s.Solid(Band(s, floor, s.height + 20), wood, 0.6f, 1.8f);
    for (float y = floor + 10, gap = 14; y < s.height; y += gap, gap *= 1.3f)
        s.Rule({-10, y}, {s.width + 10, y + s.Any(-2, 2)}, 1, 0.35f);
    for (int streak = 0; streak < s.width / 20; ++streak) {
        const Point at = s.Inside({-60, floor + 5, s.width, s.height - floor});
        s.canvas.Stroke(Path::Line({at, at + Point{s.Any(60, 160), 0}}),
                        {.colour = kUmber, .width = 5, .opacity = 0.22f, .dry = 0.8f});
    }
}

void Room(Scene& s, float floor) {
    PlasterWall(s, floor);
    Flagstones(s, floor);
    // The beam and posts come last because they cover the ends of the fret. With floor at 400 the
    // struts start 30 apart and reach 48 sideways, so neighbours cross.
    const float frieze = Frieze(floor), bar = frieze * 0.6f;
    for (float x = 0; x < s.width; x += bar)
        for (const float slant : {-1.6f, 1.6f}) s.Rule({x, 0}, {x + bar * slant, frieze}, 1.5f, 0.65f, kUmber);
    s.Pole({-10, frieze}, {s.width + 10, frieze}, 8);
    for (const float x : {22.f, s.width - 22}) s.Pole({x, floor + 5}, {x, -10}, 10 + floor * 0.025f);
}

void Opening(Scene& s, const Path& shape, const std::function<void()>& view) {
    {
        // The scope ends before the outline is drawn; otherwise the clip would cut away the outer
        // half of that line. Fill hides the wall inside the shape before the view is painted.
        const Canvas::Scope scope(s.canvas);
        s.canvas.Clip(shape);
        s.canvas.Fill();
        view();
    }
    s.canvas.Outline(shape, {.width = 1.6f});
}

void MoonWindow(Scene& s, Point centre, float radius) {
    s.Solid(Path::Ellipse(centre, radius + 6, radius + 6), kTimber, 0.85f);
    Opening(s, Path::Ellipse(centre, radius, radius), [&] {
        FarRange(s, {centre.x - radius, centre.y - radius * 0.5f, radius * 2, radius}, 0.45f);
        Hill(s, centre + Point{radius * 0.3f, radius * 1.1f}, radius * 2.6f, radius);
        Bamboo(s, centre + Point{-radius * 0.6f, radius * 1.4f}, radius * 2.4f, 2);
    });
}

void NightWindow(Scene& s, Rect pane) {
    s.Solid(Path::Box(pane.Grown(6)), kUmber, 0.95f);
    Opening(s, Path::Box(pane), [&] {
        // Reaches 9 units past the pane so that the uneven edge of the wash is clipped off and
        // leaves no pale rim.
        s.Tint(Path::Box(pane.Grown(9)), Mix(kMidnight, kInk, 0.25f), 0.95f);
        FarRange(s, {pane.x, pane.Centre().y, pane.width, pane.height * 0.6f}, 0.7f);
        Moon(s, {pane.x + pane.width * 0.63f, pane.y + pane.height * 0.33f}, pane.height * 0.15f);
        Sparks(s, pane, 7, kWhite);
    });
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        const float x = pane.x + pane.width * share;
        s.Pole({x, pane.y}, {x, pane.Bottom()}, pane.width * 0.02f, kUmber);
    }
}

void FoldingScreen(Scene& s, Rect area, int leaves) {
    s.Solid(Path::Box(area.Grown(5)), kUmber, 0.95f);
    Opening(s, Path::Box(area), [&] {
        s.Tint(Path::Box(area.Grown(9)), kGamboge, 0.4f);
        FarRange(s, {area.x, area.y + area.height * 0.3f, area.width, area.height * 0.7f}, 0.4f);
        for (const float share : {0.12f, 0.9f})
            Mountain(s, {area.x + area.width * share, area.Bottom()}, area.height * 1.4f, area.height * 0.8f, 0.55f);
        Geese(s, {area.x + area.width * 0.62f, area.y + area.height * 0.16f}, 5, 5);
    });
    // Folds go over the finished landscape. Counting starts at 1 because the first leaf has no
    // fold on its left: four leaves give three folds, with the second and fourth leaf shaded.
    for (int i = 1; i < leaves; ++i) {
        const Rect leaf = area.Cell(leaves, 1, i);
        if (i % 2) s.Tint(Path::Box(leaf), kUmber, 0.1f);
        s.Pole({leaf.x, leaf.y}, {leaf.x, leaf.Bottom()}, 3, kUmber);
    }
}

void Drawers(Scene& s, Rect area, int columns, int rows) {
    s.Solid(Path::Box(area), kUmber, 0.9f, 1);
    for (int i = 0; i < columns * rows; ++i) {
        const Rect drawer = area.Cell(columns, rows, i);
        s.Solid(Path::Box(drawer.Grown(-drawer.height * 0.1f)), kOchre, s.Any(0.6f, 0.9f), 0.5f);
        s.Dot(drawer.Centre(), drawer.height * 0.11f, kInk);
    }
}

void Rug(Scene& s, Point centre, float width, Colour colour) {
    s.Solid(Path::Ellipse(centre, width * 0.5f, width * 0.085f), colour, 0.75f, 1.2f);
    for (const float ring : {0.44f, 0.34f})
        s.canvas.Outline(Path::Ellipse(centre, width * ring, width * ring * 0.15f),
                         {.colour = kWhite, .width = 2, .opacity = 0.6f, .dry = 0.6f});
}

void PlumVase(Scene& s, Point foot, float width) {
    // The branch is measured in scene units, so it comes before Local changes the scale. Its root
    // lies 56 local units above the foot, inside the neck, where the vase painted afterwards hides
    // it.
    Bough(s, foot - Point{0, width * 1.4f}, width * 2.4f, -12, Crown::Plum);
    Scene::Local local(s, foot, width / 40);
    s.Solid("M-10 0C-12-16-28-46-7-54V-60L-10-63H10L7-60V-54C28-46 12-16 10 0Z", kWhite, 0.95f, 1.5f);
    s.Line("M-15-47Q0-43 15-47M-10-7H10M-9-24C-14-40 10-42 9-29C8-21-3-23-1-31", 2.2f, 0.85f, kIndigo);
}

void WritingSet(Scene& s, Point foot, float width) {
    Scene::Local local(s, foot, width / 80);
    for (const Point tip : {Point{12, -62}, {26, -70}, {38, -58}}) {
        s.Pole({24, -20}, tip, 2.2f, kOchre);
        s.Dab(tip, (tip - Point{24, -20}) * 0.34f, 6, kInk, 0.95f);
    }
    s.Solid("M11-4V-34Q24-30 37-34V-4Q24 0 11-4Z", kJade, 0.9f);
    s.Solid("M-42 4V-3L-34-15H4V-8L-2 4Z", kSlate, 0.95f);
    s.Tint(Path::Ellipse({-18, -8}, 13, 4), kInk, 1);
}

void Bolts(Scene& s, Point foot, float width) {
    constexpr Colour kSilks[] = {kIndigo, kPeach, kJade, kGamboge, kVermilion, kWhite};
    Scene::Local local(s, foot, width / 40);
    int silk = 0;
    // Listed from the bottom row up, as each row overlaps the one below: centres are 11 apart and
    // rolls 12.6 high. kSilks needs a colour for each end listed here.
    for (const Point end : {Point{-13, -6}, {0, -6}, {13, -6}, {-6.5f, -17}, {6.5f, -17}, {0, -28}}) {
        s.Solid(Path::Ellipse(end, 6.6f, 6.3f), kSilks[silk++], 0.9f, 1);
        s.Line(Path::Parse("M-4 1C-4-6 5-5 4 1C3 4-2 3-1-1").Transformed(Transform::Shift(end)), 0.7f, 0.5f);
    }
}

}  // namespace jichuan::art
