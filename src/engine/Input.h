#pragma once

#include "engine/Key.h"
#include "engine/Node.h"

namespace jichuan {

class Clipboard;

// What the platform's text input should be doing for the field being edited.
struct Typing {
    enum class Mode {
        Off,        // no field is being edited: keys are only keys
        Composing,  // text comes through the input method, which shows its candidates at `caret`
        Keys,       // text is taken straight from the keys, with no input method
    };
    Mode mode = Mode::Off;
    Keyboard keyboard = Keyboard::Text;
    Rect caret;   // screen pixels
    int cut = 0;  // fields left so far in the middle of a composition; each one has the input method start afresh

    bool operator==(const Typing&) const = default;
};

// The character that a key types when no input method is in between, or 0 for one that types nothing. `key` is what
// the layout prints on the key unshifted; shift gives the signs of a US keyboard.
char32_t PlainKeyCharacter(char32_t key, bool shift, bool capsLock);

// Delivers pointer and keyboard events to the scene. The window calls these methods, and so may a test: each takes
// effect at once. Points are screen pixels.
class Input {
public:
    Input(Scene& scene, Clipboard& clipboard) : scene(scene), clipboard(clipboard) {}

    void Press(Vec2 point, int id = Pointer::kMouse, Pointer::Button button = Pointer::Button::Primary);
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
    Typing WantedTyping() const;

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
