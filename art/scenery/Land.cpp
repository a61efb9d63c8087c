/*
 * Paints the ground, shores, roads, paving and water that the rest of a scene stands on. A few
 * given points are roughened into a long line, closed into a shape and washed with colour, and the
 * details are then scattered along the same line so that they keep to its edge. Roads and streams
 * share the helper that gives a course its two sides. Sizes grow from the far end to the near one,
 * and snow changes the colours and thins out the details.
 */
#include "scenery/Land.h"

#include <algorithm>

#include "scenery/Mountains.h"
#include "scenery/Plants.h"

namespace jichuan::art {
namespace {

// Broken ink along an edge, as the brush skips.
void Trace(Scene& s, const Points& line, float weight, float opacity, float gaps) {
    // A line of fewer than four points draws nothing. Otherwise a piece takes 10 to 34 points, or
    // what is left, and `gaps` is the chance that it is skipped: at 0.15 about 85 pieces in 100
    // are drawn.
    for (size_t from = 0; from + 3 < line.size();) {
        const size_t to = std::min(line.size(), from + static_cast<size_t>(s.Any(10, 34)));
        if (!s.Chance(gaps))
            s.Line(Path::Line({line.begin() + from, line.begin() + to}), weight * s.Any(0.6f, 1.3f), opacity);
        // Going back two points makes neighbouring pieces overlap. A piece has at least four
        // points, so the loop still moves on.
        from = to - 2;
    }
}

// A swell of turf: a crisp back, stippled with moss, that melts into the ground in front.
void Hummock(Scene& s, Point foot, float reach) {
    const float rise = reach * s.Any(0.1f, 0.2f);
    // The ends lie half a rise below the foot and the crest a full rise above it. With a reach of
    // 100 and a rise of 15 that is 7.5 down and 15 up.
    const Points back = Roughen(s,
                                {foot - Point{reach, -rise * 0.5f}, foot + Point{s.Any(-0.4f, 0.4f) * reach, -rise},
                                 foot + Point{reach, rise * 0.5f}},
                                3);
    const Colour colour = Mix(s.tints.grass, s.Snowy() ? s.tints.water : s.tints.summit, s.Any(0, 0.45f));
    s.canvas.Wash(Path::Line(back, true), {.colour = colour,
                                           .opacity = s.Any(0.25f, 0.55f),
                                           .rim = 0.7f,
                                           .mottle = 1.3f,
                                           .stray = 2,
                                           .fade = Fade{foot - Point{0, rise}, foot + Point{0, rise * 0.7f}}});
    if (s.Snowy()) return;
    if (s.Chance(0.5f))
        s.canvas.Stroke(Path::Line({back.begin() + back.size() / 5, back.end() - back.size() / 4}),
                        {.colour = kHillInk, .width = 1.8f, .opacity = 0.4f, .dry = 0.7f});
    const Point moss = Along(back, s.Any(0.25f, 0.75f));
    for (int i = 0; i < 7; ++i) s.Dab(s.Near(moss, 16, 3), {0.6f, 3.6f}, 1.8f, Mix(s.tints.leaf, kHillInk, 0.5f), 0.5f);
}

// Hummocks, and tufts that grow taller towards the viewer.
void Turf(Scene& s, const Path& shape, Rect area) {
    Canvas::Scope scope(s.canvas);
    // Places are picked in the bounding box and a hummock reaches up to 105 units sideways, so the
    // clip keeps the turf inside an uneven shape.
    s.canvas.Clip(shape);
    const int count = static_cast<int>(area.width * area.height / 5200) + 3;
    for (int i = 0; i < count; ++i) {
        // Only x is left to chance. y goes down in equal steps to the lower edge, so nearer
        // hummocks are painted over farther ones.
        const Point at = {s.Any(area.x, area.Right()), area.y + area.height * (i + 1) / count};
        Hummock(s, at, s.Any(35, 105));
        if (s.Chance(s.Snowy() ? 0.2f : 0.8f)) Tuft(s, s.Near(at, 30, 3), 6 + 9 * (at.y - area.y) / area.height);
    }
}

// The two sides of a way that lies flat on the ground, so that it is foreshortened where it runs across.
std::pair<Points, Points> Verges(Scene& s, const Points& course, float farWidth, float nearWidth) {
    const Points line = Roughen(s, course, 1);
    const float seed = s.Any(0, 60);
    Points left, right;
    for (size_t i = 0; i < line.size(); ++i) {
        // Takes the direction over up to twelve points, fewer at the ends, so that the roughness
        // of the line does not make the sides jerk.
        const Point way = line[std::min(i + 6, line.size() - 1)] - line[i < 6 ? 0 : i - 6];
        // The picture shows depth squeezed by 2.4. The direction is stretched back before it is
        // turned by a right angle, and the result is squeezed again below. A way that runs down
        // the picture keeps its full width, while one of 170 running across is only about 71 high.
        const Point flat = {-way.y * 2.4f, way.x};
        const float half = Lerp(farWidth, nearWidth, static_cast<float>(i) / line.size()) / 2 / flat.Length();
        const Point side = {flat.x * half, flat.y * half / 2.4f};
        left.push_back(line[i] + side * (1 + 0.25f * Fractal(i * 0.04f, seed)));
        right.push_back(line[i] - side * (1 + 0.25f * Fractal(i * 0.04f, seed + 5)));
    }
    return {left, right};
}

void Flagstone(Scene& s, Point centre, float radius) {
    Points edge;
    for (float degrees = 0; degrees < 360; degrees += 60) {
        const Point way = Heading(degrees + s.Any(-18, 18));
        edge.push_back(centre + Point{way.x, way.y * 0.32f} * radius);
    }
    s.Tint(Path::Curve(edge, true), Mix(s.tints.earth, kSlate, s.Any(0.2f, 0.7f)), 0.24f);
    s.Line(Path::Curve({edge.begin() + 1, edge.end()}), 1, 0.36f);
}

Path Between(Points left, const Points& right) {
    // The second side is added backwards, so the outline goes down one side and returns by the
    // other. In the same order the two would cross.
    left.insert(left.end(), right.rbegin(), right.rend());
    return Path::Line(left, true);
}

}  // namespace

void Ground(Scene& s, const Points& skyline, float depth) {
    const Points edge = Roughen(s, skyline, 4);
    // Stops 20 below the picture, so that a deep ground does not spend paint and turf far out of
    // sight.
    const float bottom = std::min(s.height + 20, edge.front().y + depth);
    const Path shape = Between(edge, {{edge.front().x, bottom}, {edge.back().x, bottom}});
    const Rect area = shape.Bounds();
    // The earth keeps its full strength down to 0.6 of the depth and fades out at the end of it.
    // Turf stops at 0.7, before the ground has gone.
    s.canvas.Wash(shape, {.colour = s.Snowy() ? kSnow : s.tints.earth,
                          .opacity = s.Snowy() ? 0.9f : 0.18f,
                          .mottle = 1.2f,
                          .body = true,
                          .fade = Fade{{0, area.y + depth * 0.6f}, {0, area.y + depth}}});
    s.canvas.Wash(shape, {.colour = s.tints.grass,
                          .opacity = s.Snowy() ? 0.15f : 0.4f,
                          .mottle = 1.6f,
                          .fade = Fade{{0, area.y}, {0, area.y + std::min(depth, 800.f)}}});
    Turf(s, shape, {area.x, area.y, area.width, std::min(area.height, depth * 0.7f)});
    Trace(s, edge, 1.7f, 0.4f, 0.4f);
    for (size_t i = 0; i < edge.size() / 16; ++i) Tuft(s, Along(edge, s.Any(0, 1)) + Point{0, 2}, 8);
}

void Shore(Scene& s, const Points& outline) {
    const Points edge = Roughen(s, outline, 7, true);
    const Path shape = Path::Line(edge, true);
    // Water's shade 18 down, bank 8 down and land on top: each layer leaves a strip of the one
    // before showing along the lower edge, and the land seems to stand up from the water.
    s.canvas.Wash(shape.Transformed(Transform::Shift({0, 18})),
                  {.colour = s.tints.water, .opacity = 0.5f, .stray = 5, .soft = 6});
    const Path bank = shape.Transformed(Transform::Shift({0, 8}));
    s.canvas.Wash(
        bank,
        {.colour = Mix(s.tints.earth, kPaleInk, 0.45f), .opacity = 0.55f, .mottle = 1.6f, .stray = 4, .body = true});
    Trace(s, bank.contours.front().points, 2.6f, 0.5f, 0.3f);
    s.canvas.Wash(shape, {.colour = s.Snowy() ? kSnow : Mix(s.tints.earth, s.tints.grass, 0.5f),
                          .opacity = s.Snowy() ? 0.9f : 0.45f,
                          .mottle = 0.9f,
                          .body = true});
    Turf(s, shape, shape.Bounds());
    Trace(s, edge, 1.5f, 0.45f, 0.45f);
    for (size_t i = 0; i < edge.size() / 14; ++i) {
        const Point at = Along(edge, s.Any(0, 1));
        const float size = s.Any(10, 26);
        // Rocks are kept only on the lower half of the outline, where the bank shows, so fewer
        // appear than the loop counts.
        if (at.y > shape.Bounds().Centre().y) Rock(s, at + Point{0, 10}, size, size * 0.5f);
    }
}

// The course starts at its far end, because `farWidth` applies to the first point and `nearWidth`
// to the last.
void Road(Scene& s, const Points& course, float farWidth, float nearWidth) {
    const auto [left, right] = Verges(s, course, farWidth, nearWidth);
    const Path way = Between(left, right);
    const Colour dust = s.Snowy() ? s.tints.grass : s.tints.earth;
    s.canvas.Wash(way,
                  {.colour = dust, .opacity = 0.24f, .mottle = 1.6f, .stray = 4, .soft = 2.5f, .body = !s.Snowy()});
    for (size_t i = 0; i < left.size() / 3; ++i) {
        const float share = s.Any(0, 0.9f), across = s.Any(0.05f, 0.95f), width = Lerp(farWidth, nearWidth, share);
        const Point at = Lerp(Along(left, share), Along(right, share), across);
        // A road 100 wide gives a size of 8 before the random factor. The limit of 17 is reached
        // at a width of 280.
        const float size = std::min(17.f, 3 + width * 0.05f) * s.Any(0.5f, 1.2f);
        // The order of the tests matters: without snow, 7 is odd but lays flagstones, and other
        // odd numbers draw ruts. In snow odd numbers still draw ruts, and every eighth turn leaves
        // a row of five prints.
        if (i % 7 == 0 && !s.Snowy()) {
            for (int stone = 0; stone < 3; ++stone)
                Flagstone(s, at + Point{(stone - 1) * 1.25f, stone % 2 * 0.62f} * size, size * s.Any(0.6f, 1));
        } else if (i % 2) {
            s.canvas.Stroke(Path::Line({at - Point{size * 4, 0}, at + Point{size * 4, s.Any(-3, 3)}}),
                            {.colour = Mix(dust, kUmber, s.Snowy() ? 0 : 0.3f),
                             .width = size * 0.7f,
                             .opacity = 0.24f,
                             .dry = 0.75f});
        } else if (s.Snowy()) {
            for (int print = 0; print < (i % 8 ? 0 : 5); ++print)
                s.Dab(at + Point{print * 13.f, print % 2 * 5.f}, {8, 0}, 3.4f, s.tints.water, 0.45f);
        } else {
            for (int grit = 0; grit < 3; ++grit) s.Dot(s.Near(at, 10, 3), 0.6f + 0.35f * grit, kUmber, 0.35f);
        }
    }
    for (const Points* verge : {&left, &right}) {
        Trace(s, *verge, 1.3f, 0.3f, 0.6f);
        for (size_t i = 0; i < verge->size() / 16; ++i) {
            const float share = s.Any(0.05f, 1);
            const Point at = Along(*verge, share);
            Hummock(s, at + Point{0, 3}, std::min(50.f, 10 + Lerp(farWidth, nearWidth, share) * 0.14f));
            if (!s.Snowy() || i % 3 == 0) Tuft(s, at, s.Any(7, 14));
        }
    }
}

void Steps(Scene& s, Point top, Point bottom, float width, int count) {
    const float rise = (bottom.y - top.y) / count;
    for (int i = 0; i < count; ++i) {
        // The steps widen towards the viewer. Four of them take about 0.66, 0.78, 0.89 and 1 of
        // the width, and the last ends exactly at `bottom`.
        const float share = (i + 1.f) / count, wide = width * Lerp(0.55f, 1, share);
        const Point at = s.Near(Lerp(top, bottom, share), 2, 0);
        s.Solid(Path::Box({at.x - wide / 2, at.y - rise, wide, rise}), s.Snowy() ? kSnow : s.tints.earth, 0.35f, 0.9f);
        s.Tint(Path::Box({at.x - wide / 2, at.y - rise * 0.45f, wide, rise * 0.45f}), kSlate, 0.35f);
    }
}

void Paving(Scene& s, Point centre, float radiusX, float radiusY) {
    const auto at = [&](float degrees, float ring) {
        const Point way = Heading(degrees) * ring;
        return centre + Point{way.x * radiusX, way.y * radiusY};
    };
    // The side is the same ellipse 13 lower. The top is painted over it later and leaves only the
    // rim in view.
    s.Solid(Path::Ellipse(centre + Point{0, 13}, radiusX, radiusY), kSlate, 0.5f, 2);
    for (float degrees = 95; degrees < 270; degrees += 9)
        s.Rule(at(degrees, 1), at(degrees, 1) + Point{0, 13}, 1, 0.5f);
    s.Solid(Path::Line(Roughen(s, Path::Ellipse(centre, radiusX, radiusY).contours.front().points, 2, true), true),
            s.Snowy() ? kSnow : Mix(s.tints.earth, kPaleInk, 0.3f), s.Snowy() ? 0.8f : 0.3f, 1.8f);
    for (const float ring : {1.f, 0.78f, 0.56f}) {
        s.canvas.Outline(Path::Ellipse(centre, radiusX * (ring - 0.22f), radiusY * (ring - 0.22f)),
                         {.width = 1.1f, .opacity = 0.35f, .dry = 0.6f});
        // Dividing by the ring keeps the stones of similar length: 14 to 24 degrees on the outer
        // ring become 25 to 43 on the inner one.
        for (float degrees = s.Any(0, 20); degrees < 360; degrees += s.Any(14, 24) / ring) {
            s.Rule(at(degrees, ring), at(degrees, ring - 0.22f), 0.9f, 0.3f);
            if (s.Chance(0.5f))
                s.Blot(at(degrees + 8, ring - 0.11f), radiusX * 0.08f, radiusY * 0.09f,
                       s.Chance(0.5f) ? s.tints.slope : kSlate, 0.2f);
        }
    }
}

void Water(Scene& s, Rect area, float opacity) {
    // The wash goes 30 past the sides and the bottom, so that its soft edge falls outside the
    // area.
    s.canvas.Wash(Path::Box({area.x - 30, area.y, area.width + 60, area.height + 30}),
                  {.colour = s.tints.water,
                   .opacity = opacity,
                   .rim = 0,
                   .mottle = 0.8f,
                   .stray = 4,
                   .soft = 10,
                   .fade = Fade{{0, area.y}, {0, area.y + area.height * 1.7f}}});
    for (int i = 0; i < area.width * area.height / 7000; ++i) {
        const Point at = s.Inside(area);
        s.Blot(at, s.Any(50, 130), 5, i % 2 ? s.tints.water : kWhite, opacity * 0.7f);
    }
    Ripples(s, area, static_cast<int>(area.width * area.height / 6500));
}

void Ripples(Scene& s, Rect area, int count) {
    for (int i = 0; i < count; ++i) {
        Point at = s.Inside(area);
        // A ripple is a stack of shrinking strokes, each 5 lower than the last. A length of 85
        // gives three, at 85, 53 and 33, and one of 30 gives a single stroke.
        for (float length = s.Any(30, 85); length > 22; length *= 0.62f) {
            Points wave;
            for (float x = -length / 2; x < length / 2; x += 3)
                wave.push_back(at + Point{x, 1.2f * std::sin((at.x + x) / 6.5f)});
            s.Line(Path::Line(wave), 1, 0.4f, Mix(s.tints.water, kInk, 0.55f));
            at = at + Point{s.Any(-14, 14), 5};
        }
    }
}

void Stream(Scene& s, const Points& course, float farWidth, float nearWidth) {
    const auto [left, right] = Verges(s, course, farWidth, nearWidth);
    const Path bed = Between(left, right);
    // Lifted by 5 and painted before the water, the umber is left showing as a strip of earth
    // along the far edge.
    s.canvas.Wash(bed.Transformed(Transform::Shift({0, -5})),
                  {.colour = kUmber, .opacity = 0.4f, .mottle = 1, .stray = 3});
    s.canvas.Wash(bed, {.colour = s.tints.water, .opacity = 0.45f, .rim = 1.4f, .mottle = 1.4f, .body = true});
    {
        Canvas::Scope scope(s.canvas);
        s.canvas.Clip(bed);
        for (size_t i = 0; i < left.size() / 6; ++i) {
            const float share = s.Any(0, 1);
            const Point at = Lerp(Along(left, share), Along(right, share), s.Any(0.15f, 0.85f));
            s.Dab(at, {Lerp(farWidth, nearWidth, share) * 0.35f, 0}, 3, kWhite, 0.55f);
            // An area of one unit and a count of one put a single ripple at this gleam. The clip
            // keeps it within the banks.
            if (i % 2) Ripples(s, {at.x, at.y, 1, 1}, 1);
        }
    }
    // The clip has ended here, so the ink and the rocks may lie half in the water and half on
    // land.
    for (const Points* bank : {&left, &right}) {
        Trace(s, *bank, 1.6f, 0.6f, 0.15f);
        for (float share = s.Any(0.1f, 0.3f); share < 1; share += s.Any(0.06f, 0.3f)) {
            const float size = Lerp(10, 30, share) * s.Any(0.6f, 1.2f);
            Rock(s, Along(*bank, share) + Point{0, 3}, size, size * 0.5f);
        }
    }
}

}  // namespace jichuan::art
