#pragma once

#include <climits>
#include <memory>

#include "engine/Geometry.h"

namespace jichuan {

// One press of the primary mouse button or of a finger, from going down to coming up. Other mouse buttons are never
// reported. Positions are screen pixels; `Node::ToLocal` converts them.
struct Pointer : std::enable_shared_from_this<Pointer> {
    static constexpr int kMouse = -1;      // fingers count from 0
    static constexpr int kNone = INT_MIN;  // the id of no pointer

    int id = kMouse;
    Vec2 position;
    Vec2 pressPosition;
    bool down = true;
    bool dragging = false;
    bool cancelled = false;  // it ended without being lifted, as when the window lost focus
    bool mayClick = true;

    Vec2 Travel() const { return position - pressPosition; }
    void CancelClick() { mayClick = false; }
    // For polling a press from frame to frame: the record stays current whatever becomes of the pressed node.
    std::shared_ptr<Pointer> Keep() { return shared_from_this(); }
};

}  // namespace jichuan
