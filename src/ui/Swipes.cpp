/*
 * Attaches gestures by setting a node's pointer hooks. `BrushTouch` wraps the press hook it finds,
 * whereas the two swipes overwrite the drag hooks, so a node can carry only one of them. Swipe
 * distances are measured against the node's world scale, which makes them independent of the
 * canvas size on the screen.
 */
#include "ui/Swipes.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/Mesh.h"
#include "engine/Pointer.h"

namespace jichuan {
namespace {

// The ring that a press leaves: it grows, fades and removes itself.
class TouchMark : public MeshNode {
public:
    explicit TouchMark(const Placement& placement) : MeshNode(placement) {
        update = [this](float seconds) {
            age += seconds;
            age >= kLife ? Destroy() : Refill();
        };
    }

private:
    static constexpr float kLife = 0.28f;
    static constexpr int kSegments = 34;

    void Fill(Mesh& mesh) override {
        const float t = Clamp01(age / kLife);
        // Grows fast and then slows, from 8 to 40: halfway through its life it is already 32.
        const float radius = 8 + 32 * t * (2 - t);
        const Vec2 centre = Size() / 2;
        // One pair of vertices more than there are segments: the last pair lies on the first and
        // closes the ring.
        for (int i = 0; i <= kSegments; ++i) {
            const float angle = i * 2 * kPi / kSegments;
            const Vec2 outwards{std::cos(angle), -std::sin(angle)};
            const float rim = radius + 1.2f * std::sin(3 * angle);
            const Color ink = Color::FromBytes(201, 122, 41).WithAlpha((1 - t) * (0.24f * std::sin(2 * angle) + 0.45f));
            mesh.AddVertex(centre + outwards * rim, ink);
            mesh.AddVertex(centre + outwards * (rim - 4 * (1 - t)), ink);
            // Each pass adds vertices 2i and 2i + 1 and joins them to the pair before, which the
            // first pass does not have.
            if (i == 0) continue;
            mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i);
            mesh.AddTriangle(2 * i, 2 * i - 1, 2 * i + 1);
        }
    }

    float age = 0;
};

}  // namespace

// Presses reach only a node that is active and interactable, so the ring asks no more than the button.
void BrushTouch(Node& node) {
    // The earlier hook moves into the new one before it is overwritten. Calling this twice on a
    // node would draw two rings per press.
    node.onPress = [&node, earlier = std::move(node.onPress)](Pointer& pointer) {
        if (pointer.Primary()) {
            const Vec2 point = node.ToLocal(pointer.position);
            // Centres a 90-unit box on the finger; the ring reaches at most 41.2 from the middle,
            // so it fits.
            node.Add<TouchMark>("落墨", {point.x - 45, point.y - 45, 90, 90});
        }
        if (earlier) earlier(pointer);
    };
}

void FairSwipe(Node& node, std::function<void(int, int)> turn) {
    // Shared by both hooks: the first primary pointer owns the swipe, and other fingers are
    // ignored until it ends.
    auto owner = std::make_shared<int>(Pointer::kNone);
    node.onDragBegin = [owner](Pointer& pointer) {
        if (*owner == Pointer::kNone && pointer.Primary()) *owner = pointer.id;
    };
    node.onDragEnd = [&node, owner, turn = std::move(turn)](Pointer& pointer) {
        if (*owner != pointer.id) return;
        *owner = Pointer::kNone;
        // The owner is already cleared here, so a short or cancelled swipe does not block the next
        // one.
        const Vec2 travel = pointer.Travel();
        if (pointer.cancelled || std::max(std::abs(travel.x), std::abs(travel.y)) < 62 * node.WorldScale()) return;
        // An exact diagonal counts as vertical.
        if (std::abs(travel.x) > std::abs(travel.y)) {
            turn(travel.x > 0 ? -1 : 1, 0);
        } else {
            turn(0, travel.y > 0 ? -1 : 1);
        }
    };
}

void InkSwipe(Node& node, std::function<void(float)> preview, std::function<void(float)> release) {
    const auto delta = [&node](const Pointer& pointer) { return pointer.Travel().x / node.WorldScale(); };
    // Without this a drag could also end as a click, and `onClick` would release a second time
    // with 0.
    node.onDragBegin = [](Pointer& pointer) { pointer.CancelClick(); };
    node.onDrag = [delta, preview = std::move(preview)](Pointer& pointer) {
        if (pointer.Primary()) preview(delta(pointer));
    };
    // `release` is copied, not moved, because `onClick` below needs it too.
    node.onDragEnd = [delta, release](Pointer& pointer) {
        if (pointer.Primary()) release(pointer.cancelled ? 0 : delta(pointer));
    };
    node.onClick = [release] { release(0); };
}

}  // namespace jichuan
