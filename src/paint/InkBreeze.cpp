/*
 * Draws the moving layer of one node: either an endless title scene or a burst of particles that
 * ends by itself. Each update adds to the node's time and asks for a refill, and Fill then builds
 * a short-lived painter that reads the node's fields. Places and opacities are worked out afresh
 * from time and a particle's index, so setting time back repeats the same motion.
 */
#include "paint/InkBreeze.h"

#include "base/Table.h"
#include "paint/Pen.h"

namespace jichuan {
namespace {

using namespace ink;

// Longer than the drawing lasts: the rings end at 1.32 seconds, and the last particles start at
// 0.064 * 7 = 0.448 and live for 1.56, so they are gone at about 2.01.
constexpr float kFlourishSeconds = 2.5f;
constexpr Color Pine = Color::FromBytes(44, 62, 53);
constexpr Color Light = Color::FromBytes(255, 211, 93);

// The flourishes, in the order of the paths.
enum Figure { kSpiral, kHop, kSparks, kFountain, kBranch };

// Indexed by mode, so the order must match Figure. PathColor reads it unchecked and relies on Fill
// to have tested the mode against its length.
constexpr Color kPathColors[] = {
    Color::FromBytes(68, 112, 100),  // spiral
    Color::FromBytes(116, 86, 62),   // hop
    Color::FromBytes(214, 79, 25),   // sparks
    Color::FromBytes(55, 115, 129),  // fountain
    Color::FromBytes(91, 124, 51),   // branch
};

class BreezePen : protected Pen {
public:
    BreezePen(Mesh& mesh, const InkBreeze& breeze) : Pen(mesh), breeze(breeze), time(breeze.time) {}

protected:
    void Circle(Vec2 centre, float radius, Color color, Rim rim = Rim::Hard) {
        Fan(centre, {radius, radius}, 44, color, rim);
    }

    // Joins 42 straight pieces, whose width swells from about a quarter of `width` at the ends to
    // 1.2 times `width` in the middle.
    void Arc(Vec2 centre, Vec2 radii, float start, float span, float width, Color color) {
        Vec2 last = centre + OnEllipse(radii, start);
        for (int i = 1; i <= 42; ++i) {
            const Vec2 point = centre + OnEllipse(radii, start + span * Share(i, 42));
            Line(last, point, (0.94f * Bell(Share(i, 42)) + 0.26f) * width, color);
            last = point;
        }
    }

    void Petal(Vec2 centre, float angle, float radius, Color color) {
        const Vec2 along = Unit(angle) * radius;
        const Vec2 across = Across(along);
        Quad(centre - along, centre + across * 0.41f - along * 0.2f, centre + along,
             centre - across * 0.25f + along * 0.23f, color);
        Line(centre - along, centre - along * 1.27f + across * 0.11f, 1, color);
    }

    const InkBreeze& breeze;
    const float time;
};

class Cover : BreezePen {
public:
    using BreezePen::BreezePen;

    void Paint() {
        SoundSwitch({652, 87 - breeze.lift});
        Lamp();
        // Reduced motion keeps the switch, which shows whether sound is on, and the lamp, whose
        // flicker stands because Step no longer adds to time.
        if (breeze.still) return;
        for (int i = 0; i < 7; ++i) FallingPetal(i);
        for (int i = 0; i < 2; ++i) Ripple(i);
    }

private:
    void SoundSwitch(Vec2 centre) {
        Circle(centre, 43, Fade(Pine, 0.24f), Rim::Soft);
        Circle(centre, 35, Color::FromBytes(254, 245, 224, 249));
        Circle(centre, 32, Color::FromBytes(102, 85, 65));
        Circle(centre, 30, Color::FromBytes(253, 241, 211));
        constexpr Vec2 kSpeaker[] = {{-13, -5}, {-6, -5}, {4, -13}, {4, 12}, {-6, 5}, {-13, 5}, {-13, -5}};
        for (std::size_t i = 1; i < std::size(kSpeaker); ++i) {
            Line(centre + kSpeaker[i - 1], centre + kSpeaker[i], 2.6f, Pine);
        }
        if (!breeze.sound) return Line(centre + Vec2{-15, 17}, centre + Vec2{16, -17}, 2.5f, Pine);
        Arc(centre, {13, 10}, -0.78f, 1.56f, 2.6f, Pine);
        Arc(centre, {19, 16}, -0.91f, 1.82f, 2.6f, Pine);
    }

    void Lamp() {
        // Stays within 1.3 either way, so the opacity of the inner glow peaks at 0.74 + 0.19 * 1.3
        // = 0.987 and is not cut off.
        const float flicker = std::sin(3.3f * time) + 0.3f * std::sin(8 * time);
        const Vec2 centre = Vec2{360, 640} + Vec2{98, 152} * breeze.extent;
        Circle(centre, breeze.extent * (34 + 5 * flicker), Fade(Light, 0.49f), Rim::Soft);
        Circle(centre, breeze.extent * 9, Fade(kWhite, 0.74f + 0.19f * flicker), Rim::Soft);
    }

    void FallingPetal(int i) {
        // Petal 0 takes about 15 seconds to fall and petal 6 about 11. The jump from the bottom
        // back to the top goes unseen because Bell(fall) is near zero at both ends.
        const float fall = Fraction(0.154f * i + 0.11f + (0.067f + 0.004f * i) * time);
        const Vec2 place{88 + 43 * i + 65 * std::sin(6.3f * fall + 78 * i), 156 + 789 * fall};
        Petal(place, 0.7f * std::cos(1.6f * time + i) - 0.53f, i % 4 + 5,
              Fade({0.81f, 0.31f, 0.12f}, 0.62f * Bell(fall)));
    }

    void Ripple(int i) {
        const float spread = Fraction(0.5f * i + 0.29f * time);
        Arc({524, breeze.lift + 1160}, {32 + 128 * spread, 4 + 13 * spread}, 0.15f, 4.5f, 1.4f,
            Fade(Pine, 0.25f * Bell(spread)));
    }
};

class Flourish : BreezePen {
public:
    using BreezePen::BreezePen;

    void Paint() {
        if (breeze.mode == kSpiral) Rings({351, 480}, 194, 0.38f);
        if (breeze.mode == kFountain) Rings({351, 604}, 134, 0.14f);
        for (int i = 0; i < 31; ++i) Particle(i);
    }

private:
    Color PathColor(float opacity) const { return Fade(kPathColors[breeze.mode], opacity); }

    void Rings(Vec2 centre, float innermost, float flatness) {
        const float spread = Clamp01(time / 1.32f);
        if (spread >= 1) return;
        for (int i = 0; i < 3; ++i) {
            const float radius = 75 * spread + innermost + 30 * i;
            Arc(centre, {radius, radius * flatness}, 7 * spread + 2 * i, 3.94f, 5 - i,
                PathColor(0.7f * (1 - spread * spread)));
        }
    }

    void Particle(int i) {
        // Particles start in eight groups, 0.064 seconds apart. Below 0 a particle has not begun,
        // and from 1 on it is over.
        const float life = (time - 0.064f * (i % 8)) / 1.56f;
        if (life < 0 || life >= 1) return;
        const float angle = 2.4f * i;
        const Vec2 place = Place(i, life, angle);
        if (place.x < 16 || place.x > 704 || place.y < 167 || place.y > 648) return;
        const float strength = Bell(life);
        if (breeze.mode == kSparks || breeze.mode == kFountain) {
            const Color glow = breeze.mode == kSparks ? Light : PathColor(1);
            Circle(place, 13 * strength, Fade(glow, 0.49f * strength), Rim::Soft);
            Circle(place, 3.6f * strength, PathColor(strength));
        } else if (breeze.mode == kHop) {
            Petal(place, angle + 3 * life, i % 7 + 10, PathColor(0.83f * strength));
        } else {
            Petal(place, angle + 5 * life, i % 7 + 5, PathColor(0.83f * strength));
        }
    }

    Vec2 Place(int i, float life, float angle) const {
        const Vec2 out = Unit(angle);
        // Zero at both ends of a life and 0.25 halfway, which makes a rise and a fall. A kHop
        // particle with i % 5 == 4 climbs 652 * 0.25 = 163 above its base at 610.
        const float toss = life * (1 - life);
        switch (breeze.mode) {
        case kSpiral: return Vec2{357, 460} + Unit(angle + 1.6f * life) * (135 + 165 * life);
        case kHop: return {360 + out.x * (133 + 151 * life), 610 - toss * (300 + 88 * (i % 5))};
        // The remainder applies to the whole product: for i = 5, 79 * 5 % 391 is 4, so the columns
        // wrap round instead of running off to the right.
        case kSparks: return {160 + 79 * i % 391 + 42 * std::sin(angle + 6 * life), 650 - life * (270 + 13 * i % 205)};
        case kFountain: return {358 + out.x * (182 + 104 * life), 575 - toss * (560 + 108 * (i % 7))};
        default: return {460 + 189 * life * out.x, 280 + 350 * life + 82 * out.y};
        }
    }
};

}  // namespace

InkBreeze::InkBreeze(const Placement& placement) : MeshNode(placement) {
    update = [this](float seconds) { Step(seconds); };
}

void InkBreeze::Step(float seconds) {
    // A finished flourish is not refilled until time is set back. The test comes before the
    // addition, so the last refill runs with time past the limit and draws nothing.
    if (still || (mode >= 0 && time > kFlourishSeconds)) return;
    time += seconds;
    Refill();
}

// A still cover is painted, but a still flourish draws nothing, and neither does a mode beyond the
// colour table.
void InkBreeze::Fill(Mesh& mesh) {
    if (mode < 0) {
        Cover(mesh, *this).Paint();
    } else if (!still && HasIndex(kPathColors, mode)) {
        Flourish(mesh, *this).Paint();
    }
}

}  // namespace jichuan
