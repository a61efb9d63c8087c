#include "studio/Rig.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "base/Record.h"

namespace jichuan::art {
namespace {

// The records of motion.json: from the bottom centre, y up, angles anticlockwise.
namespace stage {

struct Bone {
    int parent = 0;
    float x = 0, y = 0;
    JICHUAN_RECORD(parent, x, y)
};

struct Part {
    int bone = 0;
    std::string image;
    float x = 0, y = 0, width = 0, height = 0;
    JICHUAN_RECORD(bone, image, x, y, width, height)
};

struct Key {
    float time = 0, x = 0, y = 0;
    bool hold = false;
    JICHUAN_RECORD(time, x, y, hold)
};

struct Track {
    int bone = 0;
    int kind = 0;
    std::vector<Key> frames;
    JICHUAN_RECORD(bone, kind, frames)
};

struct Clip {
    std::string name;
    float duration = 0;
    std::vector<Track> tracks;
    JICHUAN_RECORD(name, duration, tracks)
};

struct Drawing {
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<Clip> clips;
    JICHUAN_RECORD(bones, parts, clips)
};

}  // namespace stage

template <typename Named>
int IndexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::runtime_error("the rig has no \"" + name + "\"");
    return found - list.begin();
}

Point Sample(const Rig::Track& track, float time) {
    size_t i = 0;
    while (i + 1 < track.keys.size() && time >= track.keys[i + 1].time) ++i;
    const Rig::Key &from = track.keys[i], &to = track.keys[std::min(i + 1, track.keys.size() - 1)];
    const float share = to.time > from.time ? std::max(0.f, (time - from.time) / (to.time - from.time)) : 0;
    return Lerp({from.x, from.y}, {to.x, to.y}, track.eased ? Ease(0, 1, share) : share);
}

// The stage moves in straight lines between keys, so easing is written out as more keys.
std::vector<stage::Key> Frames(const Rig::Track& track) {
    std::vector<stage::Key> frames;
    auto add = [&](float time) {
        const Point value = Sample(track, time);
        frames.push_back({time, track.motion == Rig::Motion::Turn ? -value.x : value.x,
                          track.motion == Rig::Motion::Move ? -value.y : value.y});
    };
    for (size_t i = 0; i + 1 < track.keys.size(); ++i) {
        const Rig::Key &from = track.keys[i], &to = track.keys[i + 1];
        const int steps = track.eased && (from.x != to.x || from.y != to.y) ? 6 : 1;
        for (int step = 0; step < steps; ++step) add(Lerp(from.time, to.time, 1.f * step / steps));
    }
    add(track.keys.back().time);
    return frames;
}

}  // namespace

void Rig::Pose(Canvas& canvas, const std::string& clip, float time) const {
    const Clip& playing = clips[IndexOf(clips, clip)];
    std::vector<Transform> poses;
    for (const Bone& bone : bones) {
        Transform move, turn, stretch;
        for (const Track& track : playing.tracks) {
            if (track.bone != bone.name) continue;
            const Point value = Sample(track, std::fmod(time, playing.duration));
            if (track.motion == Motion::Move) move = move * Transform::Shift(value);
            if (track.motion == Motion::Turn) turn = Transform::Turn(value.x);
            if (track.motion == Motion::Stretch) stretch = Transform::Zoom(value.x, value.y);
        }
        const Transform parent = bone.parent.empty() ? Transform{} : poses[IndexOf(bones, bone.parent)];
        poses.push_back(parent * move * Transform::Shift(bone.pivot) * turn * stretch *
                        Transform::Shift(bone.pivot * -1));
    }
    for (const Part& part : parts) {
        const Canvas::Scope scope(canvas);
        canvas.Apply(poses[IndexOf(bones, part.bone)]);
        canvas.Paste(part.picture, part.area);
    }
}

void Rig::Save(const std::filesystem::path& folder) const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    stage::Drawing drawing;
    for (const Bone& bone : bones) {
        const int parent = bone.parent.empty() ? -1 : IndexOf(bones, bone.parent);
        const Point origin = parent < 0 ? Point{size.x / 2, size.y} : bones[parent].pivot;
        drawing.bones.push_back({std::max(parent, 0), bone.pivot.x - origin.x, origin.y - bone.pivot.y});
    }
    for (const Part& part : parts) {
        const int bone = IndexOf(bones, part.bone);
        const Point offset = part.area.Centre() - bones[bone].pivot;
        drawing.parts.push_back({bone, part.image, offset.x, -offset.y, part.area.width, part.area.height});
        part.picture.Save(folder / (part.image + ".png"));
    }
    for (const Clip& clip : clips) {
        stage::Clip& written = drawing.clips.emplace_back(stage::Clip{clip.name, clip.duration});
        for (const Track& track : clip.tracks) {
            written.tracks.push_back({IndexOf(bones, track.bone), static_cast<int>(track.motion), Frames(track)});
        }
    }
    if (!(std::ofstream(folder / "motion.json") << ToJson(drawing) << std::flush)) {
        throw std::runtime_error("cannot write into " + folder.string());
    }
}

}  // namespace jichuan::art
