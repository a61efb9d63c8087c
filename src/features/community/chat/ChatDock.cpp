#include "features/community/chat/ChatDock.h"

#include <algorithm>

namespace jichuan {
namespace {

constexpr float kLeft = 7;
constexpr float kRight = 633;
constexpr float kTop = 142;

}  // namespace

// The parent's hooks may hold on to this node: it lives as long as they do.
ChatDock::ChatDock(const Placement& placement) : Node(placement) {
    Parent()->onDragBegin = [this](Pointer& press) { Grab(press); };
    Parent()->onDrag = [this](Pointer& press) { Drag(press); };
    Parent()->onDragEnd = [this](Pointer& press) { Drop(press); };
    onFocusLost = [this] {
        pointer = Pointer::kNone;
        Snap();
    };
}

void ChatDock::Init(Node& host, Node& panel, float lower, int index) {
    page = host;
    handle = panel;
    bottom = lower;
    corner = index;
    Snap();
}

void ChatDock::Snap() {
    handle->SetPosition({corner == LowerLeft ? kLeft : kRight, corner == UpperRight ? kTop : bottom});
}

void ChatDock::Grab(Pointer& press) {
    press.CancelClick();
    if (pointer != Pointer::kNone || !press.Primary()) return;
    pointer = press.id;
    offset = handle->Position() - page->ToLocal(press.pressPosition);
}

void ChatDock::Drag(const Pointer& press) {
    if (press.id != pointer) return;
    const Vec2 place = page->ToLocal(press.position) + offset;
    handle->SetPosition({std::clamp(place.x, kLeft, kRight), std::clamp(place.y, kTop, bottom)});
}

void ChatDock::Drop(const Pointer& press) {
    if (press.id != pointer) return;
    pointer = Pointer::kNone;
    corner = CornerAt(page->ToLocal(press.position));
    Snap();
    if (moved) moved(corner);
}

// The upper left is no corner: a drop there, or off the page, sends the float back.
int ChatDock::CornerAt(Vec2 point) const {
    if (point.x < 0 || point.x > 720 || point.y < 130 || point.y > bottom + 75) return corner;
    const bool left = point.x < 360;
    if (point.y > (bottom + kTop) / 2 + 35) return left ? LowerLeft : LowerRight;
    return left ? corner : UpperRight;
}

}  // namespace jichuan
