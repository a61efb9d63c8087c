/*
 * Keeps a typeset layout of the text and draws from it. Changes of text or style drop the layout,
 * and `Layout` makes it anew at the next question or drawing, so several setters in a row cost one
 * typesetting.
 */
#include "engine/Label.h"

#include "engine/Scene.h"
#include "engine/Typesetter.h"

namespace jichuan {

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    layout.reset();
    Repaint();
}

void Label::SetStyle(const TextStyle& value) {
    if (Change(style, value)) layout.reset();
}

// The rim is only painted around the letters, so the layout stays valid.
void Label::SetOutline(Color rim, float width) {
    Change(outline, rim);
    Change(outlineWidth, width);
}

int Label::FittedSize() const {
    return Layout().size;
}

int Label::LineCount() const {
    return static_cast<int>(Layout().lines.size());
}

Vec2 Label::TextSize() const {
    return Layout().extent.Size();
}

bool Label::Overflows() const {
    return Layout().overflows;
}

bool Label::LacksGlyph() const {
    return Layout().lacksGlyph;
}

const TextLayout& Label::Layout() const {
    // A resize does not pass through this class's setters, so the box is compared here.
    if (!layout || layout->box != Size()) layout = GetScene().typesetter.Layout(text, style, Size());
    return *layout;
}

void Label::Draw(DrawList& list, const Transform& toScreen, float alpha) {
    if (text.empty()) return;
    Typesetter& typesetter = GetScene().typesetter;
    const Color ink = DrawnColor(alpha);
    if (outlineWidth > 0) typesetter.Draw(list, Layout(), toScreen, (outline * Tint()).Faded(ink.a), outlineWidth);
    typesetter.Draw(list, Layout(), toScreen, ink);
}

}  // namespace jichuan
