#pragma once

#include "scenery/Scene.h"

namespace jichuan::art {

enum class Roofing { Tile, Thatch };
enum class Front { Door, Shop, Kitchen, Cloth, Jade, Physic, Open };

struct HouseStyle {
    Roofing roofing = Roofing::Tile;
    Front front = Front::Door;
    bool upstairs = false;
    bool lanterns = false;
    bool lit = false;
};

// Buildings stand on the middle of their front edge. A negative width turns the side wall to the left.
void House(Scene& s, Point foot, float width, const HouseStyle& style = {});
// A few small roofs among trees, far off.
void Hamlet(Scene& s, Point centre, float houseWidth, int houses, bool lit = false);
void Pavilion(Scene& s, Point foot, float width);
void Pagoda(Scene& s, Point foot, float width, int storeys);
void Temple(Scene& s, Point foot, float width);
// A memorial archway of three bays.
void Gate(Scene& s, Point foot, float width);
void GardenWall(Scene& s, Point from, Point to, float height);
// A round doorway in a garden wall, through which is seen what `view` paints.
void MoonGate(Scene& s, Point foot, float width, const std::function<void()>& view);
void Well(Scene& s, Point foot, float width);
// The wall and gate tower of a mountain pass.
void Rampart(Scene& s, Point foot, float width);
void Stall(Scene& s, Point foot, float width, Colour awning, Colour wares);
void ArchBridge(Scene& s, Point foot, float width);
void Jetty(Scene& s, Point from, Point to);
void Fence(Scene& s, Point from, Point to, float height);
void MillWheel(Scene& s, Point hub, float radius);

}  // namespace jichuan::art
