#pragma once

#include <vector>

#include "features/calendar/lights/LightSketch.h"
#include "ui/Kit.h"

namespace jichuan {

// The picture of a board. It is built once for each page; a stroke only recolours and moves what is there.
class LightGrid {
public:
    static constexpr Rect kArea{48, 332, 624, 624};

    void Build(Kit& ui, const LightSketch& sketch);
    // Shows the player's lines or, when `hint` is a pair, only the board's own route for that pair.
    void Trace(const LightSketch& sketch, int hint);

    float LampX(int cell) const { return kArea.x + lightPitch * (cell % side + 0.5f); }
    float LampY(int cell) const { return kArea.y + lightPitch * (cell / side + 0.5f); }

private:
    void DrawLantern(Kit& ui, int cell, int pair) const;
    // Lays the route's bars, from the `used`th on, and returns how many are in use afterwards.
    size_t TraceRoute(std::string_view route, Color color, size_t used);

    int side = 1;
    float lightPitch = 0;
    std::vector<Handle<Picture>> lightCloth;  // by cell
    std::vector<Handle<Picture>> lightDots;   // by cell; absent under a lantern
    std::vector<Handle<Picture>> lightSegments;
};

}  // namespace jichuan
