#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

// A wash that comes down from the top of the scene and runs out at `horizon`.
void Sky(Scene& s, Colour colour, float opacity, float horizon);
void Sun(Scene& s, Point centre, float radius, Colour colour = kVermilion);
// Paint it after nightfall.
void Moon(Scene& s, Point centre, float radius);
// Level banks of mist lying across the area.
void Haze(Scene& s, Rect area, float opacity = 0.8f);
// An outlined cloud with curled heads, as on a temple wall.
void Cloud(Scene& s, Point centre, float width, Colour colour = kWhite);
void Geese(Scene& s, Point leader, int count, float size = 8);
void Smoke(Scene& s, Point source, float height, Colour colour = kWhite);
void Rain(Scene& s, int count, Colour colour = kSlate);
void Snowfall(Scene& s, int count);
// Petals or leaves on the wind.
void Drift(Scene& s, Rect area, int count, Colour colour);
// A gust that ends in a curl at `head`.
void Gust(Scene& s, Point head, float length);
void Lightning(Scene& s, Point from, Point to);
// A light's reflection on water. Paint it after nightfall.
void Glimmer(Scene& s, Point top, float width, float length);
// Stars or fireflies. Paint them after nightfall.
void Sparks(Scene& s, Rect area, int count, Colour colour = kLamplight);

}  // namespace jichuan::art
