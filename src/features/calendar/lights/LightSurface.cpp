/*
 * Turns pointer movement over a square grid into a series of visited cells. A press claims the
 * surface for one pointer, drags are sampled between the prior and the new position, and Pass
 * reports a cell through `visit` when it differs from the last one. Release runs a final drag and
 * then calls `finished`. The owner must set both callbacks before input arrives, as calling an
 * empty std::function throws.
 */
#include "features/calendar/lights/LightSurface.h"

#include <algorithm>

#include "base/Numbers.h"

namespace jichuan {
namespace {

constexpr float kSamplesPerCell = 6;
constexpr int kMostSamples = 128;

}  // namespace

LightSurface::LightSurface(const Placement& placement, int size) : Node(placement), size(size) {
    SetHitTarget(true);
    dragsAtOnce = true;
    onPress = [this](Pointer& pointer) { OnPointerDown(pointer); };
    onDrag = [this](Pointer& pointer) { OnDrag(pointer); };
    onRelease = [this](Pointer& pointer) { OnPointerUp(pointer); };
}

void LightSurface::OnPointerDown(const Pointer& pointer) {
    if (finger != Pointer::kNone || !pointer.Primary()) return;
    finger = pointer.id;
    prior = Point(pointer);
    // Forgotten so that a new press on the same cell is reported again.
    last = -1;
    Pass(prior, true);
}

// Sampled along the way, so that a quick stroke still arrives as a chain of neighbouring cells.
void LightSurface::OnDrag(const Pointer& pointer) {
    if (pointer.id != finger) return;
    const Vec2 point = Point(pointer);
    const Vec2 way = point - prior;
    // A move of 2.5 cells gives 15 samples. The lower bound of 1 avoids dividing by zero when the
    // pointer hasn't moved; the upper one widens the spacing beyond about 21 cells.
    const int steps = std::clamp(CeilToInt(kSamplesPerCell * way.Length()), 1, kMostSamples);
    for (int step = 1; step <= steps; ++step) Pass(prior + way * (static_cast<float>(step) / steps), false);
    prior = point;
}

void LightSurface::OnPointerUp(const Pointer& pointer) {
    if (pointer.id != finger) return;
    // Covers the stretch since the last drag event before the stroke is closed.
    OnDrag(pointer);
    finger = Pointer::kNone;
    finished();
}

Vec2 LightSurface::Point(const Pointer& pointer) const {
    // Scales to cell units: on a surface 624 wide with 6 cells, 312 becomes 3.
    return ToLocal(pointer.position) * (size / Size().x);
}

void LightSurface::Pass(Vec2 point, bool down) {
    const int column = FloorToInt(point.x);
    const int row = FloorToInt(point.y);
    if (column < 0 || column >= size || row < 0 || row >= size || row * size + column == last) return;
    last = row * size + column;
    visit(last, down);
}

}  // namespace jichuan
