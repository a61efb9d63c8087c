#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

// Walls run from the top of the scene down to `floor`, and floors from there to its lower edge.
void PlasterWall(Scene& s, float floor);
void BrickWall(Scene& s, float floor);
// Tall leaves of lattice and paper, from side to side.
void PaperWall(Scene& s, float floor);
void Flagstones(Scene& s, float floor);
// Also the top of a table that is seen from close by.
void Boards(Scene& s, float floor, Colour wood);
// A whole kitchen: plaster, flagstones, a fretted beam and two posts.
void Room(Scene& s, float floor);

// A hole in a wall, through which is seen what `view` paints.
void Opening(Scene& s, const Path& shape, const std::function<void()>& view);
// A round window with hills in it.
void MoonWindow(Scene& s, Point centre, float radius);
// A barred window with the moon in it. Paint it after nightfall.
void NightWindow(Scene& s, Rect pane);
// Gilded leaves with one landscape across them.
void FoldingScreen(Scene& s, Rect area, int leaves);
void Drawers(Scene& s, Rect area, int columns, int rows);
void Rug(Scene& s, Point centre, float width, Colour colour);
void PlumVase(Scene& s, Point foot, float width);
// An inkstone, and a pot of brushes beside it.
void WritingSet(Scene& s, Point foot, float width);
// Rolls of cloth in a pile, seen from their ends.
void Bolts(Scene& s, Point foot, float width);

}  // namespace jichuan::art
