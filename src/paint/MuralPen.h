#pragma once

#include <algorithm>

#include "paint/Pen.h"

namespace jichuan::ink {

// The mural's small flat brushes.
class MuralPen : public Pen {
public:
    static constexpr Color Ink = Color::FromBytes(43, 56, 48, 238);
    static constexpr Color Red = Color::FromBytes(179, 53, 27, 245);
    static constexpr Color Leaf = Color::FromBytes(58, 107, 74, 246);
    static constexpr Color Amber = Color::FromBytes(255, 186, 82, 248);
    static constexpr Color Glow = Color::FromBytes(255, 249, 189, 250);
    static constexpr Color Snow = Color::FromBytes(248, 253, 255, 250);
    static constexpr Color Petal = Color::FromBytes(246, 159, 160, 225);

    MuralPen(Mesh& mesh, float scale, float time) : Pen(mesh, {}, scale), time(time) {}

    void Spot(Vec2 centre, float rx, float ry, Color color) { ClosedFan(centre, {rx, ry}, 12, color); }

    // A band of the whole `width`, its corners laid from the start's one side round to the end's same side.
    void Stroke(Vec2 from, Vec2 to, float width, Color color) {
        const Vec2 side = Vec2{to.y - from.y, from.x - to.x} * (width / 2 / std::max((to - from).Length(), 0.001f));
        Quad(from + side, from - side, to - side, to + side, color);
    }

    // A dot in a faint halo.
    void Spark(Vec2 centre, float radius, Color color) {
        Spot(centre, 2.8f * radius, 2.8f * radius, Fade(color, 0.18f));
        Spot(centre, radius, radius, color);
    }

protected:
    float time;
};

// `subject` is topic + 3 * season. Any but the twelve paints nothing.
void PaintEmblem(const MuralPen& pen, int subject);

}  // namespace jichuan::ink
