/*
 * Turns shapes given in scene units into wavering brushwork on a canvas. PaintScene sets up a
 * Scene for one cell, lets the caller compose it, and finishes with grain over the result. Most
 * strokes and washes pass through Freehand or Swayed, which bend them according to the current
 * `hand`; Scene::Local swaps that hand along with the canvas transform. Light only records flames,
 * which Nightfall reads later to hold back the dark. The free functions at the end supply points
 * and outlines for other painters.
 */
#include "scenery/Scene.h"

#include <algorithm>

namespace jichuan::art {
namespace {

// clang-format off
constexpr Tints kTints[] = {
    // summit       slope          earth          grass          leaf           water
    {Hex(0x4a7f88), Hex(0x8aab7c), Hex(0xdcb985), Hex(0xa5b672), Hex(0x6f9a58), Hex(0x86b8b4)},
    {Hex(0x3f7088), Hex(0x6c9c80), Hex(0xcfb988), Hex(0x86a970), Hex(0x47805a), Hex(0x7aaab2)},
    {Hex(0x66807c), Hex(0xc49a52), Hex(0xe0ae78), Hex(0xd6b25e), Hex(0xcf7a36), Hex(0x93b4b2)},
    {Hex(0xfffdf7), Hex(0xa9bac6), Hex(0xc3ccd2), Hex(0xbccad6), Hex(0x55705f), Hex(0x7f9bb0)},
};
// clang-format on

Point Across(Point along) {
    // Unit vector a quarter turn from `along`: straight up, (0, -10), gives (1, 0), to the right.
    // The lower limit on the length makes a zero vector yield zero instead of dividing by zero.
    return Point{-along.y, along.x} * (1 / std::max(along.Length(), 1e-4f));
}

}  // namespace

// Sets up canvas and hand for one drawing and keeps the old hand in `outer`. A negative scale
// mirrors left to right but never upside down. The pen shrinks more slowly than the scale grows:
// at scale 4 it is 0.54 of the outer pen, so lines come out about 2.1 times as thick, not 4. The
// scale must not be zero.
Scene::Local::Local(Scene& scene, Point origin, float scale) : scene(scene), scope(scene.canvas), outer(scene.hand) {
    scene.canvas.Translate(origin.x, origin.y);
    scene.canvas.Scale(scale, std::abs(scale));
    scene.hand = {outer.pen * std::pow(std::abs(scale), -0.45f), 1.2f, scene.Any(0, 60)};
}

// `width` is the number of scene units across the cell: 600 units on a 300 by 200 cell give a
// height of 400 and a scale of 0.5. The season's value indexes kTints, so its rows have to keep
// the order of the enum.
Scene::Scene(Canvas& canvas, Rect cell, float width, Season season)
    : canvas(canvas),
      width(width),
      height(width * cell.height / cell.width),
      season(season),
      tints(kTints[static_cast<int>(season)]),
      scope(canvas),
      cell(cell) {
    canvas.Enter(cell);
    canvas.Scale(cell.width / width);
}

Point Scene::Near(Point centre, float spreadX, float spreadY) {
    // The square root spreads points evenly over the ellipse; without it half of them would crowd
    // into the inner quarter of its area.
    const Point way = Heading(Any(0, 360)) * std::sqrt(Any(0, 1));
    return centre + Point{way.x * spreadX, way.y * spreadY};
}

// The shift depends only on the place and the hand, so shapes that share a corner still meet after
// swaying, provided they are drawn with the same hand.
Point Scene::Swayed(Point point) const {
    const Point place = point * (1 / 34.f);
    return point +
           Point{Fractal(place.x + hand.seed, place.y, 2), Fractal(place.x, place.y + hand.seed, 2)} * hand.sway;
}

Path Scene::Freehand(const Path& path) const {
    Path drawn;
    for (const auto& [points, closed] : path.contours) {
        Points swayed;
        for (size_t i = 0; i < points.size(); ++i) {
            // The last point of an open contour is its own successor, which makes one piece and so
            // keeps the endpoint. A 12-unit segment is cut into 3 pieces, giving the sway
            // something to bend.
            const Point next = i + 1 < points.size() || closed ? points[(i + 1) % points.size()] : points[i];
            const int pieces = 1 + static_cast<int>((next - points[i]).Length() / 5);
            for (int piece = 0; piece < pieces; ++piece)
                swayed.push_back(Swayed(Lerp(points[i], next, 1.f * piece / pieces)));
        }
        drawn.contours.push_back({std::move(swayed), closed});
    }
    return drawn;
}

void Scene::Line(const Path& line, float weight, float opacity, Colour colour) {
    canvas.Stroke(Freehand(line), {.colour = colour, .width = weight * hand.pen, .opacity = opacity, .dry = 0.3f});
}

void Scene::Line(std::string_view line, float weight, float opacity, Colour colour) {
    Line(Path::Parse(line), weight, opacity, colour);
}

void Scene::Rule(Point from, Point to, float weight, float opacity, Colour colour) {
    canvas.Stroke(
        Freehand(Path::Line({from, to})),
        {.colour = colour, .width = weight * hand.pen, .opacity = opacity, .dry = 0.15f, .taper = Taper::None});
}

void Scene::Pole(Point from, Point to, float thickness, Colour colour) {
    const Point side = Across(to - from) * (thickness / 2);
    // Size on the sheet decides, so a thickness of 6 is a single stroke with two edge lines at
    // magnification 1, but an outlined solid at 2.
    if (thickness * canvas.ToSheet().Magnification() > 9) {
        Solid(Path::Line({from + side, to + side, to - side, from - side}, true), colour, 0.9f, 1.1f);
        Line(Path::Line({from + side * 0.2f, to - side * 0.3f}), 0.7f, 0.3f);
        return;
    }
    canvas.Stroke(
        Freehand(Path::Line({from, to})),
        {.colour = colour, .width = thickness, .opacity = 0.95f, .dry = 0.1f, .taper = Taper::None, .wobble = 0.4f});
    Line(Path::Line({from + side, to + side}), 0.8f, 0.6f);
    Line(Path::Line({from - side, to - side}), 1.1f, 0.8f);
}

void Scene::Flick(Point from, Point to, float bend, float weight, Colour colour, float opacity) {
    const Point middle = Lerp(from, to, 0.5f) + Across(to - from) * bend;
    canvas.Stroke(Path::Curve({Swayed(from), Swayed(middle), Swayed(to)}), {.colour = colour,
                                                                            .width = weight * hand.pen,
                                                                            .opacity = opacity,
                                                                            .dry = 0.1f,
                                                                            .taper = Taper::Tail,
                                                                            .wobble = 0.4f});
}

void Scene::Dab(Point at, Point along, float girth, Colour colour, float opacity) {
    canvas.Stroke(
        Path::Line({Swayed(at) - along * 0.5f, Swayed(at) + along * 0.5f}),
        {.colour = colour, .width = girth, .opacity = opacity, .dry = 0.05f, .taper = Taper::Leaf, .wobble = 0.4f});
}

void Scene::Dot(Point at, float radius, Colour colour, float opacity) {
    canvas.Wash(Path::Ellipse(Swayed(at), radius, radius * 0.9f),
                {.colour = colour, .opacity = opacity, .rim = 0.3f, .mottle = 0.2f, .stray = radius * 0.2f});
}

void Scene::Tint(const Path& shape, Colour colour, float opacity) {
    canvas.Wash(Freehand(shape), {.colour = colour, .opacity = opacity, .stray = hand.pen});
}

void Scene::Tint(std::string_view shape, Colour colour, float opacity) {
    Tint(Path::Parse(shape), colour, opacity);
}

void Scene::Blot(Point centre, float radiusX, float radiusY, Colour colour, float opacity) {
    const float least = std::min(radiusX, radiusY);
    canvas.Wash(Path::Ellipse(centre, radiusX, radiusY), {.colour = colour,
                                                          .opacity = opacity,
                                                          .rim = 0.2f,
                                                          .mottle = 0.8f,
                                                          .stray = least * 0.35f,
                                                          .soft = least * 0.35f});
}

// A thin first wash, and a second that runs out towards the light and slips over the line.
void Scene::Solid(const Path& shape, Colour colour, float opacity, float weight) {
    // Swayed once and reused, so that both washes and the outline follow the same edge.
    const Path drawn = Freehand(shape);
    const Rect box = drawn.Bounds();
    const Fade upward = {{box.Centre().x + box.height * 0.2f, box.Bottom()},
                         {box.Centre().x - box.height * 0.2f, box.y}};
    canvas.Wash(drawn, {.colour = colour,
                        .opacity = opacity * 0.74f,
                        .rim = 0.7f,
                        .mottle = 1.1f,
                        .stray = 0.5f * hand.pen,
                        .shade = 0.2f,
                        .body = true});
    canvas.Wash(drawn, {.colour = colour,
                        .opacity = opacity * 0.5f,
                        .rim = 0.8f,
                        .mottle = 1.3f,
                        .stray = 1.3f * hand.pen,
                        .fade = upward});
    if (weight > 0)
        canvas.Outline(drawn, {.width = 1.15f * weight * hand.pen, .opacity = 0.85f, .dry = 0.42f, .wobble = 1.5f});
}

void Scene::Solid(std::string_view shape, Colour colour, float opacity, float weight) {
    Solid(Path::Parse(shape), colour, opacity, weight);
}

void Scene::Figure(std::string_view drawing, Point feet, float figureWidth, const Selection& selection) {
    const float size = std::abs(figureWidth);
    Blot(feet - Point{0, size * 0.02f}, size * 0.36f, size * 0.05f, kSlate, 0.25f);
    Drawing(drawing).Stand(canvas, feet, figureWidth, selection);
}

void Scene::Feeling(std::string_view drawing, std::string face, Point feet, float figureWidth, Selection selection) {
    // The chosen face is drawn separately at the same feet and width, so it lands where the eyes
    // were left out. Calling Stand directly for it avoids a second shadow.
    selection.without.push_back("eyes");
    Figure(drawing, feet, figureWidth, selection);
    Drawing(drawing).Stand(canvas, feet, figureWidth, {.only = {std::move(face)}});
}

void Scene::Aloft(std::string_view drawing, Point feet, float figureWidth, float degrees) {
    const Canvas::Scope tilted(canvas);
    canvas.Rotate(degrees, feet);
    Drawing(drawing).Stand(canvas, feet, figureWidth);
}

void Scene::Light(Point at, float reach) {
    // Kept in sheet units, because Nightfall compares flames with sheet pixels and the transform
    // in force here may be gone by then. Call this before Nightfall, with a reach above zero,
    // since Nightfall divides by it.
    flames.push_back({canvas.ToSheet()(at), reach * canvas.ToSheet().Magnification()});
}

void Scene::Nightfall(Colour hour, float depth) {
    constexpr Colour kClear = {1, 1, 1}, kFirelit = {1, 0.92f, 0.78f};
    const float unit = cell.width / width;
    canvas.Glaze([&](Point pixel) {
        // Each flame multiplies the remaining dark by 0 at its centre and by about 0.85 at its
        // reach, so overlapping lights strengthen each other without pushing it below zero.
        float dark = 1;
        for (const Flame& flame : flames) {
            const Point away = (pixel - flame.at) * (1 / flame.reach);
            const float falloff = 1 + away.Dot(away) * 1.6f;
            dark *= 1 - 1 / (falloff * falloff);
        }
        // Dividing by `unit` ties the clouds to the scene's size rather than the sheet's, and 260
        // against 60 stretches them sideways.
        const float clouding = Fractal(pixel.x / unit / 260, pixel.y / unit / 60, 5);
        const float pooling =
            0.11f * clouding + 0.05f * Ease(0.1f, 0.14f, clouding) + 0.03f * Noise(pixel.x * 0.4f, pixel.y * 0.4f);
        const float deep =
            depth * Lerp(1.05f, 0.4f, Ease(-0.1f, 0.9f, (pixel.y - cell.y) / cell.height)) * (1 + pooling);
        return Mix(kFirelit, Mix(kClear, hour, deep), dark);
    });
}

void PaintScene(Canvas& canvas, Rect cell, float width, Season season, const std::function<void(Scene&)>& compose) {
    Scene scene(canvas, cell, width, season);
    canvas.Fill();
    compose(scene);
    canvas.Grain();
}

Point Along(const Points& line, float share) {
    // The share counts points, not distance. Stopping just short of 1 keeps index + 1 inside the
    // line, which needs at least two points: with five, a share of 1 gives index 3.
    const float place = std::clamp(share, 0.f, 0.9999f) * (line.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(line[index], line[index + 1], place - index);
}

Points Roughen(Scene& s, const Points& through, float roughness, bool closed) {
    constexpr float kStep = 3;
    const Points curve = Path::Curve(through, closed).contours.front().points;
    const float seed = s.Any(0, 60);
    Points out;
    float ahead = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
        const float length = (curve[i] - curve[i - 1]).Length();
        // `ahead` carries the remainder over to the next segment to keep samples 3 apart along the
        // curve: a first segment of 7 is sampled at 0, 3 and 6, and the next one from 2.
        for (; ahead < length; ahead += kStep) {
            const float run = out.size() * kStep / 46;
            const Point push = {Fractal(run, seed, 4), Fractal(run, seed + 7, 4)};
            out.push_back(Lerp(curve[i - 1], curve[i], ahead / length) + push * roughness);
        }
        ahead -= length;
    }
    // A curve of 3 units or less yields at most one sample, too few for a line, so the given
    // points go back unroughened.
    if (out.size() < 2) return through;
    return out;
}

Path Ribbon(const Points& line, const std::function<float(float)>& radius) {
    const size_t count = line.size();
    Points outline(2 * count);
    for (size_t i = 0; i < count; ++i) {
        // The direction spans up to five points, so small jitters don't twist the edges. The
        // second side is stored backwards to make one closed loop. The line needs at least two
        // points, or the share becomes 0 / 0.
        const Point way = line[std::min(i + 2, count - 1)] - line[i < 2 ? 0 : i - 2];
        const Point side = Across(way) * radius(static_cast<float>(i) / (count - 1));
        outline[i] = line[i] + side;
        outline[2 * count - 1 - i] = line[i] - side;
    }
    return Path::Line(outline, true);
}

Point Heading(float degrees) {
    // Degrees run clockwise from straight up, with y growing downward: 90 gives (1, 0) and 180
    // gives (0, 1).
    return {std::sin(degrees * kPi / 180), -std::cos(degrees * kPi / 180)};
}

}  // namespace jichuan::art
