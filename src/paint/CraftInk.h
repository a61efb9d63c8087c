#pragma once

#include "engine/Mesh.h"

namespace jichuan {

class Clock;

// The craft yard: the herb bed and the stove (632 by 262), or one bench of the workshop (132 by 155). Short beats of
// animation answer what the player does.
class CraftInk : public MeshNode {
public:
    enum class Beat { Rest, Waiting, Sowing, Picking, Pill, Dew, Nuts, Collect, Bloom };

    static constexpr int kGardenView = -1;
    static constexpr int kStoveBench = 0;
    static constexpr int kGrindstoneBench = 1;
    // The other slots are the pill, the dew and the nuts; any beyond them has no beat.
    static constexpr int kGardenSlot = 0;

    // All that the picture depends on.
    struct State {
        Beat beat = Beat::Rest;
        bool planted = false;
        bool still = false;  // reduced motion
        int bench = kGardenView;
        bool running = false;
        bool ready = false;
        int recipe = kGardenSlot;  // the slot whose reply is awaited
        float growth = 0;          // 0..1
        float age = 0;             // seconds since the beat or the bench clock started
    };

    CraftInk(const Placement& placement, const Clock& clock);

    // A crop that ripens while it is watched glints.
    void Garden(bool occupied, float amount, bool reduced);
    void WaitForReply(int slot);
    void Finish(int slot, bool sow);
    void Bench(int job, bool working, bool hasFinished, bool reduced);
    void Collect();

    const State& GetState() const { return state; }

protected:
    void Fill(Mesh& mesh) override;

private:
    void Begin(Beat beat);
    void Step();

    const Clock& clock;
    State state;
    double start = 0;
    double nextFrame = 0;
};

}  // namespace jichuan
