#pragma once

#include "engine/Node.h"
#include "engine/TextStyle.h"

namespace jichuan {

struct TextLayout;

// Plain UTF-8 text in a box. Lines break at "\n" and wherever Chinese typesetting allows; runs of spaces are kept.
class Label : public Graphic {
public:
    using Graphic::Graphic;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFont(Font font) { Restyle(&TextStyle::font, font); }
    void SetFontSize(int size) { Restyle(&TextStyle::size, size); }
    // Best fit: the text takes the largest size from `size` up to its font size at which it fits. 0 turns it off.
    void SetSmallestSize(int size) { Restyle(&TextStyle::smallestSize, size); }
    void SetAlign(Align align) { Restyle(&TextStyle::align, align); }
    void SetWraps(bool wraps) { Restyle(&TextStyle::wraps, wraps); }
    void SetTruncates(bool truncates) { Restyle(&TextStyle::truncates, truncates); }
    void SetLineSpacing(float factor) { Restyle(&TextStyle::lineSpacing, factor); }

    // A rim of that width around the letters.
    void SetOutline(Color rim, float width);

    // The size that best fit settled on.
    int FittedSize() const;
    int LineCount() const;
    // The room that the whole text takes at the fitted size.
    Vec2 TextSize() const;
    // It does not fit its box, even at the smallest size.
    bool Overflows() const;
    // Neither font has one of its characters.
    bool LacksGlyph() const;
    const TextLayout& Layout() const;

    void Draw(DrawList& list, const Transform& toScreen, float alpha) override;

private:
    template <class T>
    void Restyle(T TextStyle::*field, T value) {
        if (Change(style.*field, value)) layout.reset();
    }

    std::string text;
    TextStyle style;
    Color outline = kClear;
    float outlineWidth = 0;
    mutable std::shared_ptr<const TextLayout> layout;
};

}  // namespace jichuan
