#pragma once

#include <deque>

#include "engine/Node.h"

namespace jichuan {

class InputField;
class Label;
class Typesetter;

struct VisibleLabel {
    const Label* label;
    Rect screenRect;  // its box, cut to the screen and to its clipping ancestors
};

// The tree of nodes on one screen.
class Scene {
public:
    Scene(Typesetter& typesetter, Vec2 screenSize);
    ~Scene();

    // Covers the screen, one unit to a device pixel.
    Node& Root() const { return *root; }
    Vec2 ScreenSize() const { return root->Size(); }

    // The topmost hit target at a screen point.
    Node* HitTest(Vec2 point) const;
    // The labels that are active, not empty, not transparent and at least partly on the screen, bottom one first.
    // Whether something is drawn over them is not considered.
    std::vector<VisibleLabel> VisibleLabels() const;
    // Every active node in drawing order.
    std::vector<Handle<Node>> ActiveNodes() const;

    // The field being edited, if any.
    InputField* Focused() const;
    void SetFocused(InputField* field);
    // How many times a field was left while an input method was composing in it.
    int CompositionsCut() const { return compositionsCut; }

    // --- The steps of a frame, called by Engine ---

    void Update(float seconds);
    void LateUpdate(float seconds);
    void FreeDestroyed();
    // Something visible has changed since the last `Draw` or `MarkClean`.
    bool Dirty() const { return dirty; }
    void MarkDirty() { dirty = true; }
    void MarkClean() { dirty = false; }
    void Draw(DrawList& list);

    Typesetter& typesetter;

private:
    friend class Node;

    struct Doomed {
        Handle<Node> node;
        float secondsLeft;
    };

    uint32_t* TakeGeneration();
    void RunHooks(std::function<void(float)> Node::*hook, float seconds);

    std::deque<uint32_t> generations;  // what handles check; a deque, so that the addresses last
    std::vector<uint32_t*> freeGenerations;
    std::vector<Doomed> doomed;
    std::vector<Node*> due;  // kept between frames so that they do not allocate
    std::vector<std::unique_ptr<Node>> destroyed;
    Handle<InputField> focused;
    int compositionsCut = 0;
    bool dirty = true;
    std::unique_ptr<Node> root;
};

}  // namespace jichuan
