#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

// A line of far summits in a single pale wash, standing on the lower edge of `area`.
void FarRange(Scene& s, Rect area, float opacity = 0.3f);
// A massif of overlapping crags with its foot in mist. `nearness` runs from 0, a blue shadow, to 1, fully inked.
void Mountain(Scene& s, Point foot, float width, float height, float nearness = 1);
// A low rounded rise with trees along its back.
void Hill(Scene& s, Point foot, float width, float height, float nearness = 0.7f);
// A cliff whose flat top, `width` across, can carry a building.
void Bluff(Scene& s, Point top, float width, float height, float nearness = 0.85f);
void Rock(Scene& s, Point foot, float width, float height);
// A boulder with smaller ones and grass about it.
void Rocks(Scene& s, Point foot, float size);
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
void Waterfall(Scene& s, Point lip, float width, float drop);

}  // namespace jichuan::art
