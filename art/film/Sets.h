#pragma once

#include "scenery/Scene.h"

// The painted backdrops of the prologue's shots, 720 by 1280 unless said otherwise.
namespace jichuan::art::sets {

void BanquetYard(Scene& s);
void KitchenWall(Scene& s);
// Only the upper half is seen.
void Doorstep(Scene& s);
void Scullery(Scene& s);
void Fireside(Scene& s);

inline constexpr float kRoadWidth = 1200;
void MountainRoad(Scene& s);
// The height of the mountain road's surface.
inline float RoadLevel(float x) {
    return 960 + 0.11f * x;
}

// The steward's sleeve and his roster, whose label the game writes. Painted on a clear sheet.
void Roster(Scene& s);

}  // namespace jichuan::art::sets
