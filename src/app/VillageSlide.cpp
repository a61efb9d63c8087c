/*
 * Moves a strip of streets under a fixed window. A drag places the strip directly, its release
 * picks a street through Slide, and Ease then brings the strip there frame by frame. `pointer`
 * decides who is in charge: while it holds a finger's id, Slide and Ease do nothing.
 */
#include "app/VillageSlide.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace jichuan {
namespace {

constexpr float kFlick = 68;
constexpr float kSmoothTime = 0.106f;
constexpr float kSpeedLimit = 9000;

// One step of a critically damped spring.
float SmoothDamp(float position, float target, float& velocity, float seconds) {
    const float stiffness = 2 / kSmoothTime;
    // The pull is capped at 9000 * 0.106 = 954 units, so a 1440 unit trip across two streets
    // starts no harder than one of 954.
    const float offset = std::clamp(position - target, -kSpeedLimit * kSmoothTime, kSpeedLimit * kSmoothTime);
    const float push = (velocity + stiffness * offset) * seconds;
    // The exact exponential keeps the step stable when a frame takes long.
    const float decay = std::exp(-stiffness * seconds);
    velocity = (velocity - stiffness * push) * decay;
    const float next = position - offset + (offset + push) * decay;
    // True while `next` is still on the side of the target it came from, or has just reached it
    // from below.
    if ((position < target) != (next > target)) return next;
    velocity = 0;  // it would overshoot
    return target;
}

}  // namespace

// `start` is used as given, so it must be from 0 to 2.
VillageSlide::VillageSlide(const Placement& placement, int start)
    : Node(placement),
      content(Add("远山与村落", {-kStreetWidth * start, 0, kStreetWidth * kStreets, placement.rect.h})),
      index(start) {
    ClipChildren();
    SetHitTarget(true);
    onDragBegin = [this](Pointer& finger) { BeginDrag(finger); };
    onDrag = [this](Pointer& finger) {
        if (finger.id != pointer) return;
        // The strip stays between -1440 and 0, which keeps its ends from being pulled inside the
        // window.
        content.SetPosition({std::clamp(anchor + Travel(finger), -kStreetWidth * (kStreets - 1), 0.f), 0});
    };
    onDragEnd = [this](Pointer& finger) { EndDrag(finger); };
    // No street is chosen here: `index` is unchanged, so Ease takes the strip back to it.
    onFocusLost = [this] { pointer = Pointer::kNone; };
    update = [this](float seconds) { Ease(seconds); };
}

bool VillageSlide::InMotion() const {
    return pointer != Pointer::kNone || std::abs(content.Position().x + kStreetWidth * index) > 1;
}

void VillageSlide::Slide(int street) {
    if (pointer != Pointer::kNone) return;
    index = std::clamp(street, 0, kStreets - 1);
    // Called even when the index stays the same, as after a short drag that falls back.
    if (changed) changed(index);
}

void VillageSlide::BeginDrag(const Pointer& finger) {
    // A second finger and a mostly vertical drag are left alone.
    if (pointer != Pointer::kNone || !finger.Primary() || std::abs(finger.Travel().y) > std::abs(finger.Travel().x)) {
        return;
    }
    pointer = finger.id;
    press = ToLocal(finger.position).x;
    // Taking the present position lets a finger catch the strip in mid-ease without a jump.
    anchor = content.Position().x;
    velocity = 0;
}

// A flick turns the street even when the strip has not come half-way.
void VillageSlide::EndDrag(const Pointer& finger) {
    if (finger.id != pointer) return;
    // Released before Slide, which would otherwise refuse the call.
    pointer = Pointer::kNone;
    const float travel = Travel(finger);
    int nearest = RoundToInt(content.Position().x / -kStreetWidth);
    // From street 1, a drag of -100 leaves the strip at -820, which rounds to 1; the flick makes
    // it 2. Slide clamps a flick past either end.
    if (std::abs(travel) > kFlick && nearest == index) nearest += travel < 0 ? 1 : -1;
    Slide(nearest);
}

void VillageSlide::Ease(float seconds) {
    const float target = -kStreetWidth * index;
    if (pointer != Pointer::kNone || content.Position().x == target) return;
    const float x = SmoothDamp(content.Position().x, target, velocity, seconds);
    // Snapping within 0.6 makes the position equal the target exactly, which is what stops the
    // easing above.
    content.SetPosition({std::abs(x - target) < 0.6f ? target : x, 0});
}

}  // namespace jichuan
