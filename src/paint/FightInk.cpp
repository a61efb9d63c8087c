/*
 * Turns the fields of a FightInk node into a mesh, with one branch of Fill for each kind of
 * picture. The fight page and the exchange go to their own painters, while the two result pictures
 * come from Verdict, a pen that lives for a single call.
 */
#include "paint/FightInk.h"

#include "paint/FightPen.h"

namespace jichuan {
namespace {

using namespace ink;

// What the result pages show.
class Verdict : FightPen {
public:
    using FightPen::FightPen;

    // A circle drawn in one breath and left a little open.
    void Seal() {
        const float drawn = Ease(Clamp01(fight.progress / 0.77f));
        // A full turn is about 6.28, so the finished circle keeps a gap of about 0.3 radians. It
        // is complete at progress 0.77.
        const float sweep = 5.98f * drawn;
        const Color color = fight.won ? fight.timber : fight.ink;
        Ring(kCentre, 189, -1.27f, sweep, 43, Fade(color, 0.24f));
        Ring(kCentre, 201, -1.47f, sweep, 16, Fade(color, 0.65f));
        Ring(kCentre, 209, -1.26f, sweep, 4, Fade(fight.won ? Amber : fight.ink, 0.73f));
        for (int i = 1; i <= 35; ++i) Fleck(i, drawn, fight.won && i % 4 != 0 ? Amber : color);
    }

    void Stars() {
        for (int i = 0; i < 3; ++i) {
            const Vec2 centre{498 + 60.0f * i, 753};
            const bool lit = i < fight.lights;
            if (lit) Spot(centre, 34, Fade(Amber, 0.6f), Rim::Soft);
            // The smaller star covers the middle of the larger one, which leaves an outline.
            Star(centre, 27, lit ? fight.timber : Fade(fight.ink, 0.44f));
            Star(centre, 21, lit ? Amber : Paper);
        }
    }

private:
    static constexpr Vec2 kCentre{360, 465};

    void Fleck(int i, float drawn, Color color) {
        const Vec2 out = Unit(2.4f * i);
        const Vec2 point = kCentre + out * (drawn * (175 + 66 * Hash(i)));
        // Flecks fly out to between 175 and 241 from the centre; those more than 199 above or
        // below it are left out.
        if (std::abs(point.y - kCentre.y) > 199) return;
        const Color faded = Fade(color, drawn * (0.27f + 0.52f * Hash(i + 20)));
        Spot(point, 1 + 3 * Hash(i + 8), faded);
        if (!fight.won) return;
        // The drift uses the raw progress, so the streaks of a win go on moving after the circle
        // is closed.
        const Vec2 drift = Vec2{24, 55} * fight.progress;
        Brush(Curve{drift * 0.4f, out * 14 + drift * 0.43f, out * 24 + drift * 0.6f} + point, 6, faded);
    }
};

}  // namespace

void FightInk::Fill(Mesh& mesh) {
    switch (kind) {
    case Kind::Page: return PaintBoard(mesh, *this);
    case Kind::Move: return PaintExchange(mesh, *this);
    case Kind::Finish: return Verdict(mesh, *this).Seal();
    case Kind::Stars: return Verdict(mesh, *this).Stars();
    }
}

}  // namespace jichuan
