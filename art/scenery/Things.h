#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

// The furniture of daily life. Each stands on `foot` unless its first point has another name.
void Lantern(Scene& s, Point centre, float width, Colour colour = kVermilion);
void LanternString(Scene& s, Point from, Point to, int count, float size);
void LampPost(Scene& s, Point foot, float height);
// A shop's pennant on its pole.
void Banner(Scene& s, Point foot, float height, Colour colour);
void Boat(Scene& s, Point waterline, float length, bool lit = false);
void Sail(Scene& s, Point waterline, float height);
// A brick stove with its fire lit and a pot on top.
void Stove(Scene& s, Point foot, float width);
void Table(Scene& s, Point foot, float width, bool laid = true);
void Stool(Scene& s, Point foot, float width);
void Bowl(Scene& s, Point foot, float width, bool full = true);
void BowlStack(Scene& s, Point foot, float width, int count);
void Steamers(Scene& s, Point foot, float width);
void Jar(Scene& s, Point foot, float width, Colour glaze = kUmber);
void Basket(Scene& s, Point foot, float width, Colour wares);
// A flat tray of something drying in the sun.
void Sieve(Scene& s, Point centre, float width, Colour wares);
void Shelf(Scene& s, Point left, float length, float jarWidth);
// Peppers or corn hung up to dry.
void Garland(Scene& s, Point hook, float length, Colour colour);
// Dyed lengths over a pole.
void Cloths(Scene& s, Point from, Point to, float drop);
void Umbrella(Scene& s, Point centre, float width, float degrees, Colour colour);
void Haystack(Scene& s, Point foot, float width);
void Firewood(Scene& s, Point foot, float width);
void Drum(Scene& s, Point foot, float width);
void Parcel(Scene& s, Point foot, float width, Colour wrapping);
// A hen, or a duck when it is afloat. A negative width faces it left.
void Fowl(Scene& s, Point foot, float width, bool afloat = false);
// A written sheet, turned clockwise.
void Leaflet(Scene& s, Point centre, float width, float degrees);
// A jade disc on a red cord.
void Pendant(Scene& s, Point centre, float width);

}  // namespace jichuan::art
