#pragma once

#include "engine/Node.h"
#include "paint/Rig.h"

namespace jichuan {

class Clock;
class Picture;

// A puppet standing on the middle of its slot's bottom edge. It loops its "idle" clip except while a cue plays.
class PaperStage : public Node {
public:
    // Adds the puppet to `slot`; `scale` turns rig units into the slot's. Null, with nothing added, when the rig cannot
    // be used: show a still picture instead. A `still` puppet keeps the first pose of "idle" and ignores cues.
    static PaperStage* Bind(Rigs& rigs, const Clock& clock, Node& slot, std::string_view name, float scale,
                            bool still = false);

    // Plays a clip once over `seconds` (its own length when that is 0), as if it had begun `elapsed` seconds ago.
    // Does nothing when the slot, its puppet or the clip is missing.
    static void Cue(Handle<Node> slot, std::string_view name, float seconds = 0, float elapsed = 0);

    // The clip on show: the cued one, or "idle".
    const std::string& ClipName() const { return (action ? action : idle)->name; }

    // For `Bind` alone. The `village` is the home panorama, whose ridge lags as the slot's parent slides.
    PaperStage(const Placement& placement, const Clock& clock, std::shared_ptr<const Rig> rig, bool village,
               bool still);

private:
    void Animate();
    float RidgeShift() const;

    const Clock& clock;
    std::shared_ptr<const Rig> rig;
    std::vector<Rig::Pose> poses;
    std::vector<Handle<Picture>> pictures;
    const Rig::Clip* idle;
    const Rig::Clip* action = nullptr;
    double start = 0;
    double speed = 1;
    double phase = 0;  // so that neighbours do not move in step
    bool still;
    Handle<Node> pan;
};

}  // namespace jichuan
