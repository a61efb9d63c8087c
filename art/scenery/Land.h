#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

// Ground that runs from the line down to the lower edge of the scene, or fades away within `depth`.
void Ground(Scene& s, const Points& skyline, float depth = 2000);
// A spit or island inside a closed line, with a low bank above the water.
void Shore(Scene& s, const Points& outline);
// A trodden way that widens from `farWidth` at its first point to `nearWidth` at its last.
void Road(Scene& s, const Points& course, float farWidth, float nearWidth);
void Steps(Scene& s, Point top, Point bottom, float width, int count);
// Flagstones in an ellipse: a yard or a fighting ring.
void Paving(Scene& s, Point centre, float radiusX, float radiusY);

// Open water, strongest at the far edge.
void Water(Scene& s, Rect area, float opacity = 0.4f);
void Ripples(Scene& s, Rect area, int count);
void Stream(Scene& s, const Points& course, float farWidth, float nearWidth);

}  // namespace jichuan::art
