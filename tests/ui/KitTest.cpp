/*
 * Checks the UI kit through a real Player: where the canvas lies, which style a button takes,
 * which part of a texture a picture shows, and how taps and swipes are reported. The fixture opens
 * a page and lays out a frame; a test then draws into `ui` and looks at the nodes under its root,
 * or sends input. Tests that count nodes over several cases call Frame before each case, so that
 * the count starts again. Input is in pixels while drawing is in units, two pixels to a unit in
 * the fixture's window.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "paint/PaperStage.h"
#include "support/Journey.h"
#include "ui/Sprites.h"
#include "ui/Swipes.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// An empty page in a window of twice the canvas's size, so that pixels and units cannot be confused.
class KitTest : public Journey {
protected:
    KitTest() {
        player.Session().page = "login";
        ui.Frame(nullptr);
    }

    // Looks at the root's direct children alone. A null texture matches nothing, so pictures
    // without one are not counted by mistake.
    std::vector<Picture*> Showing(const TexturePtr& texture) const {
        std::vector<Picture*> found;
        for (const auto& child : ui.Root().Children()) {
            auto* picture = dynamic_cast<Picture*>(child.get());
            if (picture != nullptr && texture && picture->GetTexture() == texture) found.push_back(picture);
        }
        return found;
    }

    Label& Caption() const { return *ui.Root().Child<Label>(); }

    // Must be declared before `ui`, which is initialised from it.
    Player& player = NewPlayer(kAddress, {1440, 2560});
    Kit& ui = player.Trail().ui;
};

MATCHER_P(IsNear, wanted, "") {
    *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.w << ", " << arg.h;
    // One tolerance covers the corner's distance and the size's distance together.
    return (arg.Origin() - wanted.Origin()).Length() + (arg.Size() - wanted.Size()).Length() < 0.0005f;
}

// The canvas is 720 by 1280 units. In "tall" the scale is 1080 / 720 = 1.5, so it is 1920 pixels
// high, which leaves 240 above it, a margin of 160 units, and an extent of 2400 / 1920 = 1.25. In
// "notch" its top is at 120 + (2280 - 1920) / 2 = 300 and its middle at 1260; the background stays
// centred on it, so it needs 2 * 1260 / 1920 = 1.3125 to reach the farther edge. "too thin" gives
// the numbers of "tall": such a safe area is ignored.
TEST_F(KitTest, TheCanvasIsCentredOnTheSafeAreaAndItsBackgroundCoversTheScreen) {
    struct Case {
        const char* name;
        Vec2 screen;
        std::optional<Rect> safe;
        Rect root;  // its top-left corner in pixels, and its scale twice
        float margin;
        float extent;
    };
    // clang-format off
    const Case cases[] = {
        {"9:16",      {1440, 2560}, {},                      {0, 0, 2, 2},        0,   1},
        {"tall",      {1080, 2400}, {},                      {0, 240, 1.5f, 1.5f}, 160, 1.25f},
        {"notch",     {1080, 2400}, Rect{0, 120, 1080, 2280}, {0, 300, 1.5f, 1.5f}, 120, 1.3125f},
        {"side bar",  {1440, 2560}, Rect{240, 0, 1200, 2560}, {240, 213.33333f, 1.6666666f, 1.6666666f}, 128, 1.4f},
        {"too thin",  {1080, 2400}, Rect{0, 0, 9, 2400},      {0, 240, 1.5f, 1.5f}, 160, 1.25f},
    };
    // clang-format on
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        player.Engine().Resize(row.screen);
        player.Engine().SetSafeArea(row.safe);
        ui.Frame(nullptr);
        const Node& root = ui.Root();
        EXPECT_THAT((Rect{root.Position().x, root.Position().y, root.Scale().x, root.Scale().y}), IsNear(row.root));
        EXPECT_FLOAT_EQ(ui.Margin(), row.margin);
        EXPECT_FLOAT_EQ(ui.BgExtent(), row.extent);
        // The frame just laid out has taken in the new size, so no change is pending.
        EXPECT_FALSE(ui.WindowChanged());
    }

    // A window much wider than the canvas hangs it before a wall that reaches both sides of the screen.
    player.Engine().Resize({2560, 1440});
    player.Engine().SetSafeArea({});
    ui.Frame(nullptr);
    // Here the height decides: 1440 / 1280 = 1.125, the canvas is 810 pixels wide, and (2560 -
    // 810) / 2 = 875.
    EXPECT_FLOAT_EQ(ui.Root().Position().x, 875);
    EXPECT_FLOAT_EQ(ui.BgExtent(), 1);
    const Picture& wall = *ui.Root().Child<Picture>();
    // Units become pixels by the scale and the root's offset; the wall must end at 0 and at 2560.
    EXPECT_NEAR(wall.GetRect().x * 1.125f + 875, 0, 0.01);
    EXPECT_NEAR(wall.GetRect().Right() * 1.125f + 875, 2560, 0.01);
}

// The rows come in pairs around the limits: a red button is a stamp from 190 by 80, and one unit
// less either way makes it plain; a page button has its chevron from a width of 110. Outside the
// stamp the letters come to 0.94 of the asked size, as 30 gives 28.2 and so 28, except that 20
// stays 20.
TEST_F(KitTest, AButtonTakesItsStyleFromColourAndSize) {
    struct Case {
        const char* label;
        Vec2 box;
        Color asked;
        int size;
        Color ink;
        int letter;
        size_t dabs;  // the backing and the underline
        size_t bars;  // of a chevron
    };
    // clang-format off
    const Case cases[] = {
        {"回到今天", {190, 80}, Red,    40, Cream, 37, 0, 0},  // the stamp
        {"回到今天", {189, 80}, Red,    38, Red,   36, 2, 0},
        {"回到今天", {190, 79}, Red,    20, Red,   20, 2, 0},
        {"回到今天", {300, 90}, Green,  25, Green, 24, 2, 0},  // 23.5 goes to the even side
        {"回到今天", {300, 90}, Yellow, 30, Gold,  28, 1, 0},
        {"上一页",   {110, 60}, Red,    30, Red,   28, 1, 2},
        {"上一页",   {109, 60}, Red,    30, Red,   28, 2, 0},  // no room for the chevron
    };
    // clang-format on
    for (const Case& row : cases) {
        // Traced by row number, since the labels repeat.
        SCOPED_TRACE(&row - cases);
        ui.Frame(nullptr);
        ui.B(row.label, 0, 0, row.box.x, row.box.y, {}, row.asked, row.size);
        EXPECT_EQ(Caption().GetColor(), row.ink);
        EXPECT_EQ(Caption().Style().size, row.letter);
        EXPECT_EQ(Showing(Sprites::Dab()).size(), row.dabs);
        EXPECT_EQ(Showing(Sprites::Soft()).size(), row.bars);
    }
}

TEST_F(KitTest, AStampGrowsWithItsCaptionWithinLimits) {
    for (const auto& [label, width] :
         {std::pair{"确认", 202.f}, {"回到今天", 269.04f}, {"一二三四五六七八九", 440.f}}) {
        ui.Frame(nullptr);
        // Each caption is given the same box of 600 by 100, so the width has to be read from the
        // pressed target.
        EXPECT_NEAR(ui.Ribbon(label, 0, 0, 600, 100, {}, 40).PressedTarget()->Size().x, width, 0.01) << label;
    }
}

TEST_F(KitTest, ATapRingsAndSoundsUnlessARequestIsInFlight) {
    int taps = 0;
    int clicks = 0;
    // Adds 1 for this one clip; other sounds leave the count alone.
    player.Engine().mixer.onPlay = [&](const SoundClip& clip, float) { clicks += clip.name == "山音0"; };
    const Picture& button = ui.TapArea(0, 0, 100, 100, [&] { ++taps; });
    // Pixel 190 is unit 95, just inside the area; read as units it would miss.
    player.Tap(190, 190);
    EXPECT_EQ(button.Children().size(), 1u);
    // The ring is a child of the button and must remove itself within this time.
    player.Wait(0.3);
    EXPECT_THAT(button.Children(), IsEmpty());

    player.hasty = player.Session().busy = true;
    player.Tap(190, 190);
    // Both counts are still those of the first tap, so the second neither ran the action nor
    // sounded.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, OnlyAPrimaryPressOnAnInteractableButtonRingsAndTaps) {
    int taps = 0;
    Picture& button = ui.TapArea(0, 0, 100, 100, [&] { ++taps; });
    Input& input = player.Engine().input;
    for (const Pointer::Button other : {Pointer::Button::Secondary, Pointer::Button::Middle}) {
        // Goes to Input directly, which lets the test name the mouse button and its pointer.
        input.Press({190, 190}, Pointer::MouseId(other), other);
        input.Release(Pointer::MouseId(other));
    }
    EXPECT_THAT(button.Children(), IsEmpty());
    EXPECT_EQ(taps, 0);

    button.SetInteractable(false);
    player.Tap(190, 190);
    EXPECT_THAT(button.Children(), IsEmpty());
    button.SetInteractable(true);
    player.Tap(190, 190);
    EXPECT_EQ(button.Children().size(), 1u);
    EXPECT_EQ(taps, 1);
}

// Radii 10 and 23 on a side of 49 are drawn as 5. A side of 48 keeps its radius, and so do radii 9
// and 46 on a large box.
TEST_F(KitTest, PanelsAreCutNearlySquareAndSmallBoxesKeepTheirRadius) {
    // Turns the width of the sliced border back into a corner radius, to compare with the one
    // asked for.
    const auto drawn = [this](float side, float radius) {
        return ui.Box(0, 0, side, side, Pale, radius).SliceUnits() * 16 / Sprites::kPanelBorder;
    };
    EXPECT_FLOAT_EQ(drawn(49, 10), 5);
    EXPECT_FLOAT_EQ(drawn(49, 23), 5);
    EXPECT_FLOAT_EQ(drawn(48, 15), 15);
    EXPECT_FLOAT_EQ(drawn(200, 9), 9);
    EXPECT_FLOAT_EQ(drawn(200, 46), 46);
}

TEST_F(KitTest, CropsCountRowsFromTheTopAndKeepTheShapeOfTheirBox) {
    const auto icon = [this](int index) -> Picture& { return ui.Icon(index, 0, 0, 50); };
    EXPECT_THAT(icon(Art::Pot).Uv(), IsNear(Rect{0.75f, 0, 0.25f, 0.25f}));
    // A cell of three by three is 0.3333 wide; an inset of 0.001 on both sides leaves 0.3313.
    EXPECT_THAT(icon(Art::Bell).Uv(), IsNear(Rect{0.001f, 0.6677f, 0.3313f, 0.3313f}));
    EXPECT_THAT(icon(Art::Event).Uv(), IsNear(Rect{0.6677f, 0.001f, 0.3313f, 0.3313f}));
    EXPECT_EQ(icon(Art::Dew).GetTexture(), ui.Paint("tools"));
    EXPECT_EQ(icon(Art::Jade).GetTexture(), ui.Paint("festival"));

    // Index 1 lies at y above 0.5 and index 2 below it, so y runs up from the bottom while the
    // indices run from the top. The cell is 0.495 square inside its inset; a box of 2:1 takes half
    // its height, 0.2475, from the middle: 0.5025 + 0.12375 = 0.62625.
    EXPECT_THAT(ui.ScenePanel(1, 0, 0, 400, 200).Uv(), IsNear(Rect{0.5025f, 0.62625f, 0.495f, 0.2475f}));
    EXPECT_THAT(ui.Season(2, 0, 0, 150, 200).Uv(), IsNear(Rect{0.126f, 0.002f, 0.248f, 0.496f}));
    // With `true` the crop starts at the cell's low edge, 0.502; a centred one would start at
    // 0.626.
    EXPECT_THAT(ui.Season(1, 0, 0, 600, 200, true).Uv(), IsNear(Rect{0.502f, 0.502f, 0.496f, 0.248f}));

    // The last argument, 1, pushes the crop to the right end of the picture.
    const Rect narrow = ui.Place(3, 0, 0, 100, 100, 1).Uv();
    EXPECT_NEAR(narrow.Right(), 1, 0.0001);
    EXPECT_NEAR(narrow.Center().y, 0.125, 0.0001);
}

// Figure 3 has a rig of its own, which wins at any width and stays, at rest, under reduced motion; the shared puppets
// give way to the still cut there.
TEST_F(KitTest, AFigureOfItsOwnWinsOverTheSharedPuppetAndTheSheet) {
    const auto stage = [](const Node& figure) { return figure.Child<PaperStage>(); };
    for (const bool still : {false, true}) {
        player.Session().stillFight = still;
        SCOPED_TRACE(still);
        const Node& dumpling = ui.Actor(Figure::Dumpling, 300, 600, 60);
        EXPECT_EQ(dumpling.Name(), "Actor3");
        ASSERT_NE(stage(dumpling), nullptr);
        EXPECT_EQ(dumpling.Find("绘层")->Scale().x, 60.f / 394);
        const Node& moss = ui.Actor(Figure::Moss, 300, 600, 200);
        EXPECT_EQ(stage(moss) != nullptr, !still);
        EXPECT_EQ(ui.Actor(Figure::FirstFoe + 1, 300, 600, 200).Child<PaperStage>(), nullptr);  // the clay jar
    }
}

TEST_F(KitTest, ASwipeTurnsOneStepFromSixtyTwoUnits) {
    std::vector<std::pair<int, int>> turns;
    FairSwipe(ui.Blocker(0, 0, 720, 1280), [&](int dx, int dy) { turns.emplace_back(dx, dy); });
    const Vec2 start{700, 700};
    for (const Vec2 units : {Vec2{61, 0}, {62, 0}, {-62, 9}, {0, -80}, {70, 70}}) player.Drag(start, start + units * 2);
    // Five drags give four turns, as 61 units are too few. The turn is opposite to the finger:
    // right gives -1 and up gives +1. At (70, 70) neither direction is longer, and the vertical
    // one wins.
    EXPECT_THAT(turns, ElementsAre(Pair(-1, 0), Pair(1, 0), Pair(0, 1), Pair(0, -1)));
}

TEST_F(KitTest, ADragIsReportedInUnitsAndNeverAlsoAsATap) {
    std::vector<float> previews;
    std::vector<float> releases;
    const auto preview = [&](float dx) { previews.push_back(dx); };
    InkSwipe(ui.Blocker(0, 0, 720, 1280), preview, [&](float dx) { releases.push_back(dx); });
    player.Tap(700, 700).Press(700, 700).Move(500, 730).Release();
    // 200 pixels to the left are -100 units, and the 30 downwards are not reported. The tap before
    // it gives no preview, but does release with 0.
    EXPECT_THAT(previews, ElementsAre(-100));
    EXPECT_THAT(releases, ElementsAre(0, -100));
}

}  // namespace
}  // namespace jichuan
