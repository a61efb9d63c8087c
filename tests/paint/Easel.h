#pragma once

#include <algorithm>

#include "engine/Mesh.h"
#include "engine/Stage.h"

namespace jichuan {

// How often this thread has asked for memory.
long AllocationCount();

// A headless engine to paint in.
class Easel : public Stage {
protected:
    template <class Painter>
    Painter& Put(Vec2 size = {720, 1280}) {
        return PutOn<Painter>(root, size);
    }

    template <class Painter>
    Painter& PutOn(Node& parent, Vec2 size) {
        if constexpr (std::is_constructible_v<Painter, Placement, Clock&>) {
            return parent.Add<Painter>("ink", {0, 0, size.x, size.y}, engine.clock);
        } else {
            return parent.Add<Painter>("ink", {0, 0, size.x, size.y});
        }
    }

    static const Mesh& Painted(MeshNode& painter) {
        painter.Refill();
        return painter.GetMesh();
    }

    // The box around the vertices of one colour, alpha included, that lie in `within`; all zero when there are none.
    static Rect BoxOf(MeshNode& painter, Color color, Rect within = {-1e9, -1e9, 2e9, 2e9}) {
        Vec2 low{1e9, 1e9}, high = -low;
        for (const Mesh::Vertex& vertex : Painted(painter).vertices) {
            if (vertex.color.ToBytes() != color.ToBytes() || !within.Contains(vertex.position)) continue;
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // How many of a second's 240 frames had something new to show.
    int RedrawsInASecond() {
        engine.Step(0);
        const int before = engine.FramesDrawn();
        for (int frame = 0; frame < 240; ++frame) engine.Step(1.0 / 240 + 1e-9);
        return engine.FramesDrawn() - before;
    }
};

}  // namespace jichuan
