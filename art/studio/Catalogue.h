#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brush/Canvas.h"

namespace jichuan::art {

// One thing to paint: a picture, a rig or the film.
struct Work {
    std::string key;
    std::filesystem::path output;  // a file or a folder, relative to the art folder
    std::function<void(const std::filesystem::path& output)> make;
};

class Catalogue {
public:
    // Paint/<key>.png, painted on a transparent canvas that is seeded from the key.
    void AddPicture(std::string key, int width, int height, std::function<void(Canvas&)> paint);
    // Works are started in the order they were added, so long ones go first.
    void Add(Work work) { works.push_back(std::move(work)); }

    const std::vector<Work>& Works() const { return works; }

private:
    std::vector<Work> works;
};

}  // namespace jichuan::art
