#pragma once

#include "engine/Node.h"

namespace jichuan {

// Lies over a square grid, follows one pointer at a time and reports each cell that it enters.
class LightSurface : public Node {
public:
    // `size` is the number of cells to a side.
    LightSurface(const Placement& placement, int size);

    std::function<void(int cell, bool down)> visit;  // `down` only for the cell under a new press
    std::function<void()> finished;

private:
    void OnPointerDown(const Pointer& pointer);
    void OnDrag(const Pointer& pointer);
    void OnPointerUp(const Pointer& pointer);
    Vec2 Point(const Pointer& pointer) const;
    void Pass(Vec2 point, bool down);

    int size;
    int finger = Pointer::kNone;
    int last = -1;  // the cell last reported
    Vec2 prior;     // in cells from the top-left corner
};

}  // namespace jichuan
