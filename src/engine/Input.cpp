/*
 * Turns pointer and key events into hook calls on scene nodes and edits of the focused field.
 * `Press` records a contact with the nearest handlers at the point, `Move` may turn it into a
 * drag, and `End` closes it with release, click and drag end. Hooks may destroy nodes or end
 * presses, so the code works on copies of a contact and checks its handles again between calls.
 * `Update` fades the tints of pressed buttons in and out.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Hook.h"
#include "engine/InputField.h"
#include "engine/Scene.h"

namespace jichuan {
namespace {

constexpr float kDragThreshold = 10;  // pixels
constexpr float kTintSeconds = 0.06f;

// Climbs from the hit node to the nearest one with a press hook, so a press on a button's label
// reaches the button.
Node* PressHandler(Node* node) {
    while (node != nullptr && !node->onPress && !node->onRelease && !node->onClick) node = node->Parent();
    return node;
}

Node* DragHandler(Node* node) {
    while (node != nullptr && !node->onDragBegin && !node->onDrag && !node->onDragEnd) node = node->Parent();
    return node;
}

bool Listens(const Handle<Node>& node) {
    return node && node->ActiveInScene();
}

bool TakesPresses(const Handle<Node>& node) {
    return Listens(node) && node->Interactable();
}

}  // namespace

void Input::Press(Vec2 point, int id, Pointer::Button button) {
    End(id, true);  // its release was lost
    Node* hit = scene.HitTest(point);
    const Contact contact{std::make_shared<Pointer>(), PressHandler(hit), DragHandler(hit)};
    Pointer& pointer = *contact.pointer;
    pointer.id = id;
    pointer.button = button;
    pointer.position = pointer.pressPosition = point;
    if (!pointer.Primary()) pointer.CancelClick();
    presses.push_back(contact);

    // Comes before `onPress`, in which a field takes the focus for itself.
    if (pointer.Primary() && contact.pressed.Get() != scene.Focused()) scene.SetFocused(nullptr);
    // The contact stays even so: a drag that starts on a disabled button can still reach the node
    // around it.
    if (!TakesPresses(contact.pressed)) return;
    if (pointer.Primary()) StartFade(*contact.pressed);
    CallHook(contact.pressed->onPress, pointer);
}

void Input::Move(Vec2 point, int id) {
    Contact* stored = FindContact(id);
    if (stored == nullptr || stored->pointer->position == point) return;
    const Contact contact = *stored;  // hooks may end the press
    Pointer& pointer = *contact.pointer;
    pointer.position = point;
    if (!Listens(contact.dragged)) return;

    if (!pointer.dragging) {
        // A travel of (6, 8) has length 10 and starts the drag; the same move then goes on to both
        // `onDragBegin` and `onDrag`.
        if (!contact.dragged->dragsAtOnce && pointer.Travel().Length() < kDragThreshold) return;
        pointer.dragging = true;
        if (contact.pressed != contact.dragged) {
            // The drag takes over, as when a list is scrolled by one of its buttons. Clearing the
            // stored press first keeps `End` from sending a second release and lets the tint fade.
            stored->pressed = nullptr;
            pointer.CancelClick();
            if (TakesPresses(contact.pressed)) CallHook(contact.pressed->onRelease, pointer);
        }
        if (Listens(contact.dragged)) CallHook(contact.dragged->onDragBegin, pointer);
    }
    if (Listens(contact.dragged)) CallHook(contact.dragged->onDrag, pointer);
}

void Input::Release(int id) {
    End(id, false);
}

void Input::Click(Vec2 point) {
    Press(point);
    Release();
}

void Input::LoseFocus() {
    for (const Handle<Node>& node : scene.ActiveNodes()) {
        if (node) CallHook(node->onFocusLost);
    }
    while (!presses.empty()) End(presses.back().pointer->id, true);
}

void Input::End(int id, bool cancelled) {
    const Contact* stored = FindContact(id);
    if (stored == nullptr) return;
    const Contact contact = *stored;
    // Removed before the hooks run, so a hook that ends the same id finds nothing.
    presses.erase(presses.begin() + (stored - presses.data()));
    Pointer& pointer = *contact.pointer;
    pointer.down = false;
    pointer.cancelled = cancelled;
    if (cancelled) pointer.CancelClick();

    if (TakesPresses(contact.pressed)) CallHook(contact.pressed->onRelease, pointer);
    // Checked again, as `onRelease` may have disabled or destroyed the node. Comparing handlers
    // rather than hit nodes lets a press on a button's icon and a lift on its label count as a
    // click.
    if (pointer.mayClick && TakesPresses(contact.pressed) &&
        PressHandler(scene.HitTest(pointer.position)) == contact.pressed.Get()) {
        CallHook(contact.pressed->onClick);
    }
    if (pointer.dragging && Listens(contact.dragged)) CallHook(contact.dragged->onDragEnd, pointer);
}

// The result points into `presses` and must not be used once a press is added or removed.
Input::Contact* Input::FindContact(int id) {
    for (Contact& contact : presses) {
        if (contact.pointer->id == id) return &contact;
    }
    return nullptr;
}

void Input::Type(std::string_view text) {
    if (InputField* field = scene.Focused()) field->Insert(text);
}

void Input::Compose(std::string_view unfinished) {
    if (InputField* field = scene.Focused()) field->Compose(unfinished);
}

void Input::PressKey(Key key, bool shift) {
    InputField* field = scene.Focused();
    if (field != nullptr && field->Composing()) return;  // the keys belong to the input method
    if (key == Key::Back) {
        scene.SetFocused(nullptr);
        CallHook(onBack);
    } else if (field != nullptr && key == Key::Tab) {
        FocusNextField(shift);
    } else if (field != nullptr) {
        field->Press(key, shift, clipboard);
    }
}

bool Input::Editing() const {
    return scene.Focused() != nullptr;
}

Typing Input::WantedTyping() const {
    const InputField* field = scene.Focused();
    if (field == nullptr) return {};
    const Typing::Mode mode = field->TakesComposition() ? Typing::Mode::Composing : Typing::Mode::Keys;
    return {mode, field->GetKeyboard(), mode == Typing::Mode::Composing ? field->CaretOnScreen() : Rect{},
            scene.CompositionsCut()};
}

char32_t PlainKeyCharacter(char32_t key, bool shift, bool capsLock) {
    constexpr std::string_view kPlain = "`1234567890-=[]\\;',./";
    constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";
    if (key < U' ' || key == 0x7F || (key >= 0x80 && key < 0xA0) || key > 0x10FFFF) return 0;
    if (key >= U'a' && key <= U'z') return shift != capsLock ? key - U'a' + U'A' : key;
    // The cast could fold U+0131 to the digit 1, so only ASCII is looked up. Both strings must
    // keep the same order: `2` is at index 2, where shift finds `@`.
    const size_t sign = key < 0x80 ? kPlain.find(static_cast<char>(key)) : std::string_view::npos;
    return shift && sign != std::string_view::npos ? kShifted[sign] : key;
}

// Goes round the fields that a press could reach.
void Input::FocusNextField(bool backwards) {
    std::vector<InputField*> fields;
    for (const Handle<Node>& node : scene.ActiveNodes()) {
        auto* field = dynamic_cast<InputField*>(node.Get());
        if (field != nullptr && scene.HitTest(field->ScreenRect().Center()) == field) fields.push_back(field);
    }
    const auto current = std::find(fields.begin(), fields.end(), scene.Focused());
    if (current == fields.end()) return;
    // Going back adds size - 1 rather than subtracting 1, which could wrap: of 3 fields, the first
    // goes to (0 + 2) % 3, the last.
    const size_t step = backwards ? fields.size() - 1 : 1;
    fields[(current - fields.begin() + step) % fields.size()]->Focus();
}

void Input::StartFade(Node& button) {
    if (button.PressedTarget() == nullptr) return;
    const bool fading =
        std::any_of(fades.begin(), fades.end(), [&](const Fade& fade) { return fade.button.Get() == &button; });
    if (!fading) fades.push_back({button, button.PressedTarget()});
}

bool Input::Held(const Node& button) const {
    return std::any_of(presses.begin(), presses.end(),
                       [&](const Contact& contact) { return contact.pressed.Get() == &button; });
}

void Input::Update(float seconds) {
    for (Fade& fade : fades) {
        if (!fade.target) continue;
        const bool held = fade.button && Held(*fade.button);
        // Held for 0.03 s from white, the depth is 0.5; let go, it takes as long to return. A
        // destroyed button turns its target white at once.
        fade.depth = fade.button ? std::clamp(fade.depth + (held ? seconds : -seconds) / kTintSeconds, 0.f, 1.f) : 0;
        fade.target->SetTint(fade.button ? Color::Lerp(kWhite, fade.button->PressedTint(), fade.depth) : kWhite);
        if (!held && fade.depth == 0) fade.target = nullptr;
    }
    std::erase_if(fades, [](const Fade& fade) { return !fade.target; });
}

}  // namespace jichuan
