/*
 * Feeds pointer events straight into a headless engine and reads where the strip of three streets
 * comes to rest. A street is 720 wide, so street n rests at x = -720 * n, and the fixture starts
 * on street 1.
 */
#include "app/VillageSlide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"

namespace jichuan {
namespace {

class VillageSlideTest : public testing::Test {
protected:
    // The strip follows only what comes after the move that begins the drag.
    void Hold(float travel, int finger = 1, Pointer::Button button = Pointer::Button::Primary) {
        const Vec2 start{360, 300};
        const Vec2 begun = start + Vec2{std::copysign(10.f, travel), 0};
        engine.input.Press(start, finger, button);
        engine.input.Move(begun, finger);
        engine.input.Move(begun + Vec2{travel, 0}, finger);
    }

    float Rest() {
        // Sixty frames make one second, enough for a released strip to settle before its place is
        // read.
        for (int frame = 0; frame < 60; ++frame) engine.Step(1.0 / 60);
        return slide.Content().Position().x;
    }

    Engine engine{{.headless = true}};
    VillageSlide& slide = engine.scene.Root().Add<VillageSlide>("view", {0, 0, 720, 685}, 1);
};

TEST_F(VillageSlideTest, AFlickTurnsOneStreetAndALongDragLandsOnTheNearest) {
    struct Case {
        int from;
        float travel;
        int to;
    };
    for (const auto& [from, travel, to] :
         {Case{1, -68, 1}, {1, -69, 2}, {1, 69, 0}, {0, -400, 1}, {0, -1080, 2}, {0, 100, 0}, {2, -100, 2}}) {
        slide.Slide(from);
        Rest();
        Hold(travel);
        engine.input.Release(1);
        EXPECT_EQ(Rest(), -720 * to) << from << " " << travel;
        EXPECT_FALSE(slide.InMotion());
    }
}

TEST_F(VillageSlideTest, OnlyThePrimaryButtonDragsIt) {
    const int right = Pointer::MouseId(Pointer::Button::Secondary);
    Hold(-400, right, Pointer::Button::Secondary);
    EXPECT_FALSE(slide.InMotion());
    engine.input.Release(right);
    EXPECT_EQ(Rest(), -720);
}

TEST_F(VillageSlideTest, OneFingerHoldsItUntilFocusIsLost) {
    Hold(-400);
    Hold(300, 2);
    engine.input.Release(2);
    slide.Slide(0);
    // The first finger still holds the strip at -720 - 400 = -1120. The second finger, its release
    // and the call to Slide have all been ignored.
    EXPECT_EQ(Rest(), -1120);
    EXPECT_TRUE(slide.InMotion());

    engine.SetFocused(false);
    // Losing focus returns it to the street where the drag began, although -1120 is nearer to
    // street 2.
    EXPECT_EQ(Rest(), -720);
}

}  // namespace
}  // namespace jichuan
