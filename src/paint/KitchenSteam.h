#pragma once

#include "engine/Mesh.h"

namespace jichuan {

class Clock;

// Four wisps rising over the canteen's stove, redrawn every frame.
class KitchenSteam : public MeshNode {
public:
    KitchenSteam(const Placement& placement, const Clock& clock);

protected:
    void Fill(Mesh& mesh) override;

private:
    const Clock& clock;
};

}  // namespace jichuan
