#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "engine/Geometry.h"
#include "engine/Texture.h"

namespace jichuan {

class Resources;

// A cut-out puppet, as its motion.json describes it. Unlike the canvas, a rig has y upwards and its origin between its
// feet; angles are degrees, counter-clockwise.
struct Rig {
    struct Bone {
        int parent = 0;  // an earlier bone; the first has none
        float x = 0;
        float y = 0;
        JICHUAN_RECORD(parent, x, y)
    };

    // A picture, pinned by its centre.
    struct Part {
        int bone = 0;
        std::string image;
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        JICHUAN_RECORD(bone, image, x, y, width, height)
    };

    struct Key {
        float time = 0;
        float x = 0;
        float y = 0;
        bool hold = false;  // keeps its value until the next key
        JICHUAN_RECORD(time, x, y, hold)
    };

    struct Track {
        enum class Kind { Angle, Move, Scale };

        int bone = 0;
        Kind kind = Kind::Angle;
        std::vector<Key> frames;
        JICHUAN_RECORD(bone, kind, frames)

        Vec2 ValueAt(float time) const;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
        JICHUAN_RECORD(name, duration, tracks)
    };

    // Where a bone is at one moment.
    struct Pose {
        Vec2 point;
        Vec2 scale{1, 1};
        float angle = 0;

        // A point of the bone's frame, in the rig's.
        Vec2 Offset(Vec2 local) const;
    };

    std::vector<Bone> bones;
    std::vector<Part> parts;  // in drawing order
    std::vector<Clip> clips;
    JICHUAN_RECORD(bones, parts, clips)

    std::vector<TexturePtr> textures;  // one for each part

    const Clip* Find(std::string_view name) const;
    // Every index is in range, every track has a key, and there is an "idle" clip that lasts.
    bool Playable() const;
    // Fills `poses` with one for each bone.
    void PoseAt(const Clip& clip, float time, std::vector<Pose>& poses) const;
};

// The rigs under Stage/, each loaded once.
class Rigs {
public:
    Rigs(const Resources& resources, Textures& textures) : resources(resources), textures(textures) {}

    // Null when the rig is missing, is not playable or lacks a picture; the next call then tries again.
    std::shared_ptr<const Rig> Get(std::string_view name);

private:
    const Resources& resources;
    Textures& textures;
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> library;
};

}  // namespace jichuan
