/*
 * Draws the garden bed: the soil first, then five plants over it from left to right. A planted bed
 * gives each plant its size and ripeness from the yard's growth, the current beat then changes
 * them, and Herb draws the result. That order matters, since sowing scales the size already set
 * and picking overwrites it. Scatter is computed from row and index, so clods and stems do not
 * jump between redraws.
 */
#include "paint/CraftPen.h"

namespace jichuan::ink {
namespace {

class HerbBed : CraftPen {
public:
    explicit HerbBed(const CraftPen& pen) : CraftPen(pen) {}

    void Paint() {
        Oval({150, 235}, 146, 21, Fade(Earth, 0.8f), Rim::Soft);
        for (int row = 0; row < 3; ++row) Furrow(row);
        for (int index = 0; index < 5; ++index) Plot(index);
    }

private:
    enum class Depth { Far, Near };

    struct Plant {
        int index;
        Vec2 root;
        float delay;  // each follows the beat a little after its neighbour
        float size = 0;
        float ripeness = 0;
    };

    void Furrow(int row) {
        const float y = 211 + 12.0f * row;
        // Nearer rows are longer, from 37..244 for row 0 to 19..268 for row 2, which gives the bed
        // depth.
        Brush({{37 - 9.0f * row, y + 6}, {140, y - 11}, {244 + 12.0f * row, y + 4}}, 11, Soil, Earth, 18);
        Brush({{44 - 8.0f * row, y + 4}, {103, y - 4}, {232 + 8.0f * row, y}}, 3, Fade(Foam, 0.67f), Soil, 16);
        for (int clod = 0; clod <= 10; ++clod) {
            const float x = 48 + 19 * clod + 7 * std::sin(row + 8.0f * clod);
            Oval({x, y + 4 * std::cos(x)}, clod % 3 + 1.8f, 1.4f, clod % 2 == 1 ? Earth : Soil);
        }
    }

    void Plot(int index) {
        Plant plant{index, {55 + 46.0f * index, index % 2 == 0 ? 215.0f : 232.0f}, 0.047f * index};
        if (yard.planted) {
            plant.size = 0.3f + 0.7f * yard.growth;
            // Fruit appears above a growth of 0.72 and is ripe at 1; a growth of 0.86 gives 0.5.
            plant.ripeness = Clamp01((yard.growth - 0.72f) / 0.28f);
        }
        if (yard.beat == Beat::Sowing) Sow(plant);
        if (yard.beat == Beat::Picking) Pick(plant);
        if (yard.beat == Beat::Waiting && yard.recipe == CraftInk::kGardenSlot) Water(plant);
        if (plant.size >= 0.02f) Herb(plant);
    }

    // The seed is drawn only in flight and lands on the root 0.29 seconds after its delay. The
    // herb starts to grow at 0.28, just as the seed vanishes. The last plant, delayed by 0.188, is
    // done at 0.908, within the beat.
    void Sow(Plant& plant) {
        const float t = During(plant.delay, 0.29f);
        if (t > 0 && t < 1) Berry(plant.root + Vec2{53 * (1 - t), -58 * (1 - t * t) - 28 * Hump(t)}, 4, Copper);
        plant.size *= Smooth(During(plant.delay + 0.28f, 0.44f));
    }

    // Sets size and ripeness outright, so the herbs fly to the basket even when the yard is
    // already unplanted. At t = 0.5 a herb still has 0.75 of its size.
    void Pick(Plant& plant) const {
        constexpr Vec2 kBasket{135, 164};
        const float t = During(plant.delay, 0.31f);
        plant.root += (kBasket - plant.root) * t - Vec2{0, 36 * Hump(t)};
        plant.size = 1 - t * t;
        plant.ripeness = 1;
    }

    void Water(const Plant& plant) {
        // The step of 0.21 for each index keeps neighbouring drops from falling together.
        const float fall = Fraction(1.25f * yard.age + 0.21f * plant.index);
        Oval(plant.root + Vec2{7, -83 + 80 * fall}, 3, 6, Fade(Lake, Hump(fall)));
    }

    void Herb(const Plant& plant) {
        const float size = plant.size;
        // The lean runs from -12 for plant 0 to 12 for plant 4. Lean and height both scale with
        // size, so a herb shrinks toward its root.
        const Vec2 tip = plant.root + Vec2{6.0f * plant.index - 12, -74 - 13 * std::sin(8.0f * plant.index)} * size;
        const Vec2 fork = plant.root + (tip - plant.root) * 0.43f;
        Brush({plant.root + Vec2{0, 4}, fork + Vec2{8 * size, 0}, tip}, 2.1f * size, Sprig, Moss);
        Leaf(fork, -39 * size, 11 * size, 9 * size, Depth::Far);
        Leaf(fork, 36 * size, 17 * size, 9 * size, Depth::Near);
        Leaf(tip, -29 * size, 9 * size, 7 * size, Depth::Near);
        Leaf(tip, 35 * size, 5 * size, 7 * size, Depth::Far);
        if (plant.ripeness > 0) Fruit(plant, tip);
    }

    void Leaf(Vec2 root, float length, float lift, float width, Depth depth) {
        // A negative length points the leaf to the left, while lift raises it on either side.
        const Curve spine = Curve{{}, {0.42f * length, -1.6f * width - lift}, {length, -lift}} + root;
        Brush(spine, width, depth == Depth::Near ? Sage : Moss, depth == Depth::Near ? Moss : Sprig);
        Brush(spine, 0.75f, Fade(Foam, 0.78f), Fade(Sage, 0.45f), 5);
    }

    void Fruit(const Plant& plant, Vec2 tip) {
        const Color color = Color::Lerp(Soil, Rust, plant.ripeness);
        for (const Vec2 offset : {Vec2{-8, 5}, Vec2{0, 12}, Vec2{8, 5}}) {
            Berry(tip + offset * plant.size, plant.size * (3 + 3 * plant.ripeness), color);
        }
        if (yard.beat != Beat::Picking && yard.growth >= 1) Disc(tip + Vec2{-9, -21}, 3, Foam);
        if (yard.beat != Beat::Bloom) return;
        // The last glint ends at 0.188 + 0.82 = 1.008 seconds, before the beat does.
        const float rise = During(plant.delay, 0.82f);
        const Vec2 glint = tip + Vec2{-5, -18 - 43 * rise};
        Disc(glint, 14, Fade(Sun, Hump(rise)), Rim::Soft);
        Oval(glint, 2.5f, 3, Fade(Foam, Hump(rise)));
    }
};

}  // namespace

void PaintHerbBed(const CraftPen& pen) {
    HerbBed(pen).Paint();
}

}  // namespace jichuan::ink
