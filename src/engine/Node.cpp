/*
 * Keeps the scene tree and its geometry. A parent owns its children, so moving or destroying a
 * node takes it out of one list with `Detach` and hands it to a new owner: another parent through
 * `Adopt`, or the scene's list of destroyed nodes. A node below a dead one is dead too, whether it
 * was there before, added or moved in. Places on the screen come from chaining each node's
 * transform to its parent's.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Scene.h"

namespace jichuan {

Node::Node(const Placement& placement)
    : scene(placement.scene),
      parent(placement.parent),
      name(placement.name),
      rect(placement.rect),
      alive(parent == nullptr || parent->alive) {
    // A node added under a dead parent is dead from the start and takes no counter.
    generation = alive ? scene.TakeGeneration() : nullptr;
}

Node::~Node() {
    MarkDestroyed();
}

Node* Node::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsUnder(ancestor));
}

void Node::MoveTo(Node& newParent) {
    if (!alive || parent == nullptr || newParent.IsUnder(*this)) return;
    newParent.Adopt(Detach());
    if (!newParent.alive) MarkDestroyed();
}

void Node::MoveToKeepingPlace(Node& newParent) {
    if (parent == nullptr) return;
    // Joining a sibling is the usual case, and is exact when the screen is left out of it.
    const Vec2 place = newParent.parent == parent ? newParent.ToParentTransform().Unapply(PivotPosition())
                                                  : newParent.ToLocal(parent->ToScreen(PivotPosition()));
    MoveTo(newParent);
    SetPivotPosition(place);
}

int Node::SiblingIndex() const {
    if (parent == nullptr) return 0;
    int index = static_cast<int>(parent->children.size()) - 1;
    while (index > 0 && parent->children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (parent == nullptr) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // With A B C D, moving A to index 2 gives B C A D, and moving D to index 1 gives A D B C; the
    // others keep their order.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Repaint();
}

void Node::BringToFront() {
    SetSiblingIndex(INT_MAX);
}

void Node::Destroy() {
    if (!alive || parent == nullptr) return;
    MarkDestroyed();
    scene.destroyed.push_back(Detach());
}

void Node::DestroyAfter(float seconds) {
    scene.doomed.push_back({this, seconds});
}

// Needs the test of `alive` to end: the children of a dead node are dead too, so `Destroy` would
// leave them in the list and the loop would spin.
void Node::DestroyChildren() {
    while (alive && !children.empty()) children.back()->Destroy();
}

Transform Node::ToParentTransform() const {
    Transform map{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float radians = rotation * (std::numbers::pi_v<float> / 180);
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // With y downwards, 90 degrees turns the x axis to (0, -1), which points up.
        map.xAxis = Vec2{cosine, -sine} * scale.x;
        map.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is chosen so that the pivot stays put. For a 100 by 40 box at (10, 20) with pivot
    // (0.5, 0.5) and scale 2, `held` is (50, 20) and maps to (100, 40), so the origin becomes
    // (-40, 0) and the pivot lands on (60, 40), as without the scale.
    const Vec2 held{pivot.x * rect.w, pivot.y * rect.h};
    map.origin = rect.Origin() + (held - map.Apply(held));
    return map;
}

Transform Node::ToScreenTransform() const {
    return parent == nullptr ? ToParentTransform() : parent->ToScreenTransform() * ToParentTransform();
}

Rect Node::RectIn(const Node& other) const {
    Transform map;
    const Node* step = this;
    for (; step != nullptr && step != &other; step = step->parent) map = step->ToParentTransform() * map;
    if (step == nullptr) {  // not an ancestor, so `map` leads to the screen
        // The map is affine, so where the origin and the two unit points land defines it whole.
        const Vec2 origin = other.ToLocal(map.origin);
        map = {other.ToLocal(map.Apply({1, 0})) - origin, other.ToLocal(map.Apply({0, 1})) - origin, origin};
    }
    return map.Bounds({0, 0, rect.w, rect.h});
}

bool Node::ActiveInScene() const {
    return alive && active && (parent == nullptr || parent->ActiveInScene());
}

void Node::ClipChildren(float cornerRadius) {
    Change(clips, true);
    Change(clipRadius, cornerRadius);
}

void Node::SetPressedTint(Graphic& target, Color tint) {
    pressedTarget = target;
    pressedTint = tint;
}

void Node::SetPressedTarget(Graphic& target) {
    pressedTarget = target;
}

Graphic* Node::PressedTarget() const {
    return pressedTarget.Get();
}

void Node::Repaint() {
    scene.MarkDirty();
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    Repaint();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    Repaint();
    return self;
}

void Node::MarkDestroyed() {
    // `Destroy` and the destructor both come here, and the counter must go back to the scene only
    // once; for a node that never lived it is null.
    if (!alive) return;
    alive = false;
    ++*generation;
    scene.freeGenerations.push_back(generation);
    for (const auto& child : children) child->MarkDestroyed();
}

}  // namespace jichuan
