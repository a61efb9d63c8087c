#pragma once

#include "engine/Mesh.h"

namespace jichuan {

class Clock;

// Petals, fireflies, leaves or snow drifting over the weekly mural, and the emblem of its topic. The drawing is 630 by
// 210 and scales to the width of its node.
class MuralInk : public MeshNode {
public:
    MuralInk(const Placement& placement, const Clock& clock);

    // `season` is 0 (spring) to 3, a higher `rank` brings more particles, and `topic` is 0 to 2, or negative for none.
    // A `still` drawing keeps one fixed moment.
    void Set(int season, int rank, int topic, bool still);

protected:
    void Fill(Mesh& mesh) override;

private:
    void Step();

    const Clock& clock;
    int season = 0;
    int rank = 0;
    int subject = -1;
    bool still = false;
    double start = 0;
    double next = 0;
};

}  // namespace jichuan
