#pragma once

#include <climits>
#include <memory>

#include "engine/Geometry.h"

namespace jichuan {

// One press of a mouse button or of a finger, from going down to coming up. Only a primary press clicks, tints and
// takes a field; the hooks of the other kinds decide for themselves. Positions are screen pixels; `Node::ToLocal`
// converts them.
struct Pointer : std::enable_shared_from_this<Pointer> {
    enum class Button { Primary, Secondary, Middle };  // a finger is primary, like the left mouse button

    static constexpr int kMouse = -1;      // the left mouse button; the others go on downwards, fingers count from 0
    static constexpr int kNone = INT_MIN;  // the id of no pointer
    static constexpr int MouseId(Button button) { return kMouse - static_cast<int>(button); }

    int id = kMouse;
    Button button = Button::Primary;
    Vec2 position;
    Vec2 pressPosition;
    bool down = true;
    bool dragging = false;
    bool cancelled = false;  // it ended without being lifted, as when the window lost focus
    bool mayClick = true;

    bool Primary() const { return button == Button::Primary; }
    Vec2 Travel() const { return position - pressPosition; }
    void CancelClick() { mayClick = false; }
    // For polling a press from frame to frame: the record stays current whatever becomes of the pressed node.
    std::shared_ptr<Pointer> Keep() { return shared_from_this(); }
};

}  // namespace jichuan
