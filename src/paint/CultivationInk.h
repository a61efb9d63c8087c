#pragma once

#include "engine/Mesh.h"

namespace jichuan {

// The drawings of breathing and breakthrough. It has no timer: set the fields and call `Sample` for each moment.
class CultivationInk : public MeshNode {
public:
    enum class Art {
        Breath,  // over a held button: its charge, and the flight of energy to `target`
        Inhale,  // over the hero: leaves gathering at the hands, which are at `target`
        Halo,    // around the figure of the breakthrough scene
        Lamp,    // that figure's flame, standing on `target`, and the underline of a new rank
    };

    using MeshNode::MeshNode;

    // `position` runs from 0 to 1, which is finished or at rest.
    void Sample(float position);

    Art art = Art::Breath;
    Vec2 target;       // in the node's own space
    float charge = 0;  // 0..1
    bool advanced = false;
    bool milestone = false;
    int path = 0;
    float time = 1;

protected:
    void Fill(Mesh& mesh) override;
};

}  // namespace jichuan
