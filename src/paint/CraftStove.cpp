/*
 * Draws the stove of the yard for one moment: flames and steam, the mouth, the lid, and what the
 * finished brew throws up. PaintStove copies the caller's pen into a short-lived Stove, whose
 * Paint reads the beat, the running flag and the age from `yard` without changing them. The order
 * in Paint is the layering: fire and steam lie behind the mouth, and the lid and the product come
 * over it.
 */
#include "paint/CraftPen.h"

namespace jichuan::ink {
namespace {

constexpr Vec2 kMouth{368, 151};

class Stove : CraftPen {
public:
    explicit Stove(const CraftPen& pen) : CraftPen(pen) {}

    void Paint() {
        // The first factor raises the lid and the second lowers it again. At lift 1 the lid stands
        // at (368 - 47, 151 - 56) = (321, 95), up and to the left, clear of the mouth's centre
        // where the product appears.
        const float lift = Brewed() ? During(0.02f, 0.26f) * (1 - During(0.7f, 0.34f)) : 0;
        if (const float strength = FireStrength(); strength > 0) {
            Fire(strength);
            Steam(strength);
        }
        Oval(kMouth, 46, 8, Bronze);
        Oval(kMouth, 43, 6, Color::Lerp(Copper, yard.beat == Beat::Dew ? Lake : Sun, lift));
        Lid(kMouth - Vec2{47, 56} * lift);
        if (yard.beat == Beat::Pill) Pill();
        if (yard.beat == Beat::Dew) Dew();
        if (yard.beat == Beat::Nuts) Nuts();
    }

private:
    bool Brewed() const { return yard.beat == Beat::Pill || yard.beat == Beat::Dew || yard.beat == Beat::Nuts; }

    float FireStrength() const {
        // Running is tested first, so a working stove burns at 0.68 whatever the beat says.
        if (yard.running) return 0.68f;
        if (yard.beat == Beat::Waiting && yard.recipe > CraftInk::kGardenSlot) return 0.38f;
        return Brewed() ? 1 - During(0.63f, 0.42f) : 0;
    }

    void Fire(float strength) {
        Oval({369, 230}, 89, 33, Fade(Sun, strength), Rim::Soft);
        for (int i = 0; i < 7; ++i) {
            const float x = 336 + 11.0f * i;
            // The phase step of 12 keeps the seven tongues out of time with one another. At full
            // strength the height swings between 10 and 26.
            const float height = strength * (18 + 8 * std::sin(31 * yard.age + 12 * i));
            Brush({{x, 238}, {x - 7, 231 - height / 2}, {x + 3, 231 - height}}, 6 * strength, Rust, Sun);
        }
    }

    void Steam(float strength) {
        for (int i = 0; i < 3; ++i) {
            const float rise = Fraction(yard.age + 0.3f * i);
            const Vec2 top{374 - 23.0f * i, 145 - 91 * rise};
            Brush(Curve{{}, {25, 13}, {2, 46}} + top, 10, Fade(Foam, strength * Hump(rise)), Fade(Foam, 0.05f));
        }
    }

    void Lid(Vec2 lid) {
        Oval(lid, 51, 9, Bronze);
        Oval(lid + Vec2{0, -3}, 49, 8, Copper);
        Brush(Curve{{-48, -2}, {0, -34}, {48, -2}} + lid, 7, Bronze, Soil, 18);
        Brush(Curve{{-46, -3}, {-4, -11}, {47, -3}} + lid, 1.5f, Sun, Soil, 16);
        Oval(lid + Vec2{0, -22}, 9, 6, Bronze);
        Oval(lid + Vec2{-2, -24}, 5, 2, Soil);
    }

    void Pill() {
        const float height = Hump(During(0.16f, 0.39f));
        if (height <= 0) return;
        const Vec2 pill = kMouth - Vec2{0, 57 * height};
        Oval(pill, 69, 63, Fade(Sun, height), Rim::Soft);
        for (int ray = 0; ray < 10; ++ray) {
            const Vec2 out = Unit(0.628f * ray);
            Brush(Curve{out * 18, out * 34, out * 55} + pill, 2 * height, Sun, Foam);
        }
        Berry(pill, 14 * height, Rust);
    }

    void Dew() {
        for (int i = 0; i < 3; ++i) {
            const float t = During(0.05f + 0.09f * i, 0.31f);
            if (t <= 0 || t >= 1) continue;
            // The sideways distance shrinks evenly while the fall speeds up: at t 0.5 the first
            // drop is 14.5 left of the mouth and still 72 above it, and at t 1 it is in the mouth.
            const Vec2 drop = kMouth + Vec2{(1 - t) * 29 * (i - 1), -96 * (1 - t * t)};
            Brush(Curve{{0, -23}, {1, -6}, {0, 4}} + drop, 5, Foam, Lake);
            Oval(drop, 7, 8, Lake);
            Oval(drop + Vec2{-2, -2}, 3, 4, Foam);
        }
        // The first drop's window ends at 0.05 + 0.31 = 0.36, which is where the splash begins.
        // Its ovals fade as they grow, so nothing is left of them at full size.
        const float splash = During(0.36f, 0.35f);
        Oval(kMouth, 45 * splash, 7 * splash, Fade(Foam, 1 - splash));
        Oval(kMouth, 39 * splash, 5 * splash, Fade(Lake, 1 - splash));
    }

    void Nuts() {
        for (int i = 0; i < 3; ++i) {
            const float t = During(0.05f + 0.055f * i, 0.38f);
            if (t <= 0 || t >= 1) continue;
            // The middle nut goes straight up and highest, 91 against 63, while the outer two also
            // spread sideways.
            const Vec2 nut = kMouth + Vec2{(i - 1) * (19 + 14 * Hump(t)), -(i == 1 ? 91 : 63) * Hump(t)};
            const Vec2 axis{std::sin(7 * t + i), std::cos(7 * t + i)};
            Brush(Curve{axis * -13, {3, 0}, axis * 13} + nut, 8, Copper, Soil);
            Brush(Curve{axis * -10, {4, 0}, axis * 10} + nut, 5, Sun, Foam);
        }
    }
};

}  // namespace

void PaintStove(const CraftPen& pen) {
    Stove(pen).Paint();
}

}  // namespace jichuan::ink
