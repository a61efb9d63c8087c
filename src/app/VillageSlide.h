#pragma once

#include <functional>

#include "engine/Node.h"

namespace jichuan {

// A window onto a strip three streets wide. It follows a finger and, once released, eases to a street.
class VillageSlide : public Node {
public:
    static constexpr int kStreets = 3;
    static constexpr float kStreetWidth = 720;

    VillageSlide(const Placement& placement, int start);

    Node& Content() const { return content; }
    int Index() const { return index; }
    bool InMotion() const;
    // Ignored while a finger holds the strip.
    void Slide(int street);

    std::function<void(int)> changed;

private:
    void BeginDrag(const Pointer& finger);
    void EndDrag(const Pointer& finger);
    float Travel(const Pointer& finger) const { return ToLocal(finger.position).x - press; }
    void Ease(float seconds);

    Node& content;
    int index;
    int pointer = Pointer::kNone;
    float anchor = 0;  // where the strip was when the drag began
    float press = 0;   // and where the finger was
    float velocity = 0;
};

}  // namespace jichuan
