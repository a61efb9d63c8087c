/*
 * Draws a puzzle board and recolours it as the player's lines change. Build creates the frame, the
 * tiles, a pool of blank bars, and a dot or a lantern for each cell, and keeps handles to the
 * parts that change. Trace then resets the tiles and dots, lays one route after another from the
 * pool and hides the bars left over. Build has to run first, because Trace relies on its handles
 * and on the pitch it sets.
 */
#include "features/calendar/lights/LightGrid.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"

namespace jichuan {
namespace {

// Indexed by pair number without a bounds check, so a board may have at most six pairs.
constexpr std::array<Color, 6> LightPalette{{
    {0.416f, 0.216f, 0.175f},
    {0.125f, 0.302f, 0.258f},
    {0.171f, 0.265f, 0.358f},
    {0.383f, 0.290f, 0.122f},
    {0.319f, 0.234f, 0.335f},
    {0.219f, 0.237f, 0.217f},
}};

constexpr Color kPlainTile{0.959f, 0.930f, 0.877f};
constexpr Color kFocusTile{0.969f, 0.903f, 0.784f};
constexpr Color kFinishedTile{0.924f, 0.927f, 0.866f};
constexpr Color kCentreMark{0.558f, 0.528f, 0.438f, 0.66f};
constexpr Color kLanternRim{0.638f, 0.556f, 0.383f};
constexpr float kBarWidth = 18;
constexpr float kDotSize = 24;

void DrawFrame(Kit& ui) {
    // Each layer is the board's area grown by `out` on all sides, so they go from widest to
    // narrowest: 13 gives a box of 650 with a corner radius of 17, and the later ones leave just
    // its edge showing.
    const auto layer = [&ui, area = LightGrid::kArea](float out, Color color) {
        ui.Box(area.x - out, area.y - out, area.w + 2 * out, area.h + 2 * out, color, out + 4);
    };
    layer(13, Ochre);
    layer(9, kLanternRim);
    layer(5, {0.82f, 0.76f, 0.65f});
}

}  // namespace

void LightGrid::Build(Kit& ui, const LightSketch& sketch) {
    const int cells = sketch.Cells();
    side = sketch.Map().size;
    lightPitch = kArea.w / side;
    for (auto* nodes : {&lightCloth, &lightDots, &lightSegments}) nodes->assign(cells, {});
    const auto square = [&](int cell, float size, Color color, float radius) -> Picture& {
        return ui.Box(LampX(cell) - size / 2, LampY(cell) - size / 2, size, size, color, radius);
    };

    DrawFrame(ui);
    for (int cell = 0; cell < cells; ++cell) {
        lightCloth[cell] = square(cell, lightPitch - 4, Pale, 8);
        square(cell, 6, kCentreMark, 3);
    }
    // One bar for each cell is enough: a line of n cells needs n - 1 bars, and lines share no
    // cells. They start clear and without size until TraceRoute places them.
    for (Handle<Picture>& bar : lightSegments) bar = ui.Box(0, 0, 0, 0, kClear, 0);
    for (int cell = 0; cell < cells; ++cell) {
        if (sketch.Lantern(cell) == LightSketch::kNone) {
            lightDots[cell] = square(cell, kDotSize, kClear, kDotSize / 2);
        } else {
            DrawLantern(ui, cell, sketch.Lantern(cell));
        }
    }
}

void LightGrid::DrawLantern(Kit& ui, int cell, int pair) const {
    const float u = 0.53f * lightPitch;
    const float x = LampX(cell);
    const float y = LampY(cell);
    // Measured in `u`, and `below` the cell's centre.
    const auto part = [&](float below, float w, float h, Color color, float radius) {
        ui.Box(x - w * u / 2, y + (below - h / 2) * u, w * u, h * u, color, radius);
    };
    part(0.66f, 0.08f, 0.26f, LightPalette[pair], 2);
    part(0, 1.12f, 1.06f, kLanternRim, 0.47f * u);
    part(0, 1.04f, 0.98f, LightPalette[pair], 0.44f * u);
    part(-0.5f, 0.5f, 0.13f, Ink, 2);
    part(0.5f, 0.5f, 0.13f, Ink, 2);
    ui.T(std::to_string(pair + 1), x - u / 2, y - u / 2, u, u, FloorToInt(0.63f * u), Cream);
}

void LightGrid::Trace(const LightSketch& sketch, int hint) {
    // Nothing to recolour before the first Build, or once the tiles its handles refer to are gone.
    if (lightCloth.empty() || !lightCloth.front()) return;
    const bool hinting = hint != LightSketch::kNone;
    const int focus = hinting ? hint : sketch.Active();

    for (int cell = 0; cell < sketch.Cells(); ++cell) {
        const int pair = sketch.Lantern(cell);
        if (pair == LightSketch::kNone) {
            lightCloth[cell]->SetColor(kPlainTile);
            lightDots[cell]->SetColor(kClear);
        } else {
            // While a hint is shown the player's lines are hidden, so their finished tint is left
            // out too.
            const bool finished = !hinting && sketch.Done(pair);
            lightCloth[cell]->SetColor(pair == focus ? kFocusTile : finished ? kFinishedTile : kPlainTile);
        }
    }

    size_t used = 0;
    for (int pair = 0; pair < sketch.Pairs(); ++pair) {
        if (hinting && pair != hint) continue;
        used = TraceRoute(hinting ? sketch.Map().paths[pair] : sketch.Line(pair), LightPalette[pair], used);
    }
    // Bars used by a longer drawing before this one would otherwise stay visible.
    for (; used < lightSegments.size(); ++used) lightSegments[used]->SetColor(kClear);
}

size_t LightGrid::TraceRoute(std::string_view route, Color color, size_t used) {
    for (size_t step = 1; step < route.size(); ++step) {
        const int from = LightSketch::Pos(route[step - 1]);
        const int to = LightSketch::Pos(route[step]);
        // Neighbouring cells differ by 1 or by `side`, so the smaller index is the left or upper
        // one and the bar's size comes out positive. With side 6 the pitch is 104: cells 7 and 8
        // have centres at x 204 and 308, so the bar starts at 195 and is 122 wide and 18 high.
        const int first = std::min(from, to);  // the upper or the left one
        const int second = std::max(from, to);
        Picture& bar = *lightSegments[used++];
        bar.SetRect({LampX(first) - kBarWidth / 2, LampY(first) - kBarWidth / 2,
                     LampX(second) - LampX(first) + kBarWidth, LampY(second) - LampY(first) + kBarWidth});
        bar.SetColor(color);
        // The first cell of a route needs no dot, since it is a lantern. The far lantern has none
        // either, hence the test.
        if (lightDots[to]) lightDots[to]->SetColor(color);
    }
    return used;
}

}  // namespace jichuan
