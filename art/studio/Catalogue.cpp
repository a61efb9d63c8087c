#include "studio/Catalogue.h"

namespace jichuan::art {

void Catalogue::AddPicture(std::string key, int width, int height, std::function<void(Canvas&)> paint) {
    Add({key, "Paint/" + key + ".png", [=](const std::filesystem::path& output) {
             Canvas canvas(width, height, Fingerprint(key));
             paint(canvas);
             canvas.Save(output);
         }});
}

}  // namespace jichuan::art
