/*
 * Builds the mesh for four animated drawings of cultivation, each from a few fields of the node.
 * Sample stores the moment and asks for a refill; Fill then picks a drawing by `art` and runs
 * Paint on a temporary pen. The pens share the glow, leaf and arc strokes of CultivationPen and
 * work out positions from `time` and `charge` alone, keeping nothing between calls, so moments can
 * be sampled in any order. What a drawing shows at time 1 is its resting picture.
 */
#include "paint/CultivationInk.h"

#include "base/Table.h"
#include "paint/Pen.h"

namespace jichuan {
namespace {

using namespace ink;

constexpr Color Gold = Color::FromBytes(0xFF, 0xC0, 0x52);
constexpr Color Silk = Color::FromBytes(0xFF, 0xF6, 0xC6);
constexpr Color Cinder = Color::FromBytes(0xDD, 0x59, 0x26);
constexpr Color Pine = Color::FromBytes(0x3F, 0x69, 0x4F);

// Each path's colour, and how its particles move in the halo.
struct School {
    enum class Motion { Orbit, Fountain, Embers };

    Color color;
    Motion motion;
    float spin;
    bool glows;
};

constexpr School kSchools[] = {
    {Color::FromBytes(0xA6, 0xE2, 0xCC), School::Motion::Orbit, 2.6f, false},
    {Color::FromBytes(0xE7, 0xAE, 0x6A), School::Motion::Fountain, 1.2f, false},
    {Color::FromBytes(0xFF, 0x85, 0x3C), School::Motion::Embers, 1.2f, true},
    {Color::FromBytes(0x72, 0xD8, 0xF1), School::Motion::Fountain, 1.2f, true},
    {Color::FromBytes(0xB7, 0xDF, 0x67), School::Motion::Orbit, 1.2f, false},
};

// Every width here is half a stroke's thickness.
class CultivationPen : protected Pen {
public:
    // Inside the pens `art` is the whole node, not its Art field. It is held by reference, so a
    // pen must not outlive the node it draws.
    CultivationPen(Mesh& mesh, const CultivationInk& art)
        : Pen(mesh), art(art), school(At(kSchools, art.path, kSchools[0])), size(art.Size()), time(art.time) {}

protected:
    void Glow(Vec2 centre, float radius, Color color) {
        // Glows that are tiny or fully transparent are dropped here, so callers can pass radii and
        // alphas that run down to 0.
        if (radius >= 0.1f && color.a > 0) Fan(centre, {radius, radius}, radius > 20 ? 24 : 10, color, Rim::Soft);
    }

    // The two tips have no width. The middle pair is shifted back by 0.21 on one side and forward
    // by 0.2 on the other, which makes the leaf lopsided. Its length is twice `radius`.
    void Leaf(Vec2 centre, float angle, float radius, Color color) {
        const Vec2 along = Unit(angle) * radius;
        const Vec2 across = Across(along) * 0.41f;
        Rung(centre - along, {}, color, true);
        Pair(centre - along * 0.21f + across, color, centre + along * 0.2f - across, color, false);
        Rung(centre + along, {}, color, false);
    }

    void Arc(Vec2 centre, Vec2 radii, float start, float span, float width, Color color) {
        for (int i = 0; i <= 32; ++i) {
            const float along = Share(i, 32);
            const float angle = start + along * span;
            // The sine makes the thickness waver between 0.76 and 1 of the tapered width, like a
            // hand-drawn line.
            const float half = width * Bell(along) * (0.88f + 0.12f * std::sin(23 * along));
            // The normal of an ellipse at this angle points along (ry cos, rx sin), hence the
            // swapped radii. The direction from the centre would slant the stroke wherever the two
            // radii differ.
            const Vec2 outwards = Normalized(OnEllipse({radii.y, radii.x}, angle));
            Rung(centre + OnEllipse(radii, angle), outwards * half, color, i == 0);
        }
    }

    const CultivationInk& art;
    const School school;
    const Vec2 size;
    const float time;
};

class Breath : CultivationPen {
public:
    using CultivationPen::CultivationPen;

    void Paint() {
        if (art.charge > 0) Charge();
        if (time < 1) Flight();
    }

private:
    void Charge() {
        const Vec2 from{0.1f * size.x, size.y - 5};
        // The line spans the middle 80% of the width: charge 0.5 puts the head at 0.1 + 0.4 = 0.5
        // of it, and a full charge at 0.9.
        const Vec2 head{size.x * (0.1f + 0.8f * art.charge), from.y};
        for (int i = 0; i <= 16; ++i) {
            const float along = Share(i, 16);
            Rung(from + (head - from) * along, {0, 1 + 1.45f * Bell(along)}, Fade(Gold, 0.92f), i == 0);
        }
        Glow(head, 12, Gold);
        Leaf(head, 0, 6, Silk);

        const float full = Smooth(art.charge);
        for (const float side : {-1.0f, 1.0f}) {
            // With `full` at 0 the two leaves sit at 0.03 and 0.97 of the width, halfway down. At
            // 1 they have closed in to 0.42 and 0.58, near the top edge.
            const Vec2 leaf{size.x * (0.5f + side * (0.47f - 0.39f * full)),
                            size.y * (0.5f + 0.44f * std::sin(-1.7f * full))};
            Glow(leaf, 16, Fade(Gold, 0.67f));
            Leaf(leaf, 0.7f * side, 7, Silk);
        }
    }

    void Flight() {
        const Vec2 start{size.x / 2, 5};
        const Vec2 way = art.target - start;
        // Gives the position for a chosen moment, not just the present one, so the trail can
        // replay the path that the leaf has flown. The path is complete at moment 0.78, before the
        // drawing ends.
        const auto placeAt = [&](float moment) {
            const float flown = Smooth(moment / 0.78f);
            return start + way * flown + Vec2{10, -17} * Bell(flown);
        };
        const float arrival = Stage(time, 0.62f, 1);
        const Vec2 across = Across(Normalized(way));
        for (int i = 0; i <= 16; ++i) {
            const float along = Share(i, 16);
            // At time 0.5 the trail covers the moments from 0.3 to 0.5. The factor 2 * along + 1
            // puts its weight towards the leaf.
            Rung(placeAt(time - 0.2f * (1 - along)), across * ((2 * along + 1) * Bell(along)),
                 Fade(Pine, 0.78f * (1 - arrival)), i == 0);
        }
        Glow(placeAt(time), 22, Fade(Gold, 1 - arrival));
        Leaf(placeAt(time), -0.82f, 8, Fade(Silk, 1 - arrival));
        if (arrival <= 0) return;
        Glow(art.target, 28, Fade(Gold, Bell(arrival)));
        Arc(art.target, {9 + 24 * arrival, 5 + 10 * arrival}, 0.19f, 5.72f, 1.8f, Fade(Pine, Bell(arrival)));
    }
};

class Inhale : CultivationPen {
public:
    using CultivationPen::CultivationPen;

    void Paint() {
        const float pulse = Bell(time);
        const float full = Smooth(art.charge);
        const Vec2 feet{size.x / 2, 0.86f * size.y};
        if (full > 0) Gather(feet, full);
        if (time < 1) {
            Arc(feet, {size.x * (0.33f + 0.14f * time), 0.086f * size.y}, -4 * time, 5.67f, 2.4f, Fade(Gold, pulse));
        }
        // The pulse and the charge add up, so a charge that is kept leaves the hands glowing after
        // the pulse is over.
        Glow(art.target, 23 + 16 * full + 18 * pulse, Fade(Gold, 0.8f * pulse + 0.68f * full));
        Glow(art.target, 13, Fade(Silk, pulse + 0.63f * full));
    }

private:
    void Gather(Vec2 feet, float full) {
        Arc(feet, {size.x * (0.47f - 0.11f * full), 0.075f * size.y}, 3 * full, 4.8f, 2, Fade(school.color, 0.92f));
        for (int i = 0; i < 7; ++i) {
            // The leaves set off one after another but arrive together: leaf 6 waits until `full`
            // passes 0.276, and the seven windows end at 1.
            const float flown = Smooth(Stage(full, 0.046f * i, 1));
            const Vec2 start = feet + Vec2{0.145f * size.x * (i - 3), 0};
            const Vec2 leaf = start + (art.target - start) * flown - Vec2{0, Bell(flown) * (30 + 6 * (i % 3))};
            Leaf(leaf, i + 3.6f * flown, 6, Fade(i % 2 == 0 ? Gold : school.color, Bell(flown)));
        }
    }
};

class Halo : CultivationPen {
public:
    using CultivationPen::CultivationPen;

    void Paint() {
        const float pulse = Bell(time);
        const float turn = Stage(time, 0.24f, 0.64f);
        const float settled = Smooth(turn);
        // Without the pulse, an advance widens the ring from 65 to 79, while otherwise it shrinks
        // from 68 to 56.
        const float radius = art.advanced ? 65 + 14 * settled + 5 * pulse : 68 - 12 * settled;
        Glow(kCentre, 94, Fade(school.color, art.advanced ? 0.36f + 0.47f * pulse : 0.18f + 0.35f * pulse));
        Arc(kCentre, {radius, radius}, turn - 2.7f, 5.34f, 2.7f, Fade(school.color, 0.72f));
        // `turn` is subtracted here and added in the outer arc, so the two rotate against each
        // other.
        Arc(kCentre, {radius - 6, radius - 6}, 0.2f - turn, -3.1f, 1.2f, Fade(Silk, 0.68f));
        if (art.milestone) Wreath(settled);
        // The glow, the arcs and the wreath stay as the resting picture; only the particles end
        // with the animation.
        if (time >= 1) return;
        for (int i = 0; i < (art.milestone ? 24 : 12); ++i) Particle(i);
    }

private:
    static constexpr Vec2 kCentre{114, 98};

    void Wreath(float settled) {
        Arc(kCentre, {90, 90}, 2.4f * time - 2.9f, 5.93f, 1.5f, Fade(Gold, 0.94f));
        for (int i = 0; i < 4; ++i) {
            // The wreath makes a quarter turn in total, so the four leaves end on places that
            // their neighbours held at the start.
            const float angle = kPi / 2 * (settled + i);
            Leaf(kCentre + Unit(angle) * 89, angle, 5.4f, Silk);
        }
    }

    void Particle(int i) {
        const int grade = i % 5;
        // Windows are staggered by grade: grade 0 lives from 0 to 0.78 and grade 4 from 0.16 to
        // 0.98. They must end by 1, because Paint stops drawing particles there.
        const float life = Stage(time, 0.04f * grade, 0.78f + 0.05f * grade);
        if (life <= 0 || life >= 1) return;
        const float angle = 2.4f * i + life * school.spin;
        const Vec2 place = Place(i, life, angle);
        const Color color = Fade(i % 3 == 0 ? Silk : school.color, 0.95f * Bell(life));
        if (school.glows) Glow(place, grade + 6, color);
        Leaf(place, school.motion == School::Motion::Embers ? 1.67f : angle + 0.8f, grade + 4, color);
    }

    Vec2 Place(int i, float life, float angle) const {
        // The remainder is taken on integers before 42 is added: particle 6 gives 174 % 148 = 26,
        // so x is 68. This keeps x between 42 and 189 while the ember climbs from 177 to 28.
        if (school.motion == School::Motion::Embers) return {42.0f + 29 * i % 148, 177 - 149 * life};
        // Particles fly outwards from 42 to 86 on an advance, and inwards from 84 to 35 otherwise.
        // A fountain takes just x from this orbit and finds its own height.
        const float radius = art.advanced ? 42 + 44 * Smooth(life) : 84 - 49 * Smooth(life);
        const Vec2 orbit = kCentre + Unit(angle) * radius;
        return school.motion == School::Motion::Orbit ? orbit : Vec2{orbit.x, 174 - Bell(life) * (85 + 11 * (i % 7))};
    }
};

class Lamp : CultivationPen {
public:
    using CultivationPen::CultivationPen;

    void Paint() {
        const float flare = Bell(Stage(time, 0.09f, 0.69f));
        const float steady = art.advanced ? 0.38f : 0.14f;
        Glow(art.target, 28 + 23 * flare, Fade(Gold, 0.62f * flare + steady));
        Glow(art.target, 9 + 10 * flare, Fade(Silk, 0.58f * flare + steady));
        if (time < 1) {
            // A milestone takes precedence over `advanced`, whether or not both are set.
            const float height = flare * (art.milestone ? 55 : art.advanced ? 41 : 25);
            Flame(height, Fade(Cinder, 0.93f * flare));
            Flame(0.77f * height, Fade(Gold, flare));
            Flame(0.51f * height, Fade(Silk, flare));
        }
        if (art.advanced && time > 0.26f) Underline(Smooth(Stage(time, 0.26f, 0.72f)));
    }

private:
    void Flame(float height, Color color) {
        for (int i = 0; i <= 16; ++i) {
            const float up = Share(i, 16);
            // The sideways sway is multiplied by the height reached, so the foot of the flame
            // stays fixed on the target and the tip moves furthest.
            const Vec2 middle = art.target + Vec2{0.15f * std::sin(8 * up + 14 * time), -1} * (up * height);
            Rung(middle, {(1 - up) * 0.28f * height * Bell(up), 0}, color, i == 0);
        }
    }

    void Underline(float drawn) {
        for (int i = 0; i <= 28; ++i) {
            const float along = drawn * Share(i, 28);
            // The thickness depends on the place along the full line, not on the share drawn so
            // far, so the finished part keeps its shape while the stroke grows.
            const float half = 0.25f + 2.25f * Bell(along) * (0.93f + 0.17f * std::cos(23 * along));
            Rung({251 + 240 * along, 96 - 4 * along + std::sin(7 * along)}, {0, half}, Fade(Gold, 0.95f), i == 0);
        }
        Glow({251 + 240 * drawn, 96 - 4 * drawn}, 22, Fade(Silk, Bell(drawn)));
    }
};

}  // namespace

void CultivationInk::Sample(float position) {
    // The time has to be stored before the refill, since the pens read it from the node when they
    // are built.
    time = position;
    Refill();
}

void CultivationInk::Fill(Mesh& mesh) {
    switch (art) {
    case Art::Breath: return Breath(mesh, *this).Paint();
    case Art::Inhale: return Inhale(mesh, *this).Paint();
    case Art::Halo: return Halo(mesh, *this).Paint();
    default: return Lamp(mesh, *this).Paint();
    }
}

}  // namespace jichuan
