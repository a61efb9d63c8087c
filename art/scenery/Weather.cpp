/*
 * Paints skies, sun and moon, clouds, birds, smoke and falling or blown things straight in the
 * scene's coordinates; `Cloud` alone opens a local frame. Soft shapes go to the canvas as washes
 * and glows, while marks made by the hand go through the scene's gestures. Scattered effects
 * repeat one small mark at places drawn from `canvas.random`, and a count of 0 paints nothing.
 * None of them marks a flame, so their glows are not kept warm by `Nightfall`.
 */
#include "scenery/Weather.h"

namespace jichuan::art {
namespace {

// Winds inward from the bottom of its circle.
Points Curl(Point centre, float radius) {
    Points line;
    // Turns 480 degrees anticlockwise, one and a third times round, while the radius shrinks
    // towards a fifth. Halfway, a curl of radius 10 is 6 from its centre.
    for (float turn = 0; turn < 1; turn += 0.04f)
        line.push_back(centre + Heading(180 - turn * 480) * (radius * (1 - turn * 0.8f)));
    return line;
}

}  // namespace

void Sky(Scene& s, Colour colour, float opacity, float horizon) {
    // The box overhangs the cell by 40 at the left, top and right, which keeps its edges out of
    // sight. It ends at the horizon, where the fade ends too.
    s.canvas.Wash(
        Path::Box({-40, -40, s.width + 80, horizon + 40}),
        {.colour = colour, .opacity = opacity * 0.7f, .rim = 0, .mottle = 1, .fade = Fade{{0, 0}, {0, horizon}}});
    for (int i = 0; i < 7; ++i) {
        const Point at = s.Inside({0, 0, s.width, horizon * 0.7f});
        // Blots 0, 3 and 6 are bare paper and read as gaps; the other four deepen the colour.
        s.Blot(at, s.Any(110, 240), 13, i % 3 ? colour : kPaper, opacity * 0.36f);
    }
}

void Sun(Scene& s, Point centre, float radius, Colour colour) {
    s.canvas.Glow(centre, radius * 3.4f, kLamplight, 0.3f);
    // The fade runs from the centre to a full radius below the disc, so the lower half pales
    // without ending early.
    s.canvas.Wash(Path::Ellipse(centre, radius, radius), {.colour = colour,
                                                          .opacity = 0.6f,
                                                          .mottle = 0.8f,
                                                          .stray = 0.5f,
                                                          .fade = Fade{centre, centre + Point{0, radius * 2}}});
}

void Moon(Scene& s, Point centre, float radius) {
    s.canvas.Glow(centre, radius * 3.4f, kWhite, 0.38f);
    s.canvas.Wash(Path::Ellipse(centre, radius, radius),
                  {.colour = Hex(0xfbeab4), .opacity = 0.7f, .stray = 0.6f, .body = true});
    // Offset in proportion to the radius: 10 left and 6 up for a moon of 40.
    s.Blot(centre + Point{-0.25f, -0.15f} * radius, radius * 0.35f, radius * 0.3f, kOchre, 0.16f);
}

void Haze(Scene& s, Rect area, float opacity) {
    // Banks are 5.5 heights wide but only 2.4 apart, so they overlap into one band. An area 200 by
    // 20 gets five. The height must be above zero, since it sets the step.
    for (float x = area.x; x < area.Right(); x += area.height * 2.4f)
        s.canvas.Mist(
            {x - area.height * 2, area.y + s.Any(-0.2f, 0.4f) * area.height, area.height * 5.5f, area.height * 0.8f},
            opacity);
}

void Cloud(Scene& s, Point centre, float width, Colour colour) {
    Scene::Local local(s, centre, width / 100);
    const Path shape = Path::Parse(
        "M-62 10C-48 8-44 6-38 3C-44-8-30-17-21-10C-20-27 6-29 10-14C20-21 35-13 31-2C42-4 46 4 40 8C48 9 56 9 66 8C48 "
        "17 30 14 18 15C4 21-12 18-20 14C-34 17-48 14-62 10Z");
    // A canvas wash does not bend its path, so `Freehand` is called here. The outline below is
    // given the plain shape, because `Line` bends it itself.
    s.canvas.Wash(s.Freehand(shape), {.colour = colour,
                                      .opacity = 0.8f,
                                      .mottle = 1.2f,
                                      .stray = 0.5f,
                                      .body = true,
                                      .fade = Fade{{0, 4}, {0, 24}}});
    s.Blot({0, 10}, 38, 5, kIndigo, 0.2f);
    s.Line(shape, 1.2f, 0.45f, kSlate);
    for (const Point eye : {Point{-27, 0}, {-5, -8}, {20, -2}}) s.Line(Path::Curve(Curl(eye, 7.5f)), 1, 0.5f, kSlate);
}

void Geese(Scene& s, Point leader, int count, float size) {
    for (int i = 0; i < count; ++i) {
        // Integer division pairs the birds: ranks 0, 1, 1, 2, 2. Odd ones trail above and even
        // ones below, to the right of the leader. At size 10 the first pair is 29 behind, 9 up and
        // 14 down, before the scatter.
        const float rank = static_cast<float>((i + 1) / 2);
        const Point at =
            s.Near(leader + Point{rank * 2.9f, rank * (i % 2 ? -0.9f : 1.4f)} * size, size * 0.6f, size * 0.4f);
        s.Flick(at, at + Point{-size, -size * s.Any(0.2f, 0.7f)}, size * 0.16f, 1.9f, kInk, 0.7f);
        s.Flick(at, at + Point{size, -size * s.Any(0.3f, 0.8f)}, -size * 0.16f, 1.9f, kInk, 0.7f);
    }
}

void Smoke(Scene& s, Point source, float height, Colour colour) {
    // One phase serves both strands, which are 0.9 apart in the wave and so rise almost together.
    const float phase = s.Any(0, 6);
    for (const float strand : {0.f, 0.9f}) {
        Points line;
        // Sway and drift are both zero at the start, so the wisp leaves exactly from `source`. At
        // height 100 it ends about 22 to the right, give or take 11.
        for (float up = 0; up < 1; up += 0.025f)
            line.push_back(source +
                           Point{std::sin(up * 8 + phase + strand) * 0.11f * std::sqrt(up) + up * up * 0.22f, -up} *
                               height);
        const Path wisp = Ribbon(line, [=](float t) { return height * (0.02f + 0.05f * t); });
        s.canvas.Wash(wisp, {.colour = colour,
                             .opacity = 0.7f,
                             .rim = 0,
                             .soft = height * 0.025f,
                             .fade = Fade{Along(line, 0.35f), line.back()}});
        s.Line(Path::Line(line), 0.9f, 0.2f, kSlate);
    }
}

void Rain(Scene& s, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        // The box reaches past the top and right edges because the streaks lean down to the left;
        // otherwise that corner would look thin.
        const Point at = s.Inside({0, -20, s.width + 20, s.height});
        s.Dab(at, Point{-0.26f, 1} * s.Any(18, 48), 1, colour, 0.36f);
    }
}

void Snowfall(Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        const Point at = s.Inside({0, 0, s.width, s.height});
        // Every seventh flake, beginning with the first, is a large one.
        s.Dot(at, i % 7 ? s.Any(0.9f, 2) : 3, kSnow, 0.95f);
    }
}

void Drift(Scene& s, Rect area, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        const Point at = s.Inside(area);
        const float size = s.Any(5, 10);
        // Headings from 30 to 150 all point rightwards, so the pieces seem carried one way.
        s.Dab(at, Heading(s.Any(30, 150)) * size, size * 0.5f, colour, 0.8f);
    }
}

void Gust(Scene& s, Point head, float length) {
    const float radius = length * 0.08f;
    Points line = {head + Point{-length, radius * 1.2f}, head + Point{-length * 0.6f, 0},
                   head + Point{-length * 0.25f, radius * 0.8f}};
    // The curl begins at the bottom of its circle, close to the height of the last lead-in point,
    // so the tail flows into it.
    for (const Point point : Curl(head, radius)) line.push_back(point);
    // The broad white stroke lies under the thin dark one and sets it off from the background.
    s.Line(Path::Curve(line), 7, 0.6f, kWhite);
    s.Line(Path::Curve(line), 1.4f, 0.5f, kUmber);
}

void Lightning(Scene& s, Point from, Point to) {
    Points bolt = {from};
    // The sideways push changes sign at each step, which makes the zigzag. The last point is
    // pushed as well, so the bolt ends 5 to 16 left of `to`.
    for (int i = 1; i <= 6; ++i)
        bolt.push_back(Lerp(from, to, i / 6.f) + Point{(i % 2 ? 1 : -1) * s.Any(5, 16), s.Any(-6, 6)});
    for (const Point point : bolt) s.canvas.Glow(point, 46, kWhite, 0.3f);
    // Stroked on the canvas and not through `Line`, so the hand's sway does not part the white
    // core from its yellow edge.
    s.canvas.Stroke(Path::Line(bolt), {.colour = kGamboge, .width = 8, .taper = Taper::Tail});
    s.canvas.Stroke(Path::Line(bolt), {.colour = kWhite, .width = 3.5f, .taper = Taper::Tail});
}

void Glimmer(Scene& s, Point top, float width, float length) {
    // Uneven steps keep the dashes from looking ruled. They fade out towards `length`; if that is
    // zero the loop never runs and nothing is divided by it.
    for (float down = 0; down < length; down += s.Any(3, 7)) {
        const Point at = s.Near(top + Point{0, down}, width * 0.3f, 0);
        s.Dab(at, {width * s.Any(0.4f, 1.2f), 0}, 2.2f, kLamplight, 0.75f * (1 - down / length));
    }
}

void Sparks(Scene& s, Rect area, int count, Colour colour) {
    for (int i = 0; i < count; ++i) {
        const Point at = s.Inside(area);
        const float radius = s.Any(0.7f, 1.9f);
        // The glow comes first, so the pale core stays crisp on top.
        s.canvas.Glow(at, radius * 5, colour, 0.45f);
        s.Dot(at, radius, Mix(colour, kWhite, 0.6f), 1);
    }
}

}  // namespace jichuan::art
