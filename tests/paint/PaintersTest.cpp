/*
 * Puts one painter at a time on the Easel fixture, sets its fields or calls its methods, and then
 * measures what was drawn. BoxOf finds a part by its colour, so an empty box means that the part
 * is absent; several tests first set plain colours to tell parts apart. Vertex and triangle counts
 * give the shape of a mesh, and RedrawsInASecond tells whether a painter is still moving. Later
 * checks in a test build on the state left by the earlier ones.
 */
#include "Easel.h"
#include "paint/CraftInk.h"
#include "paint/CultivationInk.h"
#include "paint/FightInk.h"
#include "paint/InkBreeze.h"
#include "paint/KitchenSteam.h"
#include "paint/MuralInk.h"

namespace jichuan {
namespace {

using Painters = Easel;
using Art = CultivationInk::Art;
using Beat = CraftInk::Beat;

// A full bar is 306 wide, as 0.25 of it is 76.5, so it runs from 31 to 337 and a share of 7 counts
// as 1. At 0.2 the bar has left Pine for the seal colour.
TEST_F(Painters, LifeBarsGrowFromTheOuterEdgesAndTurnRedWhenLow) {
    auto& fight = Put<FightInk>();
    fight.seal = {1, 0, 0};
    fight.own = 7;
    EXPECT_FLOAT_EQ(BoxOf(fight, FightInk::Pine).Right(), 337);
    fight.own = 0.25f;
    EXPECT_FLOAT_EQ(BoxOf(fight, FightInk::Pine).w, 76.5f);
    fight.own = 0.2f;
    EXPECT_TRUE(BoxOf(fight, FightInk::Pine).Empty());
    // Both bars are low now and share one colour, so only the right edge of the box speaks for the
    // rival: 689 is 720 - 31, the mirror of the other bar's outer edge.
    fight.rival = 0.1f;
    EXPECT_FLOAT_EQ(BoxOf(fight, fight.seal).Right(), 689);
}

TEST_F(Painters, TheChosenTacticLiesOnRedAndTheOthersAreUnderlined) {
    auto& fight = Put<FightInk>();
    fight.seal = {1, 0, 0};
    fight.timber = {0, 1, 0};
    const Rect panel{0, 800, 720, 300};
    const Color underline = fight.timber.Faded(0.42f);
    EXPECT_TRUE(BoxOf(fight, underline).Empty());  // the move cards show

    fight.plan = 1;
    // The panel limits the search to the tactics. The middle of 273 and 447 is 360, half of 720,
    // where the second of three tactics lies.
    const Rect wash = BoxOf(fight, fight.seal, panel);
    EXPECT_FLOAT_EQ(wash.x, 273);
    EXPECT_FLOAT_EQ(wash.Right(), 447);
    EXPECT_NEAR(wash.y, 877, 2);
    EXPECT_NEAR(wash.Bottom(), 944, 2);
    // This box spans the underlines on both sides of the chosen tactic.
    const Rect strokes = BoxOf(fight, underline);
    EXPECT_NEAR(strokes.x, 90, 1);
    EXPECT_NEAR(strokes.Right(), 625, 1);
    EXPECT_NEAR(strokes.Center().y, 940.5f, 1.5f);
}

TEST_F(Painters, TheAnswerFliesOnlyInItsWindowAndAMissLeavesNoMark) {
    auto& fight = Put<FightInk>();
    fight.kind = FightInk::Kind::Move;
    fight.ink = kBlack;
    fight.timber = {0, 1, 0};
    const Color body = kBlack.Faded(0.93f);
    // The window includes 0.45 itself and closes somewhere between 0.68 and 0.79.
    for (const auto& [progress, flying] : {std::pair(0.44f, false), {0.45f, true}, {0.68f, true}, {0.79f, false}}) {
        fight.progress = progress;
        EXPECT_EQ(!BoxOf(fight, body).Empty(), flying) << progress;
    }
    fight.progress = 0.49f;
    const Color ring = fight.timber.Faded(0.4f);
    EXPECT_TRUE(BoxOf(fight, ring).Empty());
    fight.hit = true;
    EXPECT_LT((BoxOf(fight, ring).Center() - FightInk::FoePos).Length(), 8);
    fight.kind = FightInk::Kind::Finish;
    fight.progress = 0;
    EXPECT_EQ(Painted(fight).VertexCount(), 0);
}

TEST_F(Painters, TheMuralScalesWithItsNodeAndRedraws24TimesASecond) {
    auto& mural = Put<MuralInk>({1260, 420});
    mural.Set(0, 0, -1, false);
    EXPECT_EQ(Painted(mural).TriangleCount(), 9 * 2);
    EXPECT_EQ(RedrawsInASecond(), 24);
    mural.Set(0, 6, -1, true);
    // 41 quads make 82 triangles, and 20 spots of 12 triangles make 240.
    EXPECT_EQ(Painted(mural).TriangleCount(), 41 * 2 + 10 * 24);    // petals and rising glows
    EXPECT_EQ(Painted(mural).VertexCount(), 41 * 4 + 10 * 2 * 13);  // a spot is a centre and twelve rim corners
    EXPECT_EQ(RedrawsInASecond(), 0);
    mural.Set(3, 0, 1, true);
    // The node is twice 630 by 210, so a point at (492, 163) in that smaller picture lands at
    // (984, 326).
    EXPECT_THAT(BoxOf(mural, Color::FromBytes(43, 56, 48, 238)).Center(), IsAt(2 * 492, 2 * 163));
}

TEST_F(Painters, CultivationAtRestDrawsNothing) {
    auto& ink = Put<CultivationInk>({200, 100});
    for (const Art art : {Art::Breath, Art::Inhale}) {
        ink.art = art;
        ink.Sample(0.5f);
        EXPECT_GT(ink.GetMesh().VertexCount(), 0);
        ink.Sample(1);
        EXPECT_EQ(ink.GetMesh().VertexCount(), 0);
    }
}

TEST_F(Painters, TheHaloSettlesAndAnUnknownPathTakesTheFirstColour) {
    auto& ink = Put<CultivationInk>({554, 193});
    ink.art = Art::Halo;
    const Color ring = Color::FromBytes(0xA6, 0xE2, 0xCC).Faded(0.72f);
    for (const int path : {0, -1, 5, INT32_MAX}) {
        ink.path = path;
        ink.advanced = path == 0;
        // Half the box is the ring's radius. A path that took another colour would give an empty
        // box, so the width proves the colour too.
        EXPECT_NEAR(BoxOf(ink, ring).w / 2, ink.advanced ? 79 : 56, 3) << path;
    }
}

TEST_F(Painters, CraftBeatsEndByThemselvesExceptForWaiting) {
    auto& craft = Put<CraftInk>({632, 262});
    craft.Garden(false, 0, false);
    EXPECT_GT(craft.GetMesh().VertexCount(), 0);
    craft.Finish(4, true);
    craft.WaitForReply(4);
    EXPECT_EQ(RedrawsInASecond(), 0);

    // Waiting still redraws after 9 seconds, while the Dew beat below ends by itself between 1.05
    // and 1.11 seconds after Finish.
    craft.WaitForReply(2);
    engine.Step(9);
    EXPECT_EQ(RedrawsInASecond(), 30);
    craft.Finish(2, false);
    engine.Step(1.05);
    EXPECT_EQ(craft.GetState().beat, Beat::Dew);
    engine.Step(0.06);
    EXPECT_EQ(craft.GetState().beat, Beat::Rest);

    craft.Garden(true, 1, false);
    EXPECT_EQ(craft.GetState().beat, Beat::Rest) << "found ripe, not seen to ripen";
    // Bloom needs a growth below 1 to have been shown first, so the step from 0.9 to 1 sets it
    // off.
    craft.Garden(true, 0.9f, false);
    craft.Garden(true, 1, false);
    EXPECT_EQ(craft.GetState().beat, Beat::Bloom);
}

TEST_F(Painters, ABenchShrinksTheYardAndHoldsStillOnRequest) {
    auto& craft = Put<CraftInk>({132, 155});
    craft.Bench(CraftInk::kGrindstoneBench, true, false, false);
    EXPECT_EQ(RedrawsInASecond(), 15);
    craft.Bench(CraftInk::kGrindstoneBench, true, false, true);
    EXPECT_EQ(RedrawsInASecond(), 0);
    // 66 is half the node's width and 0.76 the scale of the yard, which puts the knob at (91.08,
    // 80.76).
    const Rect knob = BoxOf(craft, Color::FromBytes(255, 188, 79, 245));
    EXPECT_THAT(knob.Center(), IsAt(66 + 0.76 * 33, 137 - 0.76 * 74));
}

TEST_F(Painters, SteamWispsAreAQuarterCycleApart) {
    const Mesh& mesh = Painted(Put<KitchenSteam>({630, 400}));
    // The counts fit four strips of 30 vertices and 28 triangles. Vertex 60 then opens the third
    // strip, so 60 + 14 is the same point as 14, two quarter cycles on.
    ASSERT_EQ(std::pair(mesh.VertexCount(), mesh.TriangleCount()), std::pair(120, 112));
    EXPECT_EQ(mesh.vertices[14].color.a, 0);
    EXPECT_EQ(mesh.vertices[60 + 14].color.ToBytes().a, 135);
    EXPECT_THAT(mesh.vertices[0].position, IsAt(443.2, 288));
}

TEST_F(Painters, TheCoverFollowsTheScreenAndAFlourishStops) {
    auto& breeze = Put<InkBreeze>();
    breeze.mode = InkBreeze::kCover;
    breeze.lift = 88;
    breeze.extent = 1.41f;
    EXPECT_THAT(BoxOf(breeze, Color::FromBytes(102, 85, 65)).Center(), IsAt(652, -1));
    EXPECT_THAT(BoxOf(breeze, kWhite.Faded(0.74f)).Origin(), IsAt(498.18, 854.32));

    breeze.mode = 3;
    engine.Step(2.6);
    EXPECT_EQ(breeze.GetMesh().VertexCount(), 0);
    EXPECT_EQ(RedrawsInASecond(), 0);
    // Setting the time back to 0 starts the finished flourish again.
    breeze.time = 0;
    EXPECT_EQ(RedrawsInASecond(), 240);
    breeze.still = true;
    EXPECT_EQ(Painted(breeze).VertexCount(), 0);
}

}  // namespace
}  // namespace jichuan
