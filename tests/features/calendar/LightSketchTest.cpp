/*
 * Plays strings of cell letters as finger strokes on a small board and compares the lines that
 * result, to pin down how a sketch is drawn, loaded, undone and judged as solved. Draw turns each
 * string into Begin, Drag and End calls. Encode gives the lines back in the order of the board's
 * pairs with a dot between them, so four empty lines read as three dots.
 */
#include "features/calendar/lights/LightSketch.h"

#include <gmock/gmock.h>

namespace jichuan {
namespace {

// a . . a      0 1 2 3
// b . c .      4 5 6 7
// b . c .      8 9 A B
// d . . d      C D E F
const LightBoard kBoard{4, {"0123", "4598", "67BA", "CDEF"}};

// Strokes are separated by spaces; each presses its first cell and drags through the others.
void Draw(LightSketch& sketch, std::string_view strokes) {
    // True when the next letter begins a stroke: at the start and after each space.
    bool down = true;
    for (const char letter : strokes) {
        if (letter == ' ') {
            sketch.End();
        } else {
            down ? sketch.Begin(LightSketch::Pos(letter)) : sketch.Drag(LightSketch::Pos(letter));
        }
        down = letter == ' ';
    }
    // The last stroke has no space after it to end it.
    sketch.End();
}

TEST(LightSketch, FollowsTheDrawingRules) {
    // clang-format off
    const struct { const char *why, *strokes, *drawn; } kCases[] = {
        {"nothing starts on an empty cell",        "12",        "..."},
        {"either lantern starts a line",           "321",       "321..."},
        {"taps draw too",                          "0 1 2 3",   "0123..."},
        {"no diagonals",                           "05",        "0..."},
        {"not through another pair's lantern",     "045",       "0..."},
        {"not across another line",                "45 015",    "01.45.."},
        {"a finished line grows no further",       "01237",     "0123..."},
        {"stepping back reopens a finished line",  "01232",     "012..."},
        {"a press on a line cuts it there",        "0123 15",   "015..."},
        {"the start lantern restarts",             "01 0",      "0..."},
        {"so does the other lantern, from afar",   "01 3",      "3..."},
        {"a stray press still finds the tip",      "01 95",     "015..."},
    };
    // clang-format on
    for (const auto& [why, strokes, drawn] : kCases) {
        LightSketch sketch(kBoard);
        Draw(sketch, strokes);
        EXPECT_EQ(sketch.Encode(), drawn) << why;
    }

    // Five cells wide, so 0, 5, 6, B, A leads back to 5. The last cell of each path is already on
    // the line and must be refused, which leaves the path without its final letter.
    LightSketch loop({5, {"0O", "4K", "2M"}});
    for (const std::string_view around : {"056BA5", "05610"}) {
        Draw(loop, around);
        EXPECT_EQ(loop.Line(0) + around.back(), around) << "no line runs into itself";
    }
}

TEST(LightSketch, JoinedPairsMustAlsoCoverTheBoard) {
    LightSketch sketch(kBoard);
    // Lanterns count even before a line is drawn: four pairs make 8.
    EXPECT_EQ(sketch.TotalCells(), 8);
    // All four pairs are joined, but with 4 + 2 + 2 + 4 = 12 cells of 16. The detours below take
    // in 5, 9, 7 and B.
    Draw(sketch, "0123 48 A6 FEDC");
    EXPECT_EQ(sketch.Count(), 4);
    EXPECT_EQ(sketch.TotalCells(), 12);
    EXPECT_FALSE(sketch.Solved());
    Draw(sketch, "4598 AB76");
    EXPECT_TRUE(sketch.Solved());
}

TEST(LightSketch, LoadsOnlyWhatCouldHaveBeenDrawn) {
    for (const char* saved : {"01.4..FE", "0123.4598.67BA.CDEF"}) EXPECT_EQ(LightSketch(kBoard, saved).Encode(), saved);
    // One flaw spoils the whole save. In turn: too few lines, too many, a shared cell, a diagonal,
    // a start off the lanterns, another pair's lantern, a cell across one, a line past its end,
    // letters that are no cell, and an extra separator.
    for (const char* saved : {"01..", "01....", "015.45..", "05...", "12...", "45...", "04...", "01237...", "0G...",
                              "0?...", "0123.4598.67BA.CDEF."}) {
        EXPECT_EQ(LightSketch(kBoard, saved).Encode(), "...") << saved;
    }
}

TEST(LightSketch, UndoesAPressAtATimeAndForgetsTheOldest) {
    LightSketch sketch(kBoard);
    Draw(sketch, "012 2 459");  // the press on the tip changes nothing
    // A reset is one more step that can be undone, so three undos lead back to the empty board.
    sketch.Reset();
    for (const char* earlier : {"012.459..", "012...", "..."}) {
        EXPECT_TRUE(sketch.Undo());
        EXPECT_EQ(sketch.Encode(), earlier);
    }
    EXPECT_FALSE(sketch.Undo());

    // One change more than the history holds, so the empty board at its start is forgotten and
    // undoing ends at the first stroke.
    for (size_t step = 0; step <= LightSketch::kUndoSteps; ++step) Draw(sketch, step % 2 == 0 ? "0" : "3");
    while (sketch.CanUndo()) sketch.Undo();
    EXPECT_EQ(sketch.Encode(), "0...");
}

}  // namespace
}  // namespace jichuan
