/*
 * Presses, moves and releases simulated pointers over small trees of nodes and checks which hooks
 * run and in what order. Hooks made with Note write a word to the diary, so one comparison covers
 * both the calls that must come and those that must not. The tests follow a pointer from the hit
 * on the topmost target through click or drag to its release, including nodes destroyed on the
 * way, lost focus and hooks that throw.
 */
#include "Stage.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public Stage {
protected:
    // A picture takes no hits until it is made a hit target. The returned reference lets a test
    // add further hooks or destroy the button.
    Picture& AddButton(Node& parent, Rect rect, const std::string& name) {
        Picture& button = AddBox(parent, rect);
        button.SetHitTarget(true);
        button.onClick = Note(name);
        return button;
    }

    void NoteDrags(Node& node) {
        node.onDragBegin = Note("begin");
        node.onDrag = Note("drag");
        node.onDragEnd = Note("end");
    }
};

TEST_F(InputTest, TheTopmostTargetTakesTheClickAndBlockersSwallowIt) {
    AddButton(root, {0, 0, 200, 50}, "lower");
    AddButton(root, {50, 0, 50, 50}, "upper");
    // This box is no hit target, so clicks pass through it to the buttons below. The blocker and
    // the disabled button are targets: they take the clicks at 125 and 175, and "lower", which
    // lies beneath both, hears nothing.
    AddBox(root, {0, 0, 200, 50});
    root.Add("blocker", {100, 0, 50, 50}).SetHitTarget(true);
    AddButton(root, {150, 0, 50, 50}, "disabled").SetInteractable(false);

    for (const float x : {25, 75, 125, 175}) input.Click({x, 25});
    EXPECT_THAT(diary, ElementsAre("lower", "upper"));
}

TEST_F(InputTest, ClippingCutsHits) {
    Node& mask = root.Add("mask", {0, 0, 100, 100});
    // A corner radius of 50 turns the 100 by 100 mask into a circle. The point (5, 5) is about 64
    // from its centre and is cut off, while (50, 5) is 45 away and hits.
    mask.ClipChildren(50);
    AddButton(mask, {0, 0, 200, 200}, "click");

    input.Click({150, 50});
    input.Click({5, 5});
    EXPECT_THAT(diary, IsEmpty());
    input.Click({50, 5});
    EXPECT_THAT(diary, ElementsAre("click"));
}

TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameLiveNode) {
    Picture& button = AddButton(root, {0, 0, 50, 50}, "first");
    AddButton(root, {50, 0, 50, 50}, "neighbour");
    input.Press({25, 25});
    input.Move({75, 25});
    input.Release();

    input.Press({25, 25});
    button.Destroy();
    // Stands exactly where the pressed button was. The release must not count as its click, since
    // the press began on another node.
    AddButton(root, {0, 0, 50, 50}, "rebuilt");
    engine.Frame();
    input.Release();
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(InputTest, AKeptPressOutlivesItsNodeAndCanLoseItsClick) {
    std::shared_ptr<Pointer> held;
    Picture& button = AddButton(root, {0, 0, 50, 50}, "click");
    // Keep shares ownership of the pointer, so the test can still read it after the pressed node
    // is gone. The second press stores a new one here.
    button.onPress = [&](Pointer& pointer) { held = pointer.Keep(); };
    input.Press({25, 25});
    held->CancelClick();
    input.Release();
    EXPECT_THAT(diary, IsEmpty());

    input.Press({25, 25});
    button.Destroy();
    engine.Frame();
    input.Move({30, 40});
    EXPECT_TRUE(held->down && input.AnyPointerDown());
    EXPECT_THAT(held->position, IsAt(30, 40));
    input.Release();
    EXPECT_FALSE(held->down || input.AnyPointerDown());
}

TEST_F(InputTest, ADragPastTheThresholdPassesFromAButtonToItsAncestor) {
    Node& pager = root.Add("pager", {0, 0, 200, 200});
    NoteDrags(pager);
    AddButton(pager, {0, 0, 100, 100}, "click").onRelease = Note("release");

    input.Press({20, 20});
    // Nine units are still a click; ten, in the next part, start a drag.
    input.Move({29, 20});
    input.Release();
    EXPECT_THAT(TakeDiary(), ElementsAre("release", "click"));

    input.Press({20, 20});
    input.Move({30, 20});
    // Coming back to within one unit does not undo the drag. The button gets its release as soon
    // as the pager takes over, before "begin", and loses its click.
    input.Move({21, 20});
    input.Release();
    EXPECT_THAT(TakeDiary(), ElementsAre("release", "begin", "drag", "drag", "end"));
}

TEST_F(InputTest, ANodeThatDragsItselfKeepsItsClickAndMayWaiveTheThreshold) {
    Picture& board = AddButton(root, {0, 0, 100, 100}, "click");
    NoteDrags(board);
    // One unit of movement is now enough. The dragged node is also the pressed one, so its click
    // survives and comes before the end of the drag.
    board.dragsAtOnce = true;
    input.Press({20, 20});
    input.Move({21, 20});
    input.Release();
    EXPECT_THAT(diary, ElementsAre("begin", "drag", "click", "end"));
}

TEST_F(InputTest, FingersAreIndependentAndLosingFocusCancelsThem) {
    AddButton(root, {0, 0, 50, 50}, "left").onFocusLost = Note("lost");
    AddButton(root, {50, 0, 50, 50}, "right");
    input.Press({25, 25}, 0);
    input.Press({75, 25}, 1);
    input.Release(1);
    // Finger 1 has already clicked on its own. Finger 0 is still down and gets onFocusLost in
    // place of a click, so its later release does nothing.
    engine.SetFocused(false);
    EXPECT_FALSE(input.AnyPointerDown());
    input.Release(0);
    EXPECT_THAT(diary, ElementsAre("right", "lost"));
}

TEST_F(InputTest, ThePressedTintFadesInAndOutOnAnotherNode) {
    Label& caption = AddLabel("吐纳", {0, 0, 50, 50});
    AddButton(root, {0, 0, 50, 50}, "click").SetPressedTint(caption, {0.5f, 0.5f, 0.5f});
    input.Press({25, 25});
    // After 0.03 seconds the red has gone from 1 to 0.75, half of the way to 0.5. The next 0.1
    // seconds are more than the rest needs, so the tint must stop exactly at its target.
    engine.Step(0.03);
    EXPECT_NEAR(caption.Tint().r, 0.75f, 0.001f);
    engine.Step(0.1);
    EXPECT_EQ(caption.Tint().r, 0.5f);
    input.Release();
    engine.Step(0.1);
    EXPECT_EQ(caption.Tint(), kWhite);
}

TEST_F(InputTest, AButtonStillWorksAfterItsActionThrew) {
    AddButton(root, {0, 0, 50, 50}, "").onClick = [] { throw std::runtime_error("refused"); };
    // The exception passes out through Click, yet the pointer must already be up by then. The
    // second click shows that the button is not left pressed.
    EXPECT_THROW(input.Click({25, 25}), std::runtime_error);
    EXPECT_FALSE(input.AnyPointerDown());
    EXPECT_THROW(input.Click({25, 25}), std::runtime_error);
}

}  // namespace
}  // namespace jichuan
