#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Pointer.h"

namespace jichuan {

class DrawList;
class Graphic;
class Node;
class Scene;

// Where a new node goes. `Node::Add` makes one; a subclass takes it as its constructor's first argument and passes it
// on (or says `using Node::Node`). The constructor may already add children and set hooks.
struct Placement {
    Scene& scene;
    Node* parent;
    std::string_view name;
    Rect rect;
};

// A named rectangle in the scene tree; by itself it draws nothing. Its local space has the origin at its top-left
// corner and y downwards. Children are drawn over their parent, later ones over earlier ones.
// Setters ask for a repaint only when the value changes.
class Node {
public:
    explicit Node(const Placement& placement);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // --- Tree ---

    // Makes a last child: `page.Add<Label>("title", {40, 80, 640, 60})`. `args` go to its constructor.
    template <class T = Node, class... Args>
    T& Add(std::string_view childName, Rect childRect = {}, Args&&... args) {
        auto child = std::make_unique<T>(Placement{scene, this, childName, childRect}, std::forward<Args>(args)...);
        T& added = *child;
        Adopt(std::move(child));
        return added;
    }

    Scene& GetScene() const { return scene; }
    const std::string& Name() const { return name; }
    void SetName(std::string_view value) { name = value; }
    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    // The first descendant of that name, depth first.
    Node* Find(std::string_view wanted) const;
    // The first child that is a T.
    template <class T>
    T* Child() const {
        for (const auto& child : children) {
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        }
        return nullptr;
    }
    // True for the node itself too.
    bool IsUnder(const Node& ancestor) const;

    // Becomes the last child of `newParent`, with the same rectangle.
    void MoveTo(Node& newParent);
    // The same, but shifted so that its pivot stays where it is on the screen.
    void MoveToKeepingPlace(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Leaves the tree at once, with its descendants: handles read as absent and no hook runs again. The memory lasts
    // to the end of the frame, so a hook may destroy its own node and go on using its captures.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool Alive() const { return alive; }

    // --- Place ---

    // The rectangle before rotation and scale, measured from the parent's top-left corner.
    Rect GetRect() const { return rect; }
    Vec2 Position() const { return rect.Origin(); }
    Vec2 Size() const { return rect.Size(); }
    void SetRect(Rect value) { Change(rect, value); }
    void SetPosition(Vec2 topLeft) { SetRect({topLeft.x, topLeft.y, rect.w, rect.h}); }
    void SetSize(Vec2 size) { SetRect({rect.x, rect.y, size.x, size.y}); }

    // The point that rotation and scale leave in place, as a fraction of the size: (0, 0), the default, is the top-left
    // corner and (0.5, 1) the middle of the bottom edge. Changing it does not move the rectangle.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 fraction) { Change(pivot, fraction); }
    // Where the pivot is in the parent's space; setting it moves the rectangle.
    Vec2 PivotPosition() const { return {rect.x + pivot.x * rect.w, rect.y + pivot.y * rect.h}; }
    void SetPivotPosition(Vec2 point) { SetPosition({point.x - pivot.x * rect.w, point.y - pivot.y * rect.h}); }

    // Degrees, counter-clockwise on the screen.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    // A negative factor mirrors.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 factors) { Change(scale, factors); }
    void SetScale(float factor) { SetScale({factor, factor}); }

    Transform ToParentTransform() const;
    Transform ToScreenTransform() const;
    Vec2 ToScreen(Vec2 local) const { return ToScreenTransform().Apply(local); }
    Vec2 ToLocal(Vec2 screen) const { return ToScreenTransform().Unapply(screen); }
    // Screen pixels to one local unit, along x.
    float WorldScale() const { return ToScreenTransform().xAxis.Length(); }
    // The upright box around the node: in screen pixels, or in the local space of another node.
    Rect ScreenRect() const { return ToScreenTransform().Bounds({0, 0, rect.w, rect.h}); }
    Rect RectIn(const Node& other) const;

    // --- Showing ---

    // An inactive node and its descendants are not drawn, hit or updated.
    bool Active() const { return active; }
    void SetActive(bool value) { Change(active, value); }
    // Alive and active, and so is every ancestor.
    bool ActiveInScene() const;
    // Multiplies the alpha of the node and of all below it.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { Change(opacity, value); }
    // Cuts the drawing and the hits of its descendants to its rectangle, whose corners may be rounded.
    bool Clips() const { return clips; }
    float ClipRadius() const { return clipRadius; }
    void ClipChildren(float cornerRadius = 0);

    // --- Pointers ---

    // A press lands on the topmost hit target under it, drawn or not. One without hooks just blocks what lies beneath.
    bool HitTarget() const { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }
    // A node that is not interactable still takes presses, but gets no `onPress`, `onRelease`, `onClick` or tint.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // While this node is held down, the colour of `target` (often a caption beside it) is multiplied by `tint`.
    void SetPressedTint(Graphic& target, Color tint);
    void SetPressedTarget(Graphic& target);
    Graphic* PressedTarget() const;
    Color PressedTint() const { return pressedTint; }

    // These three go to the hit node, or else to its nearest ancestor that has one of them.
    std::function<void(Pointer&)> onPress;
    std::function<void(Pointer&)> onRelease;
    std::function<void()> onClick;  // pressed and released over this same node

    // These bubble in the same way, separately. A drag taken by another node than the pressed one releases that
    // node and cancels its click; a node that takes both keeps the click unless it calls `Pointer::CancelClick`.
    std::function<void(Pointer&)> onDragBegin;
    std::function<void(Pointer&)> onDrag;
    std::function<void(Pointer&)> onDragEnd;  // after `onRelease` and `onClick`
    bool dragsAtOnce = false;                 // the first movement is a drag, without the 10-pixel threshold

    // The window lost focus. Every press is cancelled straight afterwards.
    std::function<void()> onFocusLost;

    // --- Time ---

    // Once a frame while active, with the frame's seconds: `update` before the routines, `lateUpdate` after them.
    // Any hook may replace or clear itself.
    std::function<void(float)> update;
    std::function<void(float)> lateUpdate;

    // Adds what the node itself shows to the frame.
    virtual void Draw(DrawList&, const Transform& /*toScreen*/, float /*alpha*/) {}

protected:
    void Repaint();
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Repaint();
        return true;
    }

private:
    template <class T>
    friend class Handle;

    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MarkDestroyed();

    Scene& scene;
    Node* parent;
    uint32_t* generation;
    std::string name;
    std::vector<std::unique_ptr<Node>> children;
    Rect rect;
    Vec2 pivot;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    float clipRadius = 0;
    Handle<Graphic> pressedTarget;
    Color pressedTint;
    bool alive = true;
    bool active = true;
    bool clips = false;
    bool hitTarget = false;
    bool interactable = true;
};

// A node that draws something in a colour.
class Graphic : public Node {
public:
    using Node::Node;

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    // The second factor of the drawn colour, which presses fade in and out.
    Color Tint() const { return tint; }
    void SetTint(Color value) { Change(tint, value); }

protected:
    Color DrawnColor(float alpha) const { return (color * tint).Faded(alpha); }

private:
    Color color;
    Color tint;
};

}  // namespace jichuan
