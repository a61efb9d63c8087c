/*
 * Builds a puppet from one picture for each part of a rig and moves the pictures to follow its
 * bones. Bind creates the puppet and poses it once; after that a late update poses it each frame,
 * from the cued clip while one runs and from the idle clip otherwise. Cue only records the clip,
 * its speed and its start, which the next Animate reads.
 */
#include "paint/PaperStage.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Picture.h"

namespace jichuan {

PaperStage* PaperStage::Bind(Rigs& rigs, const Clock& clock, Node& slot, std::string_view name, float scale,
                             bool still) {
    std::shared_ptr<const Rig> rig = rigs.Get(name);
    if (!rig) return nullptr;
    PaperStage& stage = slot.Add<PaperStage>("绘层", {}, clock, std::move(rig), name == "Village", still);
    stage.SetScale(scale);
    // The only pose a still puppet gets, since its constructor sets no late update.
    stage.Animate();
    return &stage;
}

void PaperStage::Cue(Handle<Node> slot, std::string_view name, float seconds, float elapsed) {
    PaperStage* stage = slot ? slot->Child<PaperStage>() : nullptr;
    const Rig::Clip* clip = stage ? stage->rig->Find(name) : nullptr;
    if (!clip || stage->still) return;
    stage->action = clip;
    // A clip of 1.2 seconds asked to last 0.6 runs at speed 2.
    stage->speed = seconds > 0 ? clip->duration / seconds : 1;
    stage->start = stage->clock.Time() - elapsed;
}

// The parameter is called puppet so that rig->Find reads the member. Under the name rig it would
// be the pointer just moved from.
PaperStage::PaperStage(const Placement& placement, const Clock& clock, std::shared_ptr<const Rig> puppet, bool village,
                       bool still)
    : Node(placement), clock(clock), rig(std::move(puppet)), idle(rig->Find("idle")), still(still) {
    const Node& slot = *placement.parent;
    if (village) {
        pan = slot.Parent();
    } else {
        phase = 0.012 * std::abs(slot.PivotPosition().x);
    }
    for (std::size_t i = 0; i < rig->parts.size(); ++i) {
        const Rig::Part& part = rig->parts[i];
        Picture& picture = Add<Picture>(part.image, {0, 0, part.width, part.height});
        picture.SetPivot({0.5f, 0.5f});
        picture.SetTexture(rig->textures[i]);
        pictures.push_back(picture);
    }
    // Late, so that a cue given during a frame shows in that frame.
    if (!still) lateUpdate = [this](float) { Animate(); };
}

void PaperStage::Animate() {
    const double cueTime = (clock.Time() - start) * speed;
    // A clip that has run out gives way to idle within the same call, so it is not posed past its
    // end.
    if (action && cueTime >= action->duration) action = nullptr;
    const double time = action ? cueTime : still ? 0 : std::fmod(clock.Time() + phase, idle->duration);
    rig->PoseAt(action ? *action : *idle, static_cast<float>(time), poses);

    SetPosition({Parent()->Size().x / 2, Parent()->Size().y});
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        const Rig::Part& part = rig->parts[i];
        const Rig::Pose& bone = poses[part.bone];
        const Vec2 centre = bone.Offset({part.x, part.y});
        const float shift = pan && part.image == "ridge" ? RidgeShift() : 0;
        // Rig heights grow upwards and node heights downwards, hence the minus sign.
        pictures[i]->SetPivotPosition({centre.x + shift, -centre.y});
        pictures[i]->SetRotation(bone.angle);
        pictures[i]->SetScale(bone.scale);
    }
}

// None on the middle street, and 18 units on the outer two.
float PaperStage::RidgeShift() const {
    // With the panorama at -720 the shift is 0, at 0 it is -18 and at -1440 it is 18.
    return 18 * std::clamp((-720 - pan->Position().x) / 720, -1.0f, 1.0f);
}

}  // namespace jichuan
