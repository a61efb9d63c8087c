/*
 * Draws the workshop's grindstone and the glow over finished work. The two functions at the end
 * each build a painter from the pen and call its Paint once, so nothing is kept between frames.
 * All movement is computed from the yard's age, so the same state gives the same picture.
 */
#include "paint/CraftPen.h"

namespace jichuan::ink {
namespace {

class Grindstone : CraftPen {
public:
    // Copying the pen gives access to its protected brushes, and yard is a reference, so the copy
    // reads the same state.
    explicit Grindstone(const CraftPen& pen) : CraftPen(pen) {}

    void Paint() {
        const bool turning = yard.running && !yard.still;
        // At 2.1 radians a second one turn takes about three seconds; wheel and crank share the
        // angle to stay together.
        const float angle = turning ? 2.1f * yard.age : 0;
        Oval({369, 237}, 78, 9, Fade(Bronze, 0.88f));
        Brush({{300, 236}, {367, 209}, {430, 236}}, 14, Soil, Bronze);
        Wheel(angle);
        Crank(angle);
        if (turning) Grains();
    }

private:
    static constexpr Vec2 kHub{367, 167};

    void Wheel(float angle) {
        Disc(kHub, 58, Bronze);
        Disc(kHub, 54, Sage);
        Disc(kHub, 51, Color::FromBytes(111, 128, 111));
        for (int spoke = 0; spoke < 12; ++spoke) {
            const Vec2 out = Unit(angle + spoke * kPi / 6);
            Brush(Curve{out * 14, out * 35 + Across(out) * 6, out * 49} + kHub, 2.6f, Bronze, Fade(Foam, 0.57f));
        }
        Disc(kHub, 13, Copper);
        Disc(kHub, 8, Soil);
    }

    void Crank(float angle) {
        const Vec2 arm = Unit(angle) * 34;
        Brush(Curve{{}, arm / 2, arm} + kHub, 7, Copper, Soil);
        Disc(kHub + arm, 8, Bronze);
        Disc(kHub + arm, 6, Sun);
        Brush({{299, 235}, {332, 116}, {369, 166}}, 8, Soil, Copper);
    }

    void Grains() {
        for (int i = 0; i < 6; ++i) {
            // Share spaces the six grains over one cycle and Fraction restarts them. Squaring the
            // fall makes it speed up: grain 0 has dropped 10.75 halfway and 43 at the end.
            const float fall = Fraction(Share(i, 6) + 1.6f * yard.age);
            Oval({313 - 27 * fall, 152 + (43 + 8 * i) * fall * fall}, 2, 3, Fade(Sun, Hump(fall)));
        }
    }
};

// Finished work glints while it waits and bursts into sparks when it is collected.
class BenchGlow : CraftPen {
public:
    explicit BenchGlow(const CraftPen& pen) : CraftPen(pen) {}

    void Paint() {
        // Tested first, because ready may still be set while the sparks fly.
        if (yard.beat == Beat::Collect) {
            Sparks();
        } else if (yard.ready) {
            Glint();
        }
    }

private:
    void Glint() {
        constexpr Vec2 kGlint{413, 106};
        Disc(kGlint, 22, Fade(Sun, 0.77f), Rim::Soft);
        Brush(Curve{{0, -14}, {}, {0, 14}} + kGlint, 2.8f, Sun, Foam);
        Brush(Curve{{-11, 0}, {}, {11, 0}} + kGlint, 2, Sun, Foam);
    }

    void Sparks() {
        for (int i = 0; i < 14; ++i) {
            // Spark 13 flies from 0.26 to 1.02 seconds, inside the 1.1 that the beat lasts.
            const float t = During(0.02f * i, 0.76f);
            const Vec2 thrown{62 * std::cos(9.0f * i), -86 - 43 * std::sin(7.0f * i)};
            Oval(Vec2{368, 189} + thrown * t, 4, 5, Fade(i % 2 == 0 ? Sun : Foam, Hump(t)));
        }
    }
};

}  // namespace

void PaintGrindstone(const CraftPen& pen) {
    Grindstone(pen).Paint();
}

void PaintBenchGlow(const CraftPen& pen) {
    BenchGlow(pen).Paint();
}

}  // namespace jichuan::ink
