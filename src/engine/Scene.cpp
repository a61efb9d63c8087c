/*
 * Owns the node tree and walks it for each purpose: hit tests, visible labels, hooks and drawing.
 * Each walk skips an inactive node with all below it, and those that need positions carry a point
 * or a transform down from parent to child. Update first destroys the nodes whose time is up and
 * then runs the update hooks, and LateUpdate runs a second set. Destroyed nodes wait in
 * `destroyed` until FreeDestroyed, because a running hook may still hold pointers to them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/DrawList.h"
#include "engine/Hook.h"
#include "engine/InputField.h"

namespace jichuan {
namespace {

template <class Visit>
void ForEachActive(Node& node, const Visit& visit) {
    if (!node.Active()) return;
    visit(node);
    for (const auto& child : node.Children()) ForEachActive(*child, visit);
}

bool InsideRounded(Vec2 point, Vec2 size, float radius) {
    if (!Rect{0, 0, size.x, size.y}.Contains(point)) return false;
    // Holding the radius to half the shorter side also keeps the bounds of std::clamp in order,
    // without which it is undefined.
    radius = std::min({radius, size.x / 2, size.y / 2});
    // The nearest point of the rectangle inset by the radius. For 100 x 40 and radius 30, the
    // radius becomes 20; (2, 2) is then about 25.5 from (20, 20), and so outside the corner.
    const Vec2 nearest{std::clamp(point.x, radius, size.x - radius), std::clamp(point.y, radius, size.y - radius)};
    return (point - nearest).Length() <= radius;
}

Node* Hit(Node& node, Vec2 parentPoint) {
    if (!node.Active()) return nullptr;
    const Vec2 point = node.ToParentTransform().Unapply(parentPoint);
    if (node.Clips() && !InsideRounded(point, node.Size(), node.ClipRadius())) return nullptr;
    const auto& children = node.Children();
    // Later children are drawn over earlier ones, so they are asked first, and any child before
    // the node itself. Without clipping, a child is found even outside its parent's rectangle.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = Hit(**child, point)) return found;
    }
    // Opacity plays no part here, so an invisible node can still be hit.
    return node.HitTarget() && InsideRounded(point, node.Size(), 0) ? &node : nullptr;
}

void CollectLabels(const Node& node, const Transform& outer, Rect window, std::vector<VisibleLabel>& found) {
    if (!node.Active() || node.Opacity() <= 0) return;
    const Transform toScreen = outer * node.ToParentTransform();
    const Rect shown = toScreen.Bounds({0, 0, node.Size().x, node.Size().y}).Intersect(window);
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label != nullptr && !label->Text().empty() && label->GetColor().a > 0 && !shown.Empty()) {
        found.push_back({label, shown});
    }
    // Only a clipping node narrows the window; under any other, a child may show beyond its
    // parent.
    for (const auto& child : node.Children()) CollectLabels(*child, toScreen, node.Clips() ? shown : window, found);
}

void DrawTree(Node& node, const Transform& outer, float alpha, DrawList& list) {
    // Opacity multiplies on the way down: 0.5 inside 0.5 is drawn at 0.25.
    alpha *= node.Opacity();
    if (!node.Active() || alpha <= 0) return;
    const Transform toScreen = outer * node.ToParentTransform();
    node.Draw(list, toScreen, alpha);
    // Pushed after the node has drawn itself, so that it clips only the children. `Clips` must
    // give the same answer below, or the pushes and pops no longer match.
    if (node.Clips()) list.PushClip(toScreen, node.Size(), node.ClipRadius());
    for (const auto& child : node.Children()) DrawTree(*child, toScreen, alpha, list);
    if (node.Clips()) list.PopClip();
}

}  // namespace

Scene::Scene(Typesetter& typesetter, Vec2 screenSize) : typesetter(typesetter) {
    root = std::make_unique<Node>(Placement{*this, nullptr, "screen", {0, 0, screenSize.x, screenSize.y}});
}

Scene::~Scene() {
    // The tree goes first, so that whatever its destruction adds to `destroyed` is freed while the
    // scene's members still exist.
    root.reset();
    FreeDestroyed();
}

Node* Scene::HitTest(Vec2 point) const {
    return root->GetRect().Contains(point) ? Hit(*root, point) : nullptr;
}

std::vector<VisibleLabel> Scene::VisibleLabels() const {
    std::vector<VisibleLabel> found;
    CollectLabels(*root, {}, root->GetRect(), found);
    return found;
}

std::vector<Handle<Node>> Scene::ActiveNodes() const {
    std::vector<Handle<Node>> nodes;
    ForEachActive(*root, [&](Node& node) { nodes.emplace_back(node); });
    return nodes;
}

InputField* Scene::Focused() const {
    // The focus is hidden, not dropped, while the field is inactive: it counts again once the
    // field is active.
    return focused && focused->ActiveInScene() ? focused.Get() : nullptr;
}

void Scene::SetFocused(InputField* field) {
    // The new focus is in place before the old field hears of it, so code run by EditingEnded
    // already sees the change.
    InputField* before = std::exchange(focused, field).Get();
    if (before == nullptr || before == field) return;
    if (before->Composing()) ++compositionsCut;
    before->EditingEnded();
}

void Scene::Update(float seconds) {
    for (Doomed& entry : doomed) {
        entry.secondsLeft -= seconds;
        if (entry.secondsLeft <= 0 && entry.node) entry.node->Destroy();
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.node; });
    RunHooks(&Node::update, seconds);
}

void Scene::LateUpdate(float seconds) {
    RunHooks(&Node::lateUpdate, seconds);
}

// Hooks change the tree, so the nodes are listed first. Those destroyed meanwhile are not freed before the frame ends.
void Scene::RunHooks(std::function<void(float)> Node::*hook, float seconds) {
    // `due` is shared by both hook passes, so a hook must not call Update or LateUpdate: that
    // would refill the list being walked.
    due.clear();
    ForEachActive(*root, [&](Node& node) {
        if (node.*hook) due.push_back(&node);
    });
    for (Node* node : due) {
        // Asked again, because an earlier hook may have switched this node off since it was
        // listed.
        if (node->ActiveInScene()) CallHook(node->*hook, seconds);
    }
}

// One at a time, because what a hook captured may destroy further nodes as it goes.
void Scene::FreeDestroyed() {
    while (!destroyed.empty()) {
        const std::unique_ptr<Node> node = std::move(destroyed.back());
        // Popped before `node` is freed at the end of the scope, so its destructor may add to the
        // list.
        destroyed.pop_back();
    }
}

void Scene::Draw(DrawList& list) {
    list.Begin(ScreenSize());
    DrawTree(*root, {}, 1, list);
    // Cleared last, so that a `dirty` set during the drawing is cleared too.
    dirty = false;
}

uint32_t* Scene::TakeGeneration() {
    // The returned pointers are kept, so `generations` must not move its elements as it grows. A
    // reused counter keeps its value and is not set back to 0.
    if (freeGenerations.empty()) return &generations.emplace_back(0);
    uint32_t* generation = freeGenerations.back();
    freeGenerations.pop_back();
    return generation;
}

}  // namespace jichuan
