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
void Waterfall(Scene& s, Point lip, float width, float drop);

}  // namespace jichuan::art
