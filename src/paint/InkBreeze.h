#pragma once

#include "engine/Mesh.h"

namespace jichuan {

// The life of the title cover, or the short flourish of a cultivation path, on a node that covers the canvas.
// Call `Refill` after changing a field.
class InkBreeze : public MeshNode {
public:
    static constexpr int kCover = -1;

    explicit InkBreeze(const Placement& placement);

    bool sound = false;  // the cover's speaker shows waves, or else a slash
    bool still = false;  // reduced motion
    int mode = 0;        // kCover, or a path
    float time = 0;      // setting it to 0 replays a flourish
    float extent = 1;    // the scale of the title painting, whose lamp the glow follows
    float lift = 0;      // raises the speaker and lowers the ripples, on tall screens

protected:
    void Fill(Mesh& mesh) override;

private:
    void Step(float seconds);
};

}  // namespace jichuan
