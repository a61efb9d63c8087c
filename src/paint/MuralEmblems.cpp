/*
 * Paints one of twelve small pictures into a mesh that the caller is already filling. The subject
 * number picks a method from a table, and that method lays flat strokes, spots and sparks at fixed
 * design points, with the pen's time moving some of them. Shapes are painted from back to front,
 * so the order of the calls within a picture decides what covers what.
 */
#include "base/Table.h"
#include "paint/MuralPen.h"

namespace jichuan::ink {
namespace {

class Emblems : MuralPen {
public:
    // The copied pen still refers to the caller's mesh and keeps its scale and time, so the emblem
    // lands in the same drawing and moves with it.
    explicit Emblems(const MuralPen& pen) : MuralPen(pen) {}

    void Sketch(int subject) {
        // Three topics to a season, in the order of topic + 3 * season: topic 1 in autumn (season
        // 2) is 7, SugarFlower. Moving an entry changes what a stored number paints.
        static constexpr void (Emblems::*kSubjects[])() = {
            &Emblems::Kite,       &Emblems::FlowerBoat,   &Emblems::BambooShoots,  // spring
            &Emblems::Fireflies,  &Emblems::LotusLantern, &Emblems::CoolTea,       // summer
            &Emblems::Persimmons, &Emblems::SugarFlower,  &Emblems::Geese,         // autumn
            &Emblems::Snowman,    &Emblems::Brazier,      &Emblems::Footprints,    // winter
        };
        if (const auto sketch = At(kSubjects, subject)) (this->*sketch)();
    }

private:
    Vec2 Sway() const { return {491 + 3 * std::sin(1.5f * time), 50 + 3 * std::cos(1.6f * time)}; }
    // Shares its sideways drift with Sway. Time is fixed while a picture is painted, so repeated
    // calls give the same point and the parts of a boat stay together.
    Vec2 Afloat() const { return {Sway().x, 163 + std::sin(1.8f * time)}; }

    void StrokeNear(Vec2 place, Vec2 from, Vec2 to, float width, Color color) {
        Stroke(place + from, place + to, width, color);
    }

    void Kite() {
        const Vec2 kite = Sway();
        StrokeNear(kite, {0, 15}, {6, 31}, 1.5f, Ink);
        StrokeNear(kite, {6, 31}, {16, 39 + 3 * std::sin(time)}, 2, Red);
        StrokeNear(kite, {-8, -5}, {2, 6}, 15, Red);
        StrokeNear(kite, {7, -6}, {-2, 6}, 13, Amber);
        StrokeNear(kite, {0, -11}, {0, 16}, 1.5f, Ink);
        StrokeNear(kite, {-13, -2}, {13, -2}, 1.5f, Ink);
    }

    // The hull reaches 3 below its middle, just where the 2 wide Glow line at 4 begins, so the two
    // touch without overlapping.
    void Raft(Color color) {
        StrokeNear(Afloat(), {-23, 4}, {23, 4}, 2, Glow);
        StrokeNear(Afloat(), {-16, 0}, {16, 0}, 6, color);
    }

    // Belongs after Raft, because the red spots reach down over the top of the hull.
    void Blooms() {
        Spot(Afloat() + Vec2{-6, -6}, 6, 4, Red);
        Spot(Afloat() + Vec2{6, -6}, 6, 4, Red);
        Spark(Afloat() + Vec2{0, -10}, 5, Glow);
    }

    void FlowerBoat() {
        Raft(Ink);
        StrokeNear(Afloat(), {-19, -6}, {-15, 2}, 3, Ink);
        StrokeNear(Afloat(), {15, 2}, {19, -6}, 3, Ink);
        Blooms();
    }

    void BambooShoots() {
        for (const Vec2 root : {Vec2{475, 170}, Vec2{489, 166}, Vec2{503, 162}}) {
            StrokeNear(root, {0, 0}, {2, -13}, 10, Leaf);
            StrokeNear(root, {2, -12}, {5, -20}, 5, Leaf);
            StrokeNear(root, {-5, -4}, {4, -9}, 2, Amber);
            StrokeNear(root, {3, -17}, {9, -22}, 2, Leaf);
        }
    }

    void Fireflies() {
        for (int i = 0; i < 7; ++i) {
            // The unequal phase steps, 3.8 and 7.17, scatter the sparks around the swaying centre
            // instead of stringing them along one ellipse.
            Spark(Sway() + Vec2{23 * std::sin(3.8f * i + time), 18 * std::cos(7.17f * i + time)}, 2 + i % 3, Glow);
        }
    }

    void LotusLantern() {
        Raft(Leaf);
        Blooms();
    }

    void CoolTea() {
        Spot({489, 163}, 17, 9, Leaf);
        Spot({489, 159}, 17, 5, Glow);
        Spot({489, 159}, 13, 3, Amber);
        for (int i = 0; i < 3; ++i) StrokeNear({481 + 8.0f * i, 150}, {0, 0}, {3 * std::sin(i + time), -11}, 2, Snow);
    }

    void Persimmons() {
        Stroke({451, 23}, {513, 38}, 3, Ink);
        for (int i = 0; i < 3; ++i) {
            const Vec2 fruit{470 + 17.0f * i, i == 1 ? 52.0f : 44.0f};
            // The branch drops 15 over a run of 62, about 4 for each 17 between fruits, so each
            // stem starts 4 lower to stay on it.
            Stroke({fruit.x, 29 + 4.0f * i}, fruit, 2, Leaf);
            Spot(fruit, 9, 8, Red);
            Spot(fruit + Vec2{-3, -3}, 3, 2, Amber);
            Spot(fruit + Vec2{0, -7}, 5, 2, Leaf);
        }
    }

    void SugarFlower() {
        constexpr Vec2 kHeart{490, 43};
        Stroke(kHeart, {490, 85}, 3, Ink);
        // 1.257 is about a fifth of a full turn, which spaces the five petals evenly.
        for (int i = 0; i < 5; ++i) Spot(kHeart + Unit(1.257f * i) * 12, 7, 7, Amber);
        Spot(kHeart, 7, 7, Red);
    }

    void Geese() {
        for (int i = 0; i < 4; ++i) {
            const Vec2 bird{430 + 33.0f * i, 58 - 7.0f * i};
            const float wing = 6 + 3 * std::sin(3 * time + i);
            StrokeNear(bird, {-11, -wing}, {0, 0}, 2.5f, Ink);
            StrokeNear(bird, {0, 0}, {11, -wing}, 2.5f, Ink);
        }
    }

    void Snowman() {
        // The dark disc shows as an outline around the snow. The snow is 1 smaller and sits 1
        // higher, so the outline is 2 thick at the bottom and vanishes at the top.
        Spot({490, 165}, 15, 14, Ink);
        Spot({490, 164}, 14, 13, Snow);
        Spot({490, 145}, 11, 11, Ink);
        Spot({490, 145}, 10, 10, Snow);
        Spot({486, 143}, 1.6f, 1.6f, Ink);
        Spot({493, 143}, 1.6f, 1.6f, Ink);
        Stroke({490, 146}, {482, 148}, 3, Amber);
        Stroke({480, 154}, {501, 154}, 4, Red);
        Stroke({497, 155}, {502, 164}, 4, Red);
    }

    void Brazier() {
        Spot({492, 163}, 18, 9, Ink);
        Spot({492, 158}, 17, 5, Red);
        for (int i = 0; i < 4; ++i) Spark({481 + 7.0f * i, 153}, 4 + std::sin(4 * time + i), Amber);
    }

    void Footprints() {
        constexpr Color kTrodden = Color::FromBytes(63, 93, 103, 176);
        // Odd prints sit 7 lower, which splits the climbing trail into a left and a right foot:
        // the heights run 176, 179, 168, 171.
        for (int i = 0; i < 7; ++i) Spot({451 + 11.0f * i, 176 - 4.0f * i + 7 * (i % 2)}, 4, 2.7f, kTrodden);
    }
};

}  // namespace

void PaintEmblem(const MuralPen& pen, int subject) {
    Emblems(pen).Sketch(subject);
}

}  // namespace jichuan::ink
