#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "brush/Canvas.h"

namespace jichuan::art {

// Which groups of a drawing to paint, by id.
struct Selection {
    std::vector<std::string> only;     // empty for the whole drawing
    std::vector<std::string> without;  // holds over `only`
};

// An SVG file of art/drawings, or one group or symbol of it, painted with brush and wash. art/README.md says how
// the SVG is read.
class Drawing {
public:
    // "ali" is the whole of ali.svg; "items#pot" is one element of items.svg. Throws when there is no such thing.
    explicit Drawing(std::string_view name);

    // The nearest viewBox.
    Rect Frame() const { return frame; }

    // In the drawing's own coordinates.
    void Paint(Canvas& canvas, const Selection& selection = {}) const;
    // The frame as large as fits into `area`, centred.
    void Fit(Canvas& canvas, Rect area, const Selection& selection = {}) const;
    // The bottom centre of the frame at `feet`. A negative width mirrors the drawing.
    void Stand(Canvas& canvas, Point feet, float width, const Selection& selection = {}) const;

private:
    std::string file;
    std::string id;
    Rect frame;
};

}  // namespace jichuan::art
