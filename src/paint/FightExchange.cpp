/*
 * Paints one exchange of blows at the moment given by `progress`. Paint draws the player's move,
 * then the hit if there is one, then the opponent's answer, so later events lie on top. The timing
 * is not in that order of calls but in the windows given to During, which turns the shared
 * progress into a local 0 to 1 for each effect. The windows overlap on purpose-made points: an
 * impact opens about when the ribbon that causes it reaches its end.
 */
#include <algorithm>

#include "paint/FightPen.h"

namespace jichuan::ink {
namespace {

constexpr Vec2 kHero = FightInk::HeroPos;
constexpr Vec2 kFoe = FightInk::FoePos;

// These values are compared with the plain ints in FightInk, so their order has to match the
// numbering there.
enum Move { kStrike, kBurst, kStance, kRecover };
enum Burst { kBlossom, kVolley, kRain };
enum Stance { kUmbrella, kEchoWall };

// One battle step: the player's move, its hit, and then the opponent's answer.
class Exchange : FightPen {
public:
    using FightPen::FightPen;

    void Paint() {
        switch (fight.move) {
        case kStrike: Chime(); break;
        case kBurst: Spell(); break;
        case kStance: Shelter(); break;
        case kRecover: Spring(); break;
        }
        if (fight.hit) Hit();
        Answer();
    }

private:
    // How far the step has come through the `length` that follows `begin`.
    float During(float begin, float length) const { return Clamp01((fight.progress - begin) / length); }

    void Hit() {
        // The strike ribbon runs over 0 to 0.45 and its head arrives at 0.72 of that, about 0.32,
        // just after this window opens at 0.31. Changing one of them means changing the other.
        const float t = During(0.31f, 0.3f);
        const Color color = fight.critical || fight.move == kBurst ? fight.seal : fight.timber;
        // A critical hit decides the size before the burst does, so a critical burst gets 1.16 and
        // not 1.
        const float size = fight.critical ? 1.16f : fight.move == kBurst ? 1 : 0.77f;
        Ring(kFoe, Ease(t) * 103 * size, t - 3, 5.82f, 14, Fade(color, 1 - t));
        Scatter(kFoe, t, size, fight.critical ? 22 : 14, color);
    }

    void Answer() {
        const bool heavy = fight.heavy;
        const bool sheltered = fight.move == kStance;
        // A stance stops the blow 110 in front of the hero, and the splash below takes the same
        // target.
        const Vec2 target = sheltered ? Vec2{307, 475} : kHero;
        const Color color = heavy ? fight.seal : fight.ink;
        const float flight = During(0.44f, 0.34f);
        Ribbon({kFoe, {342, heavy ? 302.0f : 425.0f}, target}, flight, heavy ? 25 : 13, color);
        if (heavy) {
            Ribbon({kFoe + Vec2{0, 37}, {376, 388}, target}, flight, 10, fight.ink);
            Ribbon({kFoe + Vec2{0, -33}, {363, 302}, target}, flight, 8, fight.ink);
        }

        // The answering ribbon's head arrives at 0.44 + 0.72 * 0.34, about 0.685, so the impact
        // begins while the tail is still in flight.
        const float impact = During(0.68f, 0.32f);
        const Color splash = sheltered ? Amber : color;
        Ring(target, Ease(impact) * (heavy ? 115 : 76), impact - 0.9f, -5.42f, 12, Fade(splash, 1 - impact));
        Scatter(target, impact, heavy ? 1 : 0.78f, heavy ? 21 : 12, splash);
    }

    // The plain strike is a ring of the bell.
    void Chime() {
        Ribbon({kHero, {326, 337}, kFoe}, During(0, 0.45f), 16, Amber);
        for (int i = 0; i < 3; ++i) {
            const float t = During(0.045f * i, 0.31f);
            // The arcs open towards the opponent, from -1.25 to 1.1 radians. They cover 72% of the
            // way while their radius grows from 10 to 79.
            Ring(kHero + (kFoe - kHero) * (0.72f * t), 10 + 69 * t, -1.25f, 2.35f, 8 - i, Fade(fight.timber, 1 - t));
        }
    }

    void Spell() {
        const float t = During(0, 0.45f);
        switch (fight.burst) {
        case kVolley: return Volley(t);
        case kRain: return Rain(t);
        default: return Blossom(t);
        }
    }

    void Volley(float t) {
        for (const float lane : {-1.0f, 0.0f, 1.0f}) {
            const Vec2 shift{0, 24 * lane};
            const bool middle = lane == 0;
            Ribbon({kHero + shift, {390, 475 + 38 * lane}, kFoe + shift}, t, middle ? 21 : 8,
                   middle ? fight.ink : Pine);
        }
    }

    void Rain(float t) {
        for (int i = 0; i < 7; ++i) {
            // One hash sets both the delay and the landing place, so the ribbons that start later
            // come down further right. The last possible window ends at 0.11 + 0.4 = 0.51.
            const float late = Hash(i + 1);
            const Vec2 start{396 + 211 * Hash(i + 10), 312 + 56 * Hash(i + 11)};
            const Vec2 end = kFoe + Vec2{159 * (late - 0.5f), 82 * Hash(i + 16)};
            Ribbon({start, start + Vec2{-58, 86}, end}, During(0.11f * late, 0.4f), 10, fight.seal);
        }
        Ring(kHero, 51 + 67 * t, -3.1f, 5.82f, 8, Fade(Pine, 1 - t));
    }

    void Blossom(float t) {
        constexpr Curve kStem{kHero, {319, 289}, kFoe};
        Ribbon(kStem, t, 30, fight.seal);
        Ribbon({kHero, {371, 562}, kFoe}, t, 12, Amber);

        // Dividing by 0.72 matches the speed of the head in Ribbon, which keeps the flower on the
        // tip of the stem's stroke.
        const Vec2 heart = kStem.At(Clamp01(t / 0.72f));
        const float fade = 1 - Clamp01((t - 0.55f) / 0.45f);
        Spot(heart, 65, Fade(Amber, fade), Rim::Soft);
        Spot(heart, 14, Fade(Paper, fade));
        for (int i = 0; i < 6; ++i) {
            const Vec2 out = Unit(4 * t + 1.0472f * i);
            Brush(Curve{out * 8, out * 38, out * 36 - Across(out) * 19} + heart, 10, Fade(Amber, fade));
        }
    }

    void Shelter() {
        const float open = Ease(During(0, 0.26f));
        const float fade = 1 - During(0.77f, 0.23f);
        if (fight.stance == kUmbrella) {
            Umbrella(open, fade);
        } else {
            Wall(open, fade);
        }
        Ring(kHero, 127 * open, -2.3f, 3.88f, 7, Fade(Amber, 0.86f * fade));
        // The charge shows from 0.62 and is full at 0.69. Multiplying by `fade` lets it go out
        // together with the shelter.
        if (fight.charged) Ring(kHero, 136 * open, -1.4f, 3, 12, Fade(fight.seal, During(0.62f, 0.07f) * fade));
    }

    void Umbrella(float open, float fade) {
        constexpr Vec2 kHub = kHero + Vec2{47, -35};
        const Color wood = Fade(fight.timber, fade);
        Ring(kHub, 82 * open, -2.9f, 3.19f, 15, Fade(fight.seal, fade));
        Brush({kHero + Vec2{-13, 49}, kHub, kHub + Vec2{17, -80} * open}, 8, wood);
        for (int rib = 0; rib < 7; ++rib) {
            // Seven ribs 0.53 apart run from -2.9 to 0.28, which fits the canopy arc that ends at
            // 0.29. Both use 82 * open, so they unfold together.
            const Vec2 tip = kHub + Unit(-2.9f + 0.53f * rib) * (82 * open);
            Brush({kHub, tip + Vec2{10, -18}, tip}, 3, wood);
        }
    }

    void Wall(float open, float fade) {
        const bool echoes = fight.stance == kEchoWall;
        for (const float radius : {85.0f, 105.0f, 125.0f}) {
            Ring(kHero, open * radius, -1.67f, 3.4f, 7, Fade(echoes ? fight.ink : Pine, fade));
        }
        // The echo sends a heavy blow back to the opponent, and starts at 0.62, shortly before the
        // blow's own impact at 0.68.
        if (echoes && fight.heavy) Ribbon({{299, 482}, {420, 392}, kFoe}, During(0.62f, 0.37f), 11, fight.timber);
    }

    void Spring() {
        const float t = std::max(fight.progress / 0.77f, 0.0f);
        if (t >= 1) return;
        Ring(kHero, Ease(t) * 108 + 20, 4 * t, 5.9f, 12, Fade(Pine, 1 - t * t));
        for (int i = 1; i <= 12; ++i) {
            // Delays reach at most 0.3, and the leaves finish together at t 1, where the method
            // stops drawing.
            const float rise = Stage(t, 0.3f * Hash(i), 1);
            const Vec2 turn = Unit(2.4f * i + 4 * rise);
            // The leaf circles on a flattened orbit, 111 wide and 29 high, whose centre climbs
            // from 101 below the hero to 110 above.
            const Vec2 leaf = kHero + Vec2{111 * turn.x, 101 - 211 * rise + 29 * turn.y};
            Brush(Curve{{}, {-21, -20}, {22 * turn.y, -27}} + leaf, 11, Fade(i % 3 == 0 ? Amber : Pine, Hump(rise)));
        }
    }
};

}  // namespace

void PaintExchange(Mesh& mesh, const FightInk& fight) {
    Exchange(mesh, fight).Paint();
}

}  // namespace jichuan::ink
