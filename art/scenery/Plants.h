#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

enum class Crown { Leaves, Blossom, Maple, Persimmons, Plum, Bare };

// `lean` is how far the top stands to the right of the foot, as a share of the height.
void Pine(Scene& s, Point foot, float height, float lean = 0.1f);
void Tree(Scene& s, Point foot, float height, Crown crown = Crown::Leaves, float lean = 0);
// A branch that reaches into the picture, heading clockwise from straight up.
void Bough(Scene& s, Point root, float length, float degrees, Crown crown);
void Willow(Scene& s, Point foot, float height, float lean = 0.1f);
void Bamboo(Scene& s, Point foot, float height, int canes, float nearness = 1);
void FarFir(Scene& s, Point foot, float height, float opacity);
// A belt of trees in the middle distance, standing on the lower edge of `area`.
void Grove(Scene& s, Rect area, Colour colour, float opacity = 0.6f);
void Bush(Scene& s, Point foot, float width, Colour colour);
// A gourd vine trailing along a roof or a fence.
void Vine(Scene& s, const Points& course);
void Tuft(Scene& s, Point foot, float height);
void Flowers(Scene& s, Rect area, int count, Colour colour);
void Reeds(Scene& s, Point foot, float height, int count);
void Lotuses(Scene& s, Rect area, int count, float size);
// Rows of seedlings in a bed of turned earth.
void HerbBed(Scene& s, Rect area);

}  // namespace jichuan::art
