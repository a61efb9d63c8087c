#pragma once

#include <functional>

#include "engine/Node.h"

namespace jichuan {

// Lets the chat float be dragged by its parent, the tap area, and docks it in the corner where it is dropped.
class ChatDock : public Node {
public:
    enum Corner { UpperRight, LowerRight, LowerLeft };

    explicit ChatDock(const Placement& placement);

    // Moves `panel` within `host`. `lower` is the y of the two lower corners.
    void Init(Node& host, Node& panel, float lower, int index);

    std::function<void(int corner)> moved;

private:
    void Snap();
    void Grab(Pointer& press);
    void Drag(const Pointer& press);
    void Drop(const Pointer& press);
    int CornerAt(Vec2 point) const;

    Handle<Node> page;
    Handle<Node> handle;
    Vec2 offset;  // from the pointer to the float
    int pointer = Pointer::kNone;
    int corner = UpperRight;
    float bottom = 0;
};

}  // namespace jichuan
