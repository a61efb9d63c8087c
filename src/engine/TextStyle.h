#pragma once

namespace jichuan {

// A character that one font lacks is taken from the other.
enum class Font { Ink, Brush };

// Numbered 0 to 8, row by row.
enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// All that decides where the characters of a text go, apart from its box.
struct TextStyle {
    Font font = Font::Ink;
    int size = 24;
    int smallestSize = 0;  // when above 0, a text too big for its box shrinks as far as this
    Align align = Align::MiddleCenter;
    bool wraps = true;      // without wrapping, a line may run past the sides of the box
    bool truncates = true;  // lines below the box are left out, though never the first
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace jichuan
