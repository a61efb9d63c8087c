/*
 * Checks how labels turn text into lines: where they break, how centred text is balanced, which
 * size is chosen and what is cut off. ShownLines turns a finished layout back into strings for
 * comparison. Many cases use size 20 in a box 80 wide, where four Chinese characters fill a line.
 */
#include "Stage.h"
#include "engine/TextLayout.h"

namespace jichuan {
namespace {

using LabelTest = Stage;

// A line holds a range of character indexes, and each character the byte offset where it starts in
// the text. Lines past shownLines were cut off and are left out; a line break stays with the line
// it ends.
std::vector<std::string> ShownLines(const Label& label) {
    const TextLayout& layout = label.Layout();
    // The last line's end is one past the last character and has no offset of its own, so the
    // length of the text stands in.
    const auto offset = [&](size_t i) {
        return i < layout.characters.size() ? layout.characters[i].offset : layout.text.size();
    };
    std::vector<std::string> lines;
    for (size_t i = 0; i < layout.shownLines; ++i) {
        const size_t first = offset(layout.lines[i].first);
        lines.push_back(layout.text.substr(first, offset(layout.lines[i].end) - first));
    }
    return lines;
}

TEST_F(LabelTest, LinesBreakAsChineseIsSet) {
    // A full stop may not start a line, so 灯 moves down with it, and an opening bracket may not
    // end one. A number moves down whole unless it is longer than a line, as the nine zeros are.
    // Spaces stay at the end of the full line, and an empty text still has one line.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"山路上的灯", {"山路上的", "灯"}},     {"山路有灯。好", {"山路有", "灯。好"}},
        {"山路上（灯）", {"山路上", "（灯）"}}, {"铜钱有12345", {"铜钱有", "12345"}},
        {"000000000", {"000000", "000"}},       {"山路有灯    火", {"山路有灯    ", "火"}},
        {"山\n\n灯", {"山\n", "\n", "灯"}},     {"", {""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(ShownLines(AddLabel(text, {0, 0, 80, 200}, {.size = 20, .align = Align::MiddleLeft})), lines) << text;
    }
}

TEST_F(LabelTest, ACentredParagraphDoesNotEndOnOneCharacterAlone) {
    struct Case {
        const char* text;
        Align align;
        std::vector<std::string> lines;
    };
    // Five characters would break as 4 and 1; centred, one more moves down to make 3 and 2.
    // Right-aligned text keeps the 4 and 1, and each paragraph is balanced by itself.
    const Case cases[] = {
        {"山路上的灯", Align::MiddleCenter, {"山路上", "的灯"}},
        {"山路上的灯", Align::UpperCenter, {"山路上", "的灯"}},
        {"山路上的灯", Align::LowerCenter, {"山路上", "的灯"}},
        {"山路上的灯", Align::MiddleRight, {"山路上的", "灯"}},
        {"山路上的灯\n山路上的灯", Align::MiddleCenter, {"山路上", "的灯\n", "山路上", "的灯"}},
        {"山路有灯    火", Align::MiddleCenter, {"山路有", "灯    火"}},
        {"山路\n灯", Align::MiddleCenter, {"山路\n", "灯"}},  // a paragraph of its own
        {"0000000", Align::MiddleCenter, {"000000", "0"}},    // a word has nowhere to break
        {"山路有灯。好", Align::MiddleCenter, {"山路有", "灯。好"}},
        {"山路上的灯。", Align::MiddleCenter, {"山路上", "的灯。"}},  // a full stop is no company
    };
    for (const auto& [text, align, lines] : cases) {
        EXPECT_EQ(ShownLines(AddLabel(text, {0, 0, 80, 200}, {.size = 20, .align = align})), lines) << text;
    }
    // Two lines fit: the character before the lone one stays where it can be read.
    EXPECT_EQ(ShownLines(AddLabel("山路上的灯山路上的", {0, 0, 80, 44}, {.size = 20})),
              (std::vector<std::string>{"山路上的", "灯山路上"}));
}

TEST_F(LabelTest, RunsOfSpacesAreKept) {
    const auto width = [&](const char* text) { return AddLabel(text, {0, 0, 200, 40}).TextSize().x; };
    const float space = width("山 灯") - width("山灯");
    EXPECT_GT(space, 0);
    EXPECT_NEAR(width("山    灯"), width("山灯") + 4 * space, 0.01f);
}

TEST_F(LabelTest, BestFitTakesTheLargestSizeThatFitsThenTruncates) {
    Label& label = AddLabel("山路", {0, 0, 100, 32}, {.size = 30, .smallestSize = 16});
    EXPECT_EQ(label.FittedSize(), 30);
    label.SetText("山路上的灯");
    // Five characters across 100 leave 20 for each.
    EXPECT_EQ(label.FittedSize(), 20);
    EXPECT_FALSE(label.Overflows());

    label.SetText("山路上的灯亮起来");
    // Eight characters would need 12.5 each, below the smallest size, so 16 is kept. Six of them
    // take 96 of the 100, and the height of 32 has no room for a second line.
    EXPECT_EQ(label.FittedSize(), 16);
    EXPECT_TRUE(label.Overflows());
    EXPECT_THAT(ShownLines(label), testing::ElementsAre("山路上的灯亮"));

    label.SetSize({100, 60});
    // Two lines of four characters at 25 fill the width exactly. At 26 a line would hold three,
    // and eight characters would need a third line.
    EXPECT_EQ(label.FittedSize(), 25);
    EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(LabelTest, NineAlignments) {
    for (int i = 0; i < 9; ++i) {
        const Label& label = AddLabel("山路", {0, 0, 100, 64}, {.size = 20, .align = static_cast<Align>(i)});
        // The alignments are numbered row by row from the upper left. The text is 40 wide in 100,
        // which leaves 60 and so steps of 30 across; the steps down are 20.
        EXPECT_THAT(label.Layout().lines[0].box.Origin(), IsAt(i % 3 * 30, i / 3 * 20)) << i;
    }
}

TEST_F(LabelTest, AGlyphIsBorrowedFromTheOtherFontBeforeItCountsAsMissing) {
    EXPECT_FALSE(AddLabel("山魈 → 辘轳\n", {0, 0, 200, 90}, {.font = Font::Brush}).LacksGlyph());
    // A private-use character that neither font has. The line break in the text above must not
    // count as missing.
    EXPECT_TRUE(AddLabel("山\U000F0001", {0, 0, 200, 40}).LacksGlyph());
}

}  // namespace
}  // namespace jichuan
