/*
 * Implements a text box that edits UTF-8 text. `caret` and `anchor` are byte offsets at character
 * boundaries, with the selection between them. Typing, pasting and erasing go through
 * `ReplaceSelection`, which moves the caret and so calls `Show`; that lays out the text with the
 * unfinished composition put in at the caret, refills the marks and scrolls. Shown offsets can
 * differ from text offsets when the field is masked or composing, so the code converts between
 * them.
 */
#include "engine/InputField.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Clipboard.h"
#include "engine/Hook.h"
#include "engine/Scene.h"
#include "engine/TextLayout.h"

namespace jichuan {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.55f;
constexpr float kSelectionAlpha = 0.22f;

// Steps back over UTF-8 continuation bytes, 10xxxxxx, to a lead byte. In "aé" offset 3 gives 1; 0
// stays 0.
size_t Previous(std::string_view text, size_t offset) {
    while (offset > 0 && (text[--offset] & 0xC0) == 0x80) {
    }
    return offset;
}

size_t Next(std::string_view text, size_t offset) {
    if (offset < text.size()) NextCharacter(text, offset);
    return offset;
}

size_t CountCharacters(std::string_view text) {
    return DecodeUtf8(text).size();
}

// Lit for the first 0.55 s, dark until 1.1 s, and so on; at 0.6 the quotient is cut to 1, so it is
// dark.
bool CaretLit(float blinkAge) {
    return static_cast<int>(blinkAge / kBlinkSeconds) % 2 == 0;
}

// Marks the characters between two byte offsets, over the lowest `height` of their lines.
void MarkRange(Mesh& mesh, const TextLayout& layout, size_t from, size_t to, float height, Color color) {
    for (const TextLayout::Line& line : layout.lines) {
        const float rise = std::min(height, line.box.h);
        for (size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Character& character = layout.characters[i];
            if (character.offset < from || character.offset >= to) continue;
            mesh.AddRect({character.x, line.box.Bottom() - rise, character.width, rise}, color);
        }
    }
}

// How far to shift a text, along one axis, to keep the caret in view and no more empty room than needed.
float Scroll(float shift, float window, float textStart, float textEnd, float caretStart, float caretEnd) {
    // With a window of 100, a text from 0 to 150 and the caret at its end, a shift of 0 becomes
    // -50. When the text then shrinks to 120, still with the caret at its end, this line leaves
    // -50 and the clamp brings it to -20, which closes the gap behind the text.
    shift = std::max(std::min(shift, window - caretEnd), -caretStart);
    return std::clamp(shift, std::min(0.f, window - textEnd), std::max(0.f, -textStart));
}

}  // namespace

InputField::InputField(const Placement& placement, Rect textArea) : Picture(placement) {
    viewport = &Add("viewport");
    viewport->ClipChildren();
    placeholder = &viewport->Add<Label>("placeholder");
    placeholder->SetAlign(Align::MiddleLeft);
    label = &viewport->Add<Label>("text");
    label->SetStyle({.align = Align::MiddleLeft, .wraps = false, .truncates = false});
    marks = &label->Add<MeshNode>("marks");
    marks->fill = [this](Mesh& mesh) { FillMarks(mesh); };
    // `Show` uses all the children, so this follows their creation.
    SetTextArea(textArea);

    SetHitTarget(true);
    onPress = [this](Pointer& pointer) {
        if (!pointer.Primary()) return;
        // Read before `Focus`, which moves the caret to the end and may scroll the label under the
        // pointer.
        const size_t offset = OffsetAt(label->ToLocal(pointer.position));
        Focus();
        MoveCaret(offset, false);
    };
    onDrag = [this](Pointer& pointer) {
        if (pointer.Primary()) MoveCaret(OffsetAt(label->ToLocal(pointer.position)), true);
    };
    marks->update = [this](float seconds) { Blink(seconds); };
}

void InputField::SetTextArea(Rect area) {
    viewport->SetRect(area);
    placeholder->SetSize(area.Size());
    label->SetSize(area.Size());
    Show();
}

void InputField::SetText(std::string_view value) {
    text = Admissible(value, limit);
    MoveCaret(text.size(), false);
}

void InputField::SetMasked(bool value) {
    masked = value;
    Show();
}

void InputField::SetWraps(bool value) {
    label->SetWraps(value);
    Show();
}

bool InputField::Editing() const {
    return GetScene().Focused() == this;
}

void InputField::Focus() {
    GetScene().SetFocused(this);
    MoveCaret(text.size(), false);
}

void InputField::Insert(std::string_view typed) {
    composition.clear();
    // The selection is about to be replaced, so its length counts as room: a full field with 3
    // units selected takes 3.
    const std::string admitted = Admissible(typed, limit - Utf16Length(text) + Utf16Length(Selected()));
    if (admitted.empty()) return Show();
    ReplaceSelection(admitted);
}

void InputField::Compose(std::string_view unfinished) {
    if (!TakesComposition()) return;
    composition = unfinished;
    Show();
}

void InputField::Press(Key key, bool shift, Clipboard& clipboard) {
    switch (key) {
    case Key::Enter:
        // Ends the editing before `onSubmit`, so a focus that the hook sets elsewhere stays.
        GetScene().SetFocused(nullptr);
        CallHook(onSubmit);
        break;
    case Key::Backspace:
    case Key::Delete: Erase(key); break;
    case Key::SelectAll:
        anchor = 0;
        MoveCaret(text.size(), true);
        break;
    case Key::Copy:
    case Key::Cut:
        if (masked || caret == anchor) break;
        clipboard.SetText(Selected());
        if (key == Key::Cut) ReplaceSelection("");
        break;
    case Key::Paste: Insert(clipboard.Text()); break;
    default: MoveCaret(Destination(key, shift), shift);
    }
}

void InputField::EditingEnded() {
    composition.clear();
    MoveCaret(caret, false);
}

Rect InputField::CaretOnScreen() const {
    return label->ToScreenTransform().Bounds(CaretRect());
}

// `room` is in UTF-16 units, and counts only when there is a limit.
std::string InputField::Admissible(std::string_view typed, int room) const {
    std::string kept;
    for (const char32_t character : DecodeUtf8(typed)) {
        if (IsControl(character) || IsLineOrParagraphSeparator(character)) continue;
        if (!accepts || accepts(character)) AppendUtf8(kept, character);
    }
    // Cut after filtering, so refused characters use up no room. `room` is negative if the text is
    // already over the limit by more than the selection, and then nothing is admitted.
    return limit > 0 ? Utf16Cut(kept, std::max(room, 0)) : kept;
}

void InputField::ReplaceSelection(std::string_view replacement) {
    const auto [from, to] = std::minmax({caret, anchor});
    text.replace(from, to - from, replacement);
    MoveCaret(from + replacement.size(), false);
    // Comes last, when text and caret agree. The hook gets a copy, so calling `SetText` from it
    // does not change its argument.
    CallHook(onChanged, std::string(text));
}

void InputField::Erase(Key key) {
    // With nothing selected, selects the neighbouring character. Backspace at the start finds
    // none, and `onChanged` is not called.
    if (caret == anchor) anchor = key == Key::Backspace ? Previous(text, caret) : Next(text, caret);
    if (caret != anchor) ReplaceSelection("");
}

void InputField::MoveCaret(size_t offset, bool extend) {
    caret = offset;
    if (!extend) anchor = offset;
    blinkAge = 0;
    Show();
}

size_t InputField::Destination(Key key, bool extend) const {
    const bool collapses = caret != anchor && !extend;
    const Rect place = CaretRect();
    const Rect extent = label->Layout().extent;
    // Half a line beyond the caret's box lies in the neighbouring line: a caret at y 40 and 20
    // high looks at 30 and 70.
    const float above = place.y - place.h / 2;
    const float below = place.Bottom() + place.h / 2;
    switch (key) {
    case Key::Left: return collapses ? std::min(caret, anchor) : Previous(text, caret);
    case Key::Right: return collapses ? std::max(caret, anchor) : Next(text, caret);
    case Key::Up: return above < extent.y ? 0 : OffsetAt({place.x, above});
    case Key::Down: return below > extent.Bottom() ? text.size() : OffsetAt({place.x, below});
    case Key::Home: return 0;
    case Key::End: return text.size();
    default: return caret;
    }
}

size_t InputField::OffsetAt(Vec2 labelPoint) const {
    // The layout then holds the composition too, so its offsets need not match `text`.
    if (Composing()) return caret;
    const size_t shown = label->Layout().OffsetAt(labelPoint);
    if (!masked) return shown;
    size_t offset = 0;
    // Each star stands for one character, so the shown offset counts characters to step over. With
    // "é1", 1 gives byte 2.
    for (size_t i = 0; i < shown; ++i) offset = Next(text, offset);
    return offset;
}

size_t InputField::ShownLength(std::string_view part) const {
    return masked ? CountCharacters(part) : part.size();
}

size_t InputField::ShownOffset(size_t offset) const {
    return ShownLength(std::string_view(text).substr(0, offset));
}

Rect InputField::CaretRect() const {
    Rect place = label->Layout().CaretAt(ShownOffset(caret) + ShownLength(composition));
    place.w = kCaretWidth;
    return place;
}

std::string InputField::Selected() const {
    const auto [from, to] = std::minmax({caret, anchor});
    return text.substr(from, to - from);
}

void InputField::Show() {
    const std::string shown = std::string(text).insert(caret, composition);
    // Comes first: the marks and the scrolling read the layout of the new text.
    label->SetText(masked ? std::string(CountCharacters(shown), '*') : shown);
    placeholder->SetActive(shown.empty());
    marks->SetActive(Editing());
    marks->Refill();
    if (Editing()) {
        ScrollToCaret();
    } else {
        label->SetPosition({});
    }
}

void InputField::ScrollToCaret() {
    const Rect place = CaretRect();
    const Rect extent = label->Layout().extent;
    const Vec2 window = viewport->Size();
    const Vec2 shift = label->Position();
    // The caret's width is added to the text, so that a caret at its end fits in the window.
    label->SetPosition({Scroll(shift.x, window.x, extent.x, extent.Right() + kCaretWidth, place.x, place.Right()),
                        Scroll(shift.y, window.y, extent.y, extent.Bottom(), place.y, place.Bottom())});
}

void InputField::Blink(float seconds) {
    const bool wasLit = CaretLit(blinkAge);
    blinkAge += seconds;
    if (CaretLit(blinkAge) != wasLit) marks->Refill();
}

void InputField::FillMarks(Mesh& mesh) const {
    const TextLayout& layout = label->Layout();
    const Color ink = label->GetColor();
    const size_t at = ShownOffset(caret);
    if (Composing()) {
        // `kCaretWidth` as the height gives a thin line under the composition.
        MarkRange(mesh, layout, at, at + ShownLength(composition), kCaretWidth, ink);
    } else {
        const auto [from, to] = std::minmax({at, ShownOffset(anchor)});
        MarkRange(mesh, layout, from, to, layout.extent.h, ink.Faded(kSelectionAlpha));
    }
    if (CaretLit(blinkAge)) mesh.AddRect(CaretRect(), ink);
}

}  // namespace jichuan
