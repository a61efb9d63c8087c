#pragma once

#include "paint/FightInk.h"
#include "paint/Pen.h"

namespace jichuan::ink {

// The brushes of the battle screens. Every width is a whole width.
class FightPen : public Pen {
public:
    FightPen(Mesh& mesh, const FightInk& fight) : Pen(mesh), fight(fight) {}

    // 0..1; the source of all the raggedness.
    static float Hash(int index);

    void Spot(Vec2 centre, float radius, Color color, Rim rim = Rim::Hard);
    // A stroke that is thin at both ends, along the part of `curve` between `from` and `to`.
    void Brush(const Curve& curve, float width, Color color, float from = 0, float to = 1);
    // An arc that swells in the middle.
    void Ring(Vec2 centre, float radius, float start, float sweep, float width, Color color);
    // A rectangle with ragged top and bottom edges. A negative width reaches to the left.
    void Wash(Rect area, Color color);
    // A stroke that shoots along `curve` with its tail following, while `progress` is between 0 and 1.
    void Ribbon(const Curve& curve, float progress, float width, Color color);
    // Streaks that fly out of a point and sag.
    void Scatter(Vec2 centre, float progress, float reach, int count, Color color);

protected:
    static constexpr Color Paper = FightInk::Paper;
    static constexpr Color Amber = FightInk::Amber;
    static constexpr Color Pine = FightInk::Pine;

    const FightInk& fight;
};

void PaintBoard(Mesh& mesh, const FightInk& fight);
void PaintExchange(Mesh& mesh, const FightInk& fight);

}  // namespace jichuan::ink
