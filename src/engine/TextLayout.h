#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Fonts.h"
#include "engine/Geometry.h"

namespace jichuan {

// Where each character of a text goes in its box. It is in the box's own units, so it holds at every window size.
struct TextLayout {
    struct Character {
        Glyph glyph;
        size_t offset = 0;  // of its first byte
        float x = 0;
        float width = 0;
        bool inked = false;
        bool letter = false;  // or digit: what a reader counts as a character, unlike the marks beside it
    };
    // The characters from `first` up to `end`. A line break or the spaces at a wrap belong to the line they end.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        Rect box;
    };

    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

    float Baseline(const Line& line) const;
    // A box of no width, as high as the line, before the character at that byte offset.
    Rect CaretAt(size_t offset) const;
    // The byte offset of the caret nearest to a point.
    size_t OffsetAt(Vec2 point) const;

    std::string text;
    TextStyle style;
    Vec2 box;

    std::vector<Character> characters;
    std::vector<Line> lines;  // never empty
    size_t shownLines = 0;
    int size = 0;
    Rect extent;  // around all the lines
    bool overflows = false;
    bool lacksGlyph = false;

private:
    struct Break {
        bool allowed = false;
        bool forced = false;
        bool space = false;
    };

    std::vector<Break> Shape(Fonts& fonts);
    void BreakLines(const std::vector<Break>& breaks);
    Line TakeLine(const std::vector<Break>& breaks, size_t first, size_t limit = SIZE_MAX) const;
    void KeepCompany(const std::vector<Break>& breaks);
    size_t LettersIn(const Line& line) const;
    float LineHeight() const;
    size_t LinesThatFit() const;
    void Place();
};

}  // namespace jichuan
