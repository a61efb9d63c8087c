#pragma once

#include <string>
#include <vector>

#include "scenery/Scene.h"
#include "studio/Catalogue.h"

namespace jichuan::art {

// Adds every opaque picture, and the village's rig.
void AddPictures(Catalogue& catalogue);

struct Composition {
    void (*compose)(Scene&);
    Season season = Season::Spring;
};

struct SheetLayout {
    int width;  // in pixels
    int height;
    int columns = 1;
    float sceneWidth = 720;  // the units across one cell, in which its composition is written
};

// A picture made of equal cells, filled row by row.
void AddSheet(Catalogue& catalogue, std::string key, SheetLayout layout, std::vector<Composition> cells);

void AddBackdrops(Catalogue& catalogue);
void AddVillage(Catalogue& catalogue);
void AddRoads(Catalogue& catalogue);
void AddArenas(Catalogue& catalogue);
void AddLanes(Catalogue& catalogue);
void AddMurals(Catalogue& catalogue);
void AddStories(Catalogue& catalogue);
void AddBanners(Catalogue& catalogue);

}  // namespace jichuan::art
