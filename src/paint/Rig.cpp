/*
 * Loads cut-out puppets from their folders and works out where each bone stands at a given time.
 * Rigs::Get parses the description, lets Playable vet it, loads a picture for each part and keeps
 * the result under its name. PoseAt then relies on those checks: it samples the tracks without
 * testing indices and resolves the bones in one pass from the root outwards.
 */
#include "paint/Rig.h"

#include <algorithm>

#include "base/Table.h"
#include "engine/Resources.h"
#include "paint/Pen.h"

namespace jichuan {
namespace {

Vec2 Stretch(Vec2 v, Vec2 factors) {
    return {v.x * factors.x, v.y * factors.y};
}

// Move is added to the bone's resting place, while Angle and Scale replace the pose's value.
void Drive(Rig::Pose& pose, Rig::Track::Kind kind, Vec2 value) {
    switch (kind) {
    case Rig::Track::Kind::Angle: pose.angle = value.x; break;
    case Rig::Track::Kind::Move: pose.point += value; break;
    default: pose.scale = value;
    }
}

}  // namespace

Vec2 Rig::Track::ValueAt(float time) const {
    // Finds the last key whose time has been reached. `frames` must not be empty, which Playable
    // checks.
    std::size_t at = 0;
    while (at + 1 < frames.size() && time >= frames[at + 1].time) ++at;
    const Key& key = frames[at];
    // Past the last key both ends are the same key, so its value stays.
    const Key& next = frames[std::min(at + 1, frames.size() - 1)];
    const float share = key.hold ? 0 : ink::Stage(time, key.time, next.time);
    return {Lerp(key.x, next.x, share), Lerp(key.y, next.y, share)};
}

// Scales first, then turns, then shifts; another order would skew parts that are scaled unevenly.
Vec2 Rig::Pose::Offset(Vec2 local) const {
    const Vec2 scaled = Stretch(local, scale);
    const Vec2 axis = ink::Unit(angle * kPi / 180);
    return point + axis * scaled.x + ink::Across(axis) * scaled.y;
}

const Rig::Clip* Rig::Find(std::string_view name) const {
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

bool Rig::Playable() const {
    // The root is left out as it has no parent. A parent must have a lower index than its child,
    // which also rules out cycles.
    for (int i = 1; i < std::ssize(bones); ++i) {
        if (bones[i].parent < 0 || bones[i].parent >= i) return false;
    }
    for (const Part& part : parts) {
        if (!HasIndex(bones, part.bone)) return false;
    }
    for (const Clip& clip : clips) {
        for (const Track& track : clip.tracks) {
            if (!HasIndex(bones, track.bone) || track.frames.empty()) return false;
        }
    }
    const Clip* idle = Find("idle");
    return idle && idle->duration > 0;
}

void Rig::PoseAt(const Clip& clip, float time, std::vector<Pose>& poses) const {
    poses.clear();
    for (const Bone& bone : bones) poses.push_back({.point = {bone.x, bone.y}});
    for (const Track& track : clip.tracks) Drive(poses[track.bone], track.kind, track.ValueAt(time));
    // Parents come earlier, so poses[parent] is already in the rig's frame when its child reads
    // it. Angles add and scales multiply: a child scaled 3 under a parent scaled 2 ends at 6.
    for (std::size_t i = 1; i < bones.size(); ++i) {
        const Pose& parent = poses[bones[i].parent];
        poses[i] = {parent.Offset(poses[i].point), Stretch(poses[i].scale, parent.scale),
                    parent.angle + poses[i].angle};
    }
}

std::shared_ptr<const Rig> Rigs::Get(std::string_view name) {
    if (const auto known = library.find(name); known != library.end()) return known->second;
    const std::string folder = "Stage/" + std::string(name) + "/";
    std::optional<Rig> rig = TryFromJson<Rig>(resources.Read(folder + "motion.json").value_or(""));
    if (!rig || !rig->Playable()) return nullptr;
    for (const Rig::Part& part : rig->parts) {
        rig->textures.push_back(textures.Load(folder + part.image));
        // Leaving before the rig enters the library is what lets a later call try again.
        if (!rig->textures.back()) return nullptr;
    }
    return library[std::string(name)] = std::make_shared<const Rig>(std::move(*rig));
}

}  // namespace jichuan
