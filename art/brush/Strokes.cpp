// The brush.
#include "brush/Shading.h"

namespace jichuan::art {
namespace {

// Half the width of a stroke, as a share of the nominal one, `t` of the way along.
float Profile(Taper taper, float t) {
    // The arch peaks where the power reaches 0.5, at about t = 0.42, so a stroke swells before its
    // middle. At t = 1 the sine can round to just below 0, and the fractional power of a negative
    // number would be NaN.
    const float arch = std::max(0.f, std::sin(kPi * std::pow(t, 0.8f)));
    switch (taper) {
    case Taper::Both: return Lerp(0.42f, 0.12f, t) + 0.85f * std::pow(arch, 0.7f);
    case Taper::Tail: return (0.8f + 0.35f * Ease(0, 0.08f, t)) * (1.04f - std::pow(t, 1.5f));
    case Taper::Leaf: return 0.04f + arch;
    case Taper::None: break;
    }
    return 1;
}

// A point of a stroke's centre line.
struct Station {
    Point at;
    float reach = 0;   // half the width
    float travel = 0;  // pixels from the start
    float dry = 0;
    float load = 1;  // how much ink the brush still holds
};

// Needs at least two points, since `t` divides by the size less one. They must also be evenly
// spaced, as `Resample` leaves them: travel is counted in steps as long as the first.
std::vector<Station> Stations(const std::vector<Point>& line, const Brush& brush, float lean, float seed) {
    const float step = (line[1] - line[0]).Length(), rhythm = 16 + 7 * brush.width;
    std::vector<Station> stations;
    for (size_t i = 0; i < line.size(); ++i) {
        const float t = 1.f * i / (line.size() - 1), travel = step * i, beat = travel / rhythm;
        // The direction is taken across both neighbours, which smooths the bends. At either end
        // the point stands in for the neighbour it lacks.
        const Point along = line[std::min(i + 1, line.size() - 1)] - line[i ? i - 1 : 0];
        const Point side = Point{along.y, -along.x} * (1 / (along.Length() + 1e-4f));
        // On a clockwise contour `side` points out of the shape, so a positive lean thickens the
        // edges that face down and to the right.
        const float pressure = 1 + brush.wobble * 0.5f * Fractal(beat, seed) + lean * side.Dot({0.5f, 0.86f});
        const float drift = brush.wobble * std::min(0.22f * brush.width, 2.f) * Noise(0.8f * beat, seed + 9);
        // The offsets added to `seed` keep the noises for drift, dryness and load apart. Pressure
        // has a floor of 0.25, so that wobble cannot pinch a stroke shut. Before noise, a brush
        // with dry 0.62 goes from 0.28 at the start to 0.84 at the end.
        stations.push_back({.at = line[i] + side * drift,
                            .reach = brush.width / 2 * Profile(brush.taper, t) * std::max(pressure, 0.25f),
                            .travel = travel,
                            .dry = brush.dry * (0.45f + 0.9f * t + 0.6f * Noise(0.7f * beat, seed + 21)),
                            .load = 1.02f - 0.14f * t + 0.14f * Noise(beat, seed + 33)});
    }
    return stations;
}

// Inks the pixels between two stations.
void Drag(Mask& ink, const Station& from, const Station& to, float width, float seed) {
    const Point along = to.at - from.at;
    const float length = along.Length() + 1e-4f, hair = 1 / (1.3f + 0.05f * width), fray = std::min(0.1f * width, 0.8f);
    const Rect area =
        Overlap(ink.Area(), Path::Line({from.at, to.at}).Bounds().Grown(std::max(from.reach, to.reach) + 2));
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const Point offset = Point{x + 0.5f, y + 0.5f} - from.at;
            // `ahead` is in pixels and may lie outside the segment. Clamping `t` measures the
            // distance to the nearest point of the segment, which rounds its ends and fills the
            // joints on bends.
            const float ahead = offset.Dot(along) / length, t = std::clamp(ahead / length, 0.f, 1.f);
            const float reach = Lerp(from.reach, to.reach, t), inside = reach - (offset - along * t).Length();
            // Fray is at most 0.8 and tooth stays within about 1.1, so the edge moves out by less
            // than 1.4 pixels and nothing is lost by stopping at 2.
            if (inside < -2) continue;

            const float tooth = Tooth(x, y);
            const float across = (offset.x * along.y - offset.y * along.x) / length;
            // Stretched along the stroke: at width 10 a streak is about 52 pixels long and 1.8
            // across. Counting from `travel` carries it on from one segment to the next.
            const float streak = Noise((from.travel + ahead) / (22 + 3 * width) + seed, across * hair + seed);
            // With dry at 0 the sum starts from 0.9, well above the range, and the ink is nearly
            // solid. At 0.75 it starts from 0, and streak and tooth decide what is skipped.
            const float wet = Ease(-0.22f, 0.22f, 0.75f * streak + 0.5f * tooth + 0.9f - 1.2f * from.dry);
            // The upper limit makes a stroke thinner than a pixel paler instead of wider: a reach
            // of 0.2 allows at most 0.6.
            const float edge = std::clamp(inside + 0.5f + fray * tooth, 0.f, std::min(1.f, 2 * reach + 0.2f));
            // The greater value is kept, not the sum, or the overlaps between segments would show
            // as dark joints.
            ink(x, y) = std::max(ink(x, y), edge * wet * from.load * (1 + 0.1f * streak));
        }
    }
}

// True for a turn sharper than about 57 degrees, whose cosine is 0.55.
bool IsCorner(Point before, Point at, Point after) {
    const Point in = at - before, out = after - at;
    return in.Dot(out) < 0.55f * in.Length() * out.Length();
}

// The contour cut at its corners.
std::vector<Contour> Sides(const Contour& contour) {
    // Points that nearly coincide are dropped, because a step of no length has no direction and
    // would hide a corner.
    std::vector<Point> points;
    for (Point point : contour.points) {
        if (points.empty() || (point - points.back()).Length() > 0.01f) points.push_back(point);
    }
    if (contour.closed && !points.empty()) points.push_back(points.front());

    std::vector<Contour> sides(1);
    for (size_t i = 0; i < points.size(); ++i) {
        sides.back().points.push_back(points[i]);
        if (i > 0 && i + 1 < points.size() && IsCorner(points[i - 1], points[i], points[i + 1])) {
            // The corner ends one side and begins the next, so both strokes reach it. A closed
            // square that starts at a corner has three corners inside its list of points, and so
            // gives four sides.
            sides.push_back({{points[i]}});
        }
    }
    return sides;
}

// 1 for a contour that runs clockwise, -1 for the other way round.
float Winding(const std::vector<Point>& points) {
    // The shoelace sum, twice the signed area. With y pointing down, the square (0,0), (1,0),
    // (1,1), (0,1) gives 2 and runs clockwise.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Point next = points[(i + 1) % points.size()];
        area += points[i].x * next.y - next.x * points[i].y;
    }
    return area < 0 ? -1 : 1;
}

// A line never gets so thin that it vanishes when its drawing is painted small.
Brush OnSheet(Brush brush, const Transform& transform) {
    brush.width = std::max(0.8f, brush.width * transform.Magnification());
    return brush;
}

float Spacing(const Brush& brush) {
    // A width of 10 gives a point every 4 pixels; the limits take over below 5 and above 20.
    return std::clamp(0.4f * brush.width, 2.f, 8.f);
}

}  // namespace

std::vector<Point> Resample(const Contour& contour, float spacing) {
    std::vector<Point> points = contour.points;
    if (points.size() < 2) return points;
    if (contour.closed) points.push_back(points.front());
    std::vector<float> travel{0};
    for (size_t i = 1; i < points.size(); ++i) travel.push_back(travel.back() + (points[i] - points[i - 1]).Length());

    // Six steps at least, so that even a tiny line has enough points for its taper. A length of
    // 100 at spacing 8 gives 12 steps of 8.33.
    const int steps = std::max(6, static_cast<int>(travel.back() / spacing));
    std::vector<Point> even;
    for (int step = 0, i = 1; step <= steps; ++step) {
        const float wanted = travel.back() * step / steps;
        while (i + 1 < std::ssize(points) && travel[i] < wanted) ++i;
        // `i` never moves back, as `wanted` only grows. The small addend keeps repeated points
        // from dividing by zero.
        even.push_back(Lerp(points[i - 1], points[i], (wanted - travel[i - 1]) / (travel[i] - travel[i - 1] + 1e-6f)));
    }
    return even;
}

void Canvas::StrokeOnSheet(const std::vector<Point>& line, const Brush& brush, float lean) {
    // Drawn before the early return, so a stroke outside the window uses up the same randomness as
    // one inside, and those after it do not change with the window.
    const float seed = random.Between(0, 64);
    const Rect area = Overlap(state.window, Path::Line(line).Bounds().Grown(1.3f * brush.width + 4));
    if (line.size() < 2 || area.width == 0) return;

    // The whole stroke is gathered in a mask and shaded once, so its opacity does not build up
    // where segments overlap.
    Mask ink(area);
    const std::vector<Station> stations = Stations(line, brush, lean, seed);
    for (size_t i = 1; i < stations.size(); ++i) Drag(ink, stations[i - 1], stations[i], brush.width, seed);
    Shade(area, [&](int x, int y) { return Touch{brush.colour, ink(x, y) * brush.opacity}; });
}

void Canvas::Stroke(const Path& line, const Brush& brush) {
    const Brush held = OnSheet(brush, state.transform);
    for (const Contour& contour : line.Transformed(state.transform).contours) {
        StrokeOnSheet(Resample(contour, Spacing(held)), held, 0);
    }
}

void Canvas::Outline(const Path& shape, const Brush& brush) {
    const Brush held = OnSheet(brush, state.transform);
    // Counted in points, not pixels: a width of 5 at spacing 2 allows about 130 points to a
    // stroke.
    const float spacing = Spacing(held), longest = 52 * held.width / spacing;
    const int overlap = 1 + static_cast<int>(1.2f * held.width / spacing);
    for (const Contour& contour : shape.Transformed(state.transform).contours) {
        for (const Contour& side : Sides(contour)) {
            const std::vector<Point> line = Resample(side, spacing);
            const int count = std::ssize(line), strokes = 1 + static_cast<int>(count / longest);
            for (int stroke = 1, from = 0; stroke <= strokes; ++stroke) {
                // Each cut strays by up to a quarter of a stroke, too little for two cuts to
                // cross. With 300 points in three strokes the first falls between 75 and 125. The
                // last stroke takes whatever remains.
                const int to = stroke == strokes ? count : count * (stroke + random.Around(0.25f)) / strokes;
                // Starting a few points back hides the gap between two tapered ends. The winding
                // is that of the whole contour, so the same edges come out heavy whichever way the
                // shape was drawn.
                StrokeOnSheet({line.begin() + std::max(0, from - overlap), line.begin() + to}, held,
                              0.22f * Winding(contour.points));
                from = to;
            }
        }
    }
}

}  // namespace jichuan::art
