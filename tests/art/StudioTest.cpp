/*
 * Runs the studio's painting into a temporary folder and checks which works are painted again, how
 * failures surface and where the paint lands. The first tests use tiny made-up works and look at
 * the count PaintStale returns. The later ones fill the catalogue with the real figures and
 * stories, then load the saved sheets and measure their painted bounds against the grid or crop
 * that uses them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "brush/Drawing.h"
#include "figures/Figures.h"
#include "pictures/Pictures.h"
#include "studio/Parallel.h"
#include "studio/Studio.h"

namespace jichuan::art {
namespace {

namespace fs = std::filesystem;

class Studio : public testing::Test {
protected:
    // The folder member is already initialised when this body runs, and its process id keeps
    // simultaneous runs apart.
    Studio() { fs::create_directories(folder); }
    ~Studio() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("jichuan-art-" + std::to_string(getpid()));
    Catalogue catalogue;
};

TEST_F(Studio, RepaintsOnlyWhatIsMissingOrDrawnAnew) {
    catalogue.AddPicture("plain", 8, 8, [](Canvas& canvas) { canvas.Fill(); });
    // The drawing is made inside Parallel, so its name must reach the stamp from there too.
    catalogue.AddPicture("bowl", 8, 8,
                         [](Canvas& canvas) { Parallel(1, [&](int) { Drawing("props#bowl").Paint(canvas); }); });
    EXPECT_EQ(PaintStale(catalogue.Works(), folder), 2);
    EXPECT_EQ(PaintStale(catalogue.Works(), folder), 0);

    fs::remove(folder / "Paint/plain.png");
    EXPECT_EQ(PaintStale(catalogue.Works(), folder), 1);

    // A stamp that names a drawing with other contents is what an edit leaves behind.
    std::string fingerprint, drawing;
    // A stamp holds a fingerprint and then the drawing's name without the part after '#'.
    std::ifstream(folder / ".stamps/bowl") >> fingerprint >> drawing;
    EXPECT_EQ(drawing, "props");
    std::ofstream(folder / ".stamps/bowl") << fingerprint << " face";
    EXPECT_EQ(PaintStale(catalogue.Works(), folder), 1);
}

TEST_F(Studio, AFailedWorkIsReportedAndTriedAgain) {
    // The output is saved before the throw, so a file on disk must not be enough to count the work
    // as done: the second call has to throw as well.
    catalogue.Add({"torn", "torn.png", [](const fs::path& output) {
                       Canvas(8, 8).Save(output);
                       Drawing("props#nothing");
                   }});
    EXPECT_THROW(PaintStale(catalogue.Works(), folder), std::runtime_error);
    EXPECT_THROW(PaintStale(catalogue.Works(), folder), std::runtime_error);
}

TEST_F(Studio, EveryIconFillsItsCellAndKeepsOffItsNeighbours) {
    struct Grid {
        std::string key;
        int columns;
        int rows;
    };
    const Grid grids[] = {{"items", 4, 4}, {"tools", 3, 3}, {"festival", 3, 3}, {"lanterns", 4, 3}, {"keepers", 2, 2},
                          {"lamps", 2, 2}, {"seals", 2, 2}, {"glyph", 5, 1},    {"button", 1, 1},   {"wind", 1, 1},
                          {"stone", 1, 1}, {"fire", 1, 1},  {"water", 1, 1},    {"wood", 1, 1}};
    AddFigures(catalogue);
    PaintStale(catalogue.Works(), folder);
    for (const auto& [key, columns, rows] : grids) {
        const Canvas sheet = Canvas::Load(folder / "Paint" / (key + ".png"));
        for (int index = 0; index < columns * rows; ++index) {
            SCOPED_TRACE(key + " " + std::to_string(index));
            const Rect cell = sheet.Bounds().Cell(columns, rows, index);
            Canvas cut(cell.width, cell.height);
            // Shifting the sheet by the cell's negated origin brings the cell to (0, 0) of the
            // cut, and whatever lies outside falls away. Painted then measures this icon alone.
            cut.Paste(sheet, {-cell.x, -cell.y, sheet.Bounds().width, sheet.Bounds().height});
            const Rect paint = cut.Painted();
            EXPECT_GT(paint.width, 0.5f * cell.width);
            // The smallest of the four margins must be at least 2 pixels, which also catches paint
            // spilling in from a neighbour.
            EXPECT_GE(std::min({paint.x, paint.y, cell.width - paint.Right(), cell.height - paint.Bottom()}), 2);
        }
    }
}

// The ending page crops "scenes" to (0.505, 0.048, 0.281, 0.18761377) of its texture, from the bottom left.
TEST_F(Studio, TheEndingLiesWhereItsPageCropsIt) {
    AddStories(catalogue);
    const auto ending = std::ranges::find(catalogue.Works(), "scenes", &Work::key);
    ASSERT_NE(ending, catalogue.Works().end());
    // The work is made directly, without PaintStale, so its folder has to be created here.
    fs::create_directories((folder / ending->output).parent_path());
    ending->make(folder / ending->output);
    const Canvas square = Canvas::Load(folder / ending->output);
    ASSERT_EQ(square.Width(), square.Height());
    const float side = square.Width();
    const Rect painted = square.Painted();
    // The page counts from the bottom and Rect from the top: the top edge is 1 - 0.048 -
    // 0.18761377, about 0.764 of the side.
    const Rect crop{0.505f * side, (1 - 0.048f - 0.18761377f) * side, 0.281f * side, 0.18761377f * side};
    EXPECT_NEAR(painted.x, crop.x, 4);
    EXPECT_NEAR(painted.y, crop.y, 4);
    EXPECT_NEAR(painted.Right(), crop.Right(), 4);
    EXPECT_NEAR(painted.Bottom(), crop.Bottom(), 4);
    // On the left and at the bottom the paint must reach the crop's edge or pass it, so no gap
    // shows there.
    EXPECT_LE(painted.x, crop.x);
    EXPECT_GE(painted.Bottom(), crop.Bottom());
}

}  // namespace
}  // namespace jichuan::art
