#pragma once

#include "paint/CraftInk.h"
#include "paint/Pen.h"

namespace jichuan::ink {

// The brushes of the craft yard. Everything is placed in the garden's frame; a bench view shrinks it to fit.
class CraftPen : public Pen {
public:
    CraftPen(Mesh& mesh, const CraftInk::State& yard);

protected:
    using Beat = CraftInk::Beat;

    static constexpr Color Earth = Color::FromBytes(123, 83, 52, 209);
    static constexpr Color Soil = Color::FromBytes(167, 119, 77, 195);
    static constexpr Color Sprig = Color::FromBytes(43, 82, 60, 236);
    static constexpr Color Sage = Color::FromBytes(128, 145, 85, 240);
    static constexpr Color Moss = Color::FromBytes(79, 113, 73, 232);
    static constexpr Color Rust = Color::FromBytes(177, 57, 29, 255);
    static constexpr Color Copper = Color::FromBytes(124, 83, 48, 255);
    static constexpr Color Bronze = Color::FromBytes(82, 71, 57, 246);
    static constexpr Color Sun = Color::FromBytes(255, 188, 79, 245);
    static constexpr Color Foam = Color::FromBytes(255, 246, 207, 250);
    static constexpr Color Lake = Color::FromBytes(84, 147, 140, 246);

    void Oval(Vec2 centre, float rx, float ry, Color color, Rim rim = Rim::Hard);
    void Disc(Vec2 centre, float radius, Color color, Rim rim = Rim::Hard) { Oval(centre, radius, radius, color, rim); }
    // A tapered stroke, shaded from one edge to the other. `radius` is half its greatest width.
    void Brush(const Curve& curve, float radius, Color left, Color right, int segments = 7);
    void Berry(Vec2 centre, float radius, Color color);

    // How far the beat has come through the `seconds` that follow `begin`.
    float During(float begin, float seconds) const { return Clamp01((yard.age - begin) / seconds); }

    const CraftInk::State& yard;
};

void PaintHerbBed(const CraftPen& pen);
void PaintStove(const CraftPen& pen);
void PaintGrindstone(const CraftPen& pen);
void PaintBenchGlow(const CraftPen& pen);

}  // namespace jichuan::ink
