/*
 * Paints small scenes on a canvas and probes single pixels, to check that a scene keeps to its
 * cell and that a light still lands in place under a mirrored transform.
 */
#include <gtest/gtest.h>

#include "scenery/Motifs.h"

namespace jichuan::art {
namespace {

uint32_t PixelAt(const Canvas& canvas, int x, int y) {
    return canvas.Pixels()[y * canvas.Width() + x];
}

TEST(Scene, FillsItsCellAndLeavesTheNextAlone) {
    Canvas canvas(200, 80);
    PaintScene(canvas, canvas.Bounds().Cell(2, 1, 0), 300, Season::Winter, [](Scene& s) {
        Mountain(s, {300, 200}, 300, 180);
        House(s, {290, 220}, 120, {.lanterns = true});
        s.Nightfall();
    });
    for (int y = 0; y < canvas.Height(); ++y) {
        // Cell 0 of two columns on a canvas 200 wide covers x 0 to 99.
        for (int x = 0; x < canvas.Width(); ++x) ASSERT_EQ(PixelAt(canvas, x, y) >> 24, x < 100 ? 255u : 0u);
    }
}

TEST(Scene, StaysWarmAtNightAroundAMirroredLight) {
    Canvas canvas(200, 40);
    PaintScene(canvas, canvas.Bounds(), 400, Season::Spring, [](Scene& s) {
        {
            const Scene::Local mirrored(s, {200, 40}, -2);
            s.Light({80, 0}, 15);
        }
        s.Nightfall();
    });
    // Mirrored, x is 200 - 2 * 80 = 40, which half scale puts at 20. Unmirrored it would be 360,
    // at 180.
    EXPECT_GT(Hex(PixelAt(canvas, 20, 20)).r, 0.9f);
    EXPECT_LT(Hex(PixelAt(canvas, 180, 20)).r, 0.7f);
}

}  // namespace
}  // namespace jichuan::art
