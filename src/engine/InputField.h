#pragma once

#include "engine/Key.h"
#include "engine/Label.h"
#include "engine/Mesh.h"
#include "engine/Picture.h"

namespace jichuan {

class Clipboard;

// A box to type in. It is the picture behind the text, and a hit target; pressing it starts the editing, and pressing
// anything else, Enter or the back key ends it. Its text never holds a line break.
class InputField : public Picture {
public:
    // `textArea` is where the text and the placeholder go, in the field's own space.
    InputField(const Placement& placement, Rect textArea);

    // For setting font, size, colour and alignment; the field itself sets what the first one says.
    Label& TextLabel() const { return *label; }
    Label& Placeholder() const { return *placeholder; }
    void SetTextArea(Rect area);

    const std::string& Text() const { return text; }
    // Filtered and limited as if typed, but `onChanged` does not run.
    void SetText(std::string_view value);
    // In UTF-16 units; 0 is no limit.
    void SetLimit(int units) { limit = units; }
    // Shows an asterisk for each character and refuses to copy.
    void SetMasked(bool value);
    // Wraps the text over several lines, scrolling down rather than sideways.
    void SetWraps(bool value);
    Keyboard GetKeyboard() const { return keyboard; }
    void SetKeyboard(Keyboard kind) { keyboard = kind; }
    // Whether an input method may compose in it. Not in a masked field, whose letters its candidate window would show,
    // nor in a numeric one, which has no use for it.
    bool TakesComposition() const { return !masked && keyboard == Keyboard::Text; }

    std::function<bool(char32_t)> accepts;              // when set, other characters are dropped
    std::function<void(const std::string&)> onChanged;  // after every edit, with the whole text
    std::function<void()> onSubmit;                     // Enter

    bool Editing() const;
    // Starts editing with the caret at the end.
    void Focus();

    // --- Called by Input ---

    void Insert(std::string_view typed);
    // The unfinished text of an input method, shown underlined at the caret.
    void Compose(std::string_view unfinished);
    bool Composing() const { return !composition.empty(); }
    void Press(Key key, bool shift, Clipboard& clipboard);
    void EditingEnded();
    // Where the input method should put its candidates.
    Rect CaretOnScreen() const;

private:
    std::string Admissible(std::string_view typed, int room) const;
    void ReplaceSelection(std::string_view replacement);
    void Erase(Key key);
    void MoveCaret(size_t offset, bool extend);
    size_t Destination(Key key, bool extend) const;
    size_t OffsetAt(Vec2 labelPoint) const;
    size_t ShownLength(std::string_view part) const;
    size_t ShownOffset(size_t offset) const;
    Rect CaretRect() const;
    std::string Selected() const;
    void Show();
    void ScrollToCaret();
    void Blink(float seconds);
    void FillMarks(Mesh& mesh) const;

    Node* viewport;
    Label* label;
    Label* placeholder;
    MeshNode* marks;  // selection, composition underline and caret
    std::string text;
    std::string composition;
    size_t caret = 0;   // byte offsets into `text`;
    size_t anchor = 0;  // the selection lies between the two
    int limit = 0;
    Keyboard keyboard = Keyboard::Text;
    bool masked = false;
    float blinkAge = 0;
};

}  // namespace jichuan
