#include "pictures/Pictures.h"

namespace jichuan::art {

void AddPictures(Catalogue& catalogue) {
    for (const auto add : {AddVillage, AddMurals, AddRoads, AddLanes, AddArenas, AddBackdrops, AddStories, AddBanners})
        add(catalogue);
}

void AddSheet(Catalogue& catalogue, std::string key, SheetLayout layout, std::vector<Composition> cells) {
    catalogue.AddPicture(std::move(key), layout.width, layout.height, [layout, cells](Canvas& canvas) {
        const int count = static_cast<int>(cells.size());
        for (int i = 0; i < count; ++i) {
            // Each cell has its own seed, so that changing one leaves its neighbours as they were.
            const Random next(canvas.random.Next());
            PaintScene(canvas, canvas.Bounds().Cell(layout.columns, count / layout.columns, i), layout.sceneWidth,
                       cells[i].season, cells[i].compose);
            canvas.random = next;
        }
    });
}

}  // namespace jichuan::art
