#pragma once

#include "engine/Key.h"
#include "engine/Node.h"

namespace jichuan {

class Clipboard;

// Delivers pointer and keyboard events to the scene. The window calls these methods, and so may a test: each takes
// effect at once. Points are screen pixels.
class Input {
public:
    Input(Scene& scene, Clipboard& clipboard) : scene(scene), clipboard(clipboard) {}

    void Press(Vec2 point, int id = Pointer::kMouse);
    void Move(Vec2 point, int id = Pointer::kMouse);
    // Lifts the pointer where it last was.
    void Release(int id = Pointer::kMouse);
    void Click(Vec2 point);
    // Tells the nodes, then ends every press without a click.
    void LoseFocus();

    // Text and keys go to the field being edited.
    void Type(std::string_view text);
    void Compose(std::string_view unfinished);
    void PressKey(Key key, bool shift = false);

    bool AnyPointerDown() const { return !presses.empty(); }
    // A field is being edited.
    bool Editing() const;

    // The back key (Esc).
    std::function<void()> onBack;

    // Fades the pressed tints.
    void Update(float seconds);

private:
    struct Contact {
        std::shared_ptr<Pointer> pointer;
        Handle<Node> pressed;
        Handle<Node> dragged;
    };
    struct Fade {
        Handle<Node> button;
        Handle<Graphic> target;
        float depth = 0;
    };

    Contact* FindContact(int id);
    void End(int id, bool cancelled);
    void StartFade(Node& button);
    bool Held(const Node& button) const;
    void FocusNextField(bool backwards);

    Scene& scene;
    Clipboard& clipboard;
    std::vector<Contact> presses;
    std::vector<Fade> fades;
};

}  // namespace jichuan
