#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "brush/Canvas.h"

namespace jichuan::art {

// A cut-out puppet, described as its drawing is: from the top left, y down, angles clockwise. `Save` turns that
// into the stage's coordinates.
struct Rig {
    enum class Motion { Turn, Move, Stretch };

    struct Bone {
        std::string name;
        std::string parent;  // empty for the first bone, the root
        Point pivot;
    };
    struct Part {
        std::string image;
        std::string bone;
        Rect area;  // where the picture lies at rest
        Canvas picture;
    };
    struct Key {
        float time = 0;
        float x = 0;  // degrees for a turn
        float y = 0;
    };
    struct Track {
        std::string bone;
        Motion motion = Motion::Turn;
        std::vector<Key> keys;
        bool eased = true;  // slows into and out of each key
    };
    struct Clip {
        std::string name;
        float duration = 1;
        std::vector<Track> tracks;
    };

    Point size;
    std::vector<Bone> bones;
    std::vector<Part> parts;  // back to front
    std::vector<Clip> clips;

    // Pastes the puppet as it stands `time` seconds into a clip, which loops.
    void Pose(Canvas& canvas, const std::string& clip, float time) const;
    // Writes motion.json and a picture for each part.
    void Save(const std::filesystem::path& folder) const;
};

}  // namespace jichuan::art
