/*
 * Checks the node tree and the frame that drives it: handles, hooks, transforms, drawing and the
 * list of visible labels. Most tests build a few nodes under the stage's root, change them and run
 * frames by hand. A destroyed node is absent to its handles at once, while its slot can be taken
 * again after the next frame. Hooks report through the diary, where the order of entries shows the
 * order of the steps.
 */
#include "Stage.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = Stage;

TEST_F(SceneTest, HandlesGoAbsentWithAnAncestorAndStayAbsent) {
    Node& page = root.Add("page");
    const Handle<Label> label = page.Add<Label>("label");
    const Handle<Node> asNode = label;
    ASSERT_TRUE(asNode);

    page.Destroy();
    EXPECT_FALSE(label);
    // A child added to a page already destroyed is absent from the start.
    EXPECT_FALSE(Handle<Node>(page.Add("late child")));
    EXPECT_THAT(root.Children(), IsEmpty());

    engine.Frame();
    root.Add("page").Add<Label>("label");  // takes over the freed slots
    EXPECT_FALSE(label);
    EXPECT_FALSE(asNode);
}

TEST_F(SceneTest, AHookMayDestroyItsOwnPageOrReplaceItself) {
    Node& page = root.Add("page");
    // The word lives inside the hook and is too long to be stored in place. Reading it after
    // Destroy shows that a running hook is kept until it returns, even though its node is going.
    page.update = [this, &page, word = std::string(40, 'x')](float) {
        page.Destroy();
        diary.push_back(word.substr(0, 1));
    };
    page.Add("child").update = Note("destroyed child");
    Node& other = root.Add("other");
    other.update = [this, &other, word = std::string(40, 'y')](float) {
        // Assigning to the hook that is running must not free it either, as the next line still
        // reads its word. The new hook first runs in the following frame.
        other.update = Note("second");
        diary.push_back(word.substr(0, 1));
    };

    engine.Frame();
    engine.Frame();
    EXPECT_THAT(diary, ElementsAre("x", "y", "second"));
}

// The coroutine keeps the pointer in its own frame, as it does any parameter; the diary itself
// must outlive the routine.
Routine NoteNextFrame(std::vector<std::string>* diary) {
    co_await NextFrame();
    diary->push_back("routine");
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrderAndSkipsInactiveNodes) {
    // Added first but run last: the step decides the order, not the place in the tree.
    root.Add("late").lateUpdate = Note("late");
    root.Add("early").update = Note("update");
    Node& hidden = root.Add("hidden");
    hidden.Add("child").update = Note("hidden");
    hidden.SetActive(false);
    engine.update = Note("application");
    engine.routines.Start(NoteNextFrame(&diary));

    engine.Frame();
    EXPECT_THAT(diary, ElementsAre("update", "routine", "application", "late"));
}

TEST_F(SceneTest, TimedDestructionWaitsForItsTime) {
    const Handle<Node> toast = root.Add("toast");
    toast->DestroyAfter(1);
    engine.Step(0.75);
    EXPECT_TRUE(toast);
    engine.Step(0.25);
    EXPECT_FALSE(toast);
}

TEST_F(SceneTest, RotationIsCounterClockwiseAboutThePivotAfterScaling) {
    Node& page = root.Add("page", {10, 10, 100, 100});
    page.SetScale(2);
    Node& bar = page.Add("bar", {20, 30, 40, 10});
    bar.SetPivot({0, 0.5f});
    bar.SetRotation(90);
    bar.SetScale({0.5f, -1});

    // The pivot is the middle of the bar's left edge, at (20, 35) in the page. Scaled by 2 and
    // moved by 10 it lands on (50, 80), whatever the bar's own rotation and scale.
    EXPECT_THAT(bar.ToScreen({0, 5}), IsAt(50, 80));
    // From the pivot this corner is (40, -5). Scaling gives (20, 5), the quarter turn (5, -20),
    // and the page then doubles that to (10, -40), which leads from (50, 80) to (60, 40).
    EXPECT_THAT(bar.ToScreen({40, 0}), IsAt(60, 40));
    EXPECT_THAT(bar.ToLocal({60, 40}), IsAt(40, 0));
    EXPECT_THAT(bar.RectIn(page).Origin(), IsAt(15, 15));
    EXPECT_THAT(bar.RectIn(page.Add("sibling", {5, 5, 1, 1})).Origin(), IsAt(10, 10));
}

TEST_F(SceneTest, NodesChangeParentAndOrder) {
    Node& first = root.Add("first", {50, 50, 18, 18});
    Node& second = root.Add("second");
    Node& dot = root.Add("dot", {53, 53, 12, 12});

    dot.SetSiblingIndex(0);
    EXPECT_EQ(first.SiblingIndex(), 1);
    // The dot stands at (53, 53) and its new parent at (50, 50), so its own position becomes (3,
    // 3) and it does not move on the screen.
    dot.MoveToKeepingPlace(first);
    EXPECT_THAT(dot.Position(), IsAt(3, 3));
    first.BringToFront();
    EXPECT_EQ(second.SiblingIndex(), 0);
    first.MoveTo(dot);  // would be its own ancestor
    EXPECT_EQ(first.Parent(), &root);
    EXPECT_EQ(root.Find("dot"), &dot);
}

TEST_F(SceneTest, OnlyARealChangeIsDrawn) {
    Label& label = AddLabel("灯", {0, 0, 50, 50});
    engine.Frame();
    label.SetText("灯");
    label.SetPosition({0, 0});
    // Like the two calls above it, this sets what is already there and must not cause a second
    // drawing.
    label.SetColor(kWhite);
    engine.Frame();
    EXPECT_EQ(engine.FramesDrawn(), 1);

    label.SetText("火");
    engine.SetPaused(true);
    engine.Frame();
    // A paused engine draws nothing, but the change is remembered and drawn in the first frame
    // after the pause.
    EXPECT_EQ(engine.FramesDrawn(), 1);
    engine.SetPaused(false);
    engine.Frame();
    EXPECT_EQ(engine.FramesDrawn(), 2);
}

TEST_F(SceneTest, VisibleLabelsLeaveOutWhatCannotBeSeen) {
    Node& window = root.Add("window", {0, 0, 100, 100});
    window.ClipChildren();
    AddLabel("半露", {80, 0, 40, 30}).MoveTo(window);
    AddLabel("裁掉", {120, 0, 40, 30}).MoveTo(window);
    AddLabel("屏外", {0, 300, 40, 30});
    AddLabel("隐藏", {0, 0, 40, 30}).SetActive(false);
    AddLabel("透明", {0, 0, 40, 30}).SetOpacity(0);

    const auto labels = engine.scene.VisibleLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].label->Text(), "半露");
    // The label runs from 80 to 120 and the window ends at 100, so 20 of its 40 remain visible.
    EXPECT_EQ(labels[0].screenRect, (Rect{80, 0, 20, 30}));
}

TEST_F(SceneTest, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(engine.OpenAddress("https://127.0.0.1/download"));
    EXPECT_FALSE(engine.OpenAddress("file:///bin/sh"));
    EXPECT_FALSE(engine.OpenAddress("--help"));
    // Refused addresses leave no trace here, so the first one is still the last opened.
    EXPECT_EQ(engine.LastOpenedAddress(), "https://127.0.0.1/download");
}

TEST(EngineStart, AMissingFontIsNamed) {
    const TemporaryFolder empty;
    // The folder holds no fonts, so starting must fail with a message that names the one looked
    // for.
    EXPECT_THAT([&] { Engine({.headless = true, .share = empty.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Fonts/Ink")));
}

}  // namespace
}  // namespace jichuan
