/*
 * Checks the drawing code from the path text up to finished pixels. Paths and transforms are
 * compared by their bounds, the canvas by the area it reports as painted, and prints and drawings
 * by their pixels.
 */
#include <gtest/gtest.h>

#include "brush/Drawing.h"
#include "brush/Print.h"

namespace jichuan::art {
namespace {

void ExpectRect(Rect actual, Rect wanted) {
    EXPECT_NEAR(actual.x, wanted.x, 0.01);
    EXPECT_NEAR(actual.y, wanted.y, 0.01);
    EXPECT_NEAR(actual.width, wanted.width, 0.01);
    EXPECT_NEAR(actual.height, wanted.height, 0.01);
}

TEST(SvgSyntax, ReadsPathsAsEditorsWriteThem) {
    // In the third row the t mirrors the control point (10, 20) to (30, -20), so the curve rises
    // to 10 and then dips to -10, a height of 20.
    const std::pair<const char*, Rect> cases[] = {
        {"m10,10 20,0 0,5z m-5-5h1", {5, 5, 25, 10}},  // implied lines; a move after a close starts from the start
        {"M.5.5H4v-2.5", {0.5f, -2, 3.5f, 2.5f}},
        {"M0 0q10 20 20 0t20 0", {0, -10, 40, 20}},
        {"M0 0C0 40 10 40 10 0s10-40 10 0", {0, -30, 20, 60}},
    };
    for (const auto& [data, bounds] : cases) {
        SCOPED_TRACE(data);
        ExpectRect(Path::Parse(data).Bounds(), bounds);
    }
    for (const char* broken : {"L1 1", "M1", "M0 0A1 1 0 0 0 2 2", "M0 0Z4 4"}) {
        EXPECT_THROW(Path::Parse(broken), std::runtime_error) << broken;
    }
}

TEST(SvgSyntax, TheLastTransformOfAListActsFirst) {
    // The scale makes the box 10 by 10, the turn about (0, 10) moves it to y 10 to 20, and the
    // shift adds 100 to x. In the opposite order the bounds would differ.
    const Transform transform = Transform::Parse("translate(100) rotate(90 0 10) scale(2, 1)");
    ExpectRect(Path::Box({0, 0, 5, 10}).Transformed(transform).Bounds(), {100, 10, 10, 10});
}

TEST(Canvas, NothingLeavesACellAndTheScopeLiftsIt) {
    Canvas canvas(100, 100);
    {
        const Canvas::Scope scope(canvas);
        canvas.Enter({20, 30, 40, 10});
        // All three shapes reach beyond the cell, and their coordinates count from its corner. The
        // painted area must still be exactly the cell.
        canvas.Wash(Path::Box({-50, -50, 200, 200}), {});
        canvas.Stroke(Path::Line({{-50, 5}, {150, 5}}), {.width = 30});
        canvas.Glow({0, 0}, 80);
    }
    ExpectRect(canvas.Painted(), {20, 30, 40, 10});
    canvas.Fill();
    ExpectRect(canvas.Painted(), canvas.Bounds());
}

TEST(Print, KeepsWhatIsClearOrOpaqueAndTheColourOfEveryBand) {
    constexpr int kSide = 128, kBand = 8;
    Canvas canvas(kSide, kSide);
    // The glow leaves soft edges in the lower half, while the upper half is opaque with a gradient
    // of far more colours than the 256 inks can hold.
    canvas.Glow({64, 100}, 26);
    canvas.Enter({0, 0, kSide, 64});
    canvas.Fill(kWhite);
    canvas.Glaze([](Point at) { return Colour{at.x / kSide, at.y / 64, 0.5f}; });

    const Print print = Print::Of(canvas.Pixels(), kSide);
    ASSERT_EQ(print.inks.size(), 256u);
    for (int y = 0; y < kSide; y += kBand) {
        int strayGreen = 0;
        for (int i = y * kSide; i < (y + kBand) * kSide; ++i) {
            const uint32_t painted = canvas.Pixels()[i], printed = print.inks[print.dots[i]];
            // The top byte is alpha. Fully clear and fully opaque dots must keep it exactly; only
            // those in between may shift.
            if (painted >> 24 == 0 || painted >> 24 == 255) {
                ASSERT_EQ(printed >> 24, painted >> 24) << i;
            }
            strayGreen += static_cast<int>(printed >> 8 & 255) - static_cast<int>(painted >> 8 & 255);
        }
        // Single dots may miss their green, but the errors must nearly cancel out over a band: 2 *
        // 8 * 128 = 2048 allows two levels per dot on average.
        EXPECT_LE(std::abs(strayGreen), 2 * kBand * kSide) << "row " << y;
    }
}

// A puppet at rest matches its still figure only because of this.
TEST(Drawing, ComesOutTheSameWholeOrGroupByGroup) {
    const Drawing gu("gu");
    Canvas whole(289, 296, 1), pieced(289, 296, 2);
    gu.Paint(whole);
    gu.Paint(pieced, {.only = {"pole"}});
    // The pole alone must differ from the whole, or the match after the second pass would not show
    // that the groups add up.
    EXPECT_NE(whole.Pixels(), pieced.Pixels());
    gu.Paint(pieced, {.without = {"pole"}});
    EXPECT_EQ(whole.Pixels(), pieced.Pixels());
}

}  // namespace
}  // namespace jichuan::art
