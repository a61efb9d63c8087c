/*
 * Checks the weekly lantern puzzle, in which pairs of lights are joined by paths that cover the
 * whole board. LightMap picks the twelve boards of a week, LightProof judges a submitted solution,
 * and LightAct applies solving, building and hanging to the hero. Boards come from a fixed atlas
 * that is reused in turned form. Progress is kept in the hero's optional lights, which stay empty
 * until an action succeeds.
 */
#include <fmt/format.h>

#include <set>

#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

using testing::ElementsAre;

// A solution lists the cells of each path, with dots between the paths and in the order of the
// board's pairs.
std::string Solution(const LightBoard& board) {
    return fmt::format("{}", fmt::join(board.paths, "."));
}

// Submits the board's own answer, so a refusal comes from the rules for opening districts and not
// from a wrong path.
std::string Solve(Hero& h, int lane) {
    return LightAct(h, "solve", lane, kWeek, 0, Solution(LightMap(kWeek, lane)), kMonday);
}

TEST(Lights, EveryBoardOfEveryWeekCarriesItsSolution) {
    constexpr std::array kSizes{4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6};
    constexpr std::array kPairs{4, 4, 3, 5, 5, 5, 4, 4, 4, 6, 6, 5};
    // Covers one full cycle, each set in each symmetry, which is 208 weeks of twelve boards.
    for (int week = 0; week < kLightSets * kLightSymmetries; ++week) {
        for (int lane = 0; lane < LightBoardsPerWeek; ++lane) {
            const LightBoard board = LightMap(kWeek + 7 * week, lane);
            SCOPED_TRACE(Solution(board));
            ASSERT_EQ(board.size, kSizes[lane]);
            ASSERT_EQ(std::ssize(board.paths), kPairs[lane]);
            for (const std::string& path : board.paths) ASSERT_GE(path.size(), 3u);
            ASSERT_TRUE(LightProof(board, Solution(board)));
        }
    }
    EXPECT_EQ(std::set(LightAtlas::Maps.begin(), LightAtlas::Maps.end()).size(), LightAtlas::Maps.size());
}

// Weeks are given as day numbers. There are 26 sets, so day 361 = 179 + 26 · 7 shows the set of
// day 179 in another orientation, and day 725 shows it in yet another. The pattern repeats after
// 208 weeks, also when counted from a negative day, where a plain remainder would give a negative
// index.
TEST(Lights, ASetReturnsTurnedAnotherWay) {
    EXPECT_THAT(LightMap(179, 0).paths, ElementsAre("48C", "9510", "326A", "DEFB7"));
    EXPECT_THAT(LightMap(361, 0).paths, ElementsAre("210", "5673", "FBA9", "48CDE"));
    EXPECT_THAT(LightMap(725, 0).paths, ElementsAre("DEF", "A98C", "0456", "B7321"));
    EXPECT_EQ(LightMap(-10, 0).paths, LightMap(-10 + 208 * 7, 0).paths);
    EXPECT_EQ(HintOf([] { LightMap(kWeek, 12); }), "这条灯路不存在");
}

TEST(Lights, OnlyACompleteSolutionIsProof) {
    const LightBoard board = LightAtlasBoard(0, 0);
    // A path may be drawn from either end: here the first, second and fourth run opposite to the
    // way they are written in the list below. The order of the pairs, however, is fixed.
    EXPECT_TRUE(LightProof(board, "321.0456.C89A.DEFB7"));
    for (const char* wrong : {
             "",
             "6540.123.C89A.7BFED",   // another pair order
             "123.6540.C89A7BFED",    // a dot missing
             "123.6540.C89A.7BFED.",  // one too many
             "123.6540.C89A.7B.ED",   // a dot in place of a cell
             "123.6540.c89a.7bfed",
             "123.6540.C89A.7BGED",  // off the board
             "123.6540.C98A.7BFED",  // a diagonal step
             "123.6540.C89A.7BAED",  // a cell used twice
         }) {
        EXPECT_FALSE(LightProof(board, wrong)) << wrong;
    }
    EXPECT_FALSE(LightProof({}, ""));
}

// Each district has three lanes, which can be solved in any order; the third one lit earns the
// wick. A district also needs the one before it, enough stages and, for the last, the decision of
// volume 4.
TEST(Lights, DistrictsOpenInOrderAndEachEarnsAWick) {
    EXPECT_EQ(LightBlock(Traveller(7), 3, kMonday), "先过主线第 8 关");
    Hero h = Traveller(24);
    EXPECT_EQ(HintOf([&] { Solve(h, 6); }), "先点亮灶前巷的三条灯路");
    EXPECT_EQ(HintOf([&] { LightAct(h, "solve", 0, kWeek, 0, "123", kMonday); }), "请连通同色灯并铺满灯路");
    EXPECT_EQ(HintOf([&] { LightAct(h, "solve", 0, kWeek - 7, 0, "", kMonday); }), "灯路已换周，请重新查看");
    // Refused attempts must not create the optional state.
    EXPECT_FALSE(h.lights);

    EXPECT_EQ(Solve(h, 1), "灶前巷 · 灯路已通");
    EXPECT_EQ(HintOf([&] { Solve(h, 1); }), "本周已点亮");
    Solve(h, 0);
    EXPECT_EQ(Solve(h, 2), "灶前巷 · 灯路已通 · 灯芯 +1");
    for (int lane = 3; lane < 11; ++lane) Solve(h, lane);
    h.decisions[3] = 0;
    EXPECT_EQ(LightBlock(h, 11, kMonday), "先完成第 4 卷抉择");
    h.decisions[3] = 2;
    EXPECT_EQ(Solve(h, 11), "十二条灯路全亮 · 灯芯 +1");
    // Reading the state a week later clears the mask but keeps the totals: twelve boards, one full
    // week, and one wick from each of four districts.
    EXPECT_EQ(LightState(h, DaysLater(7)), (LightsState{.week = kWeek + 7, .total = 12, .fullWeeks = 1, .credits = 4}));
}

// The rank argument is the one the player saw, so an outdated page cannot buy a further step by
// accident. Building also hangs the lantern. For \"display\" the number is one higher than for
// \"build\", since 0 means none: lantern 3 is displayed as 4.
TEST(Lights, WicksBuildLanternsThatCanBeHung) {
    Hero h = Traveller(24);
    const auto act = [&](const char* action, int arg, int rank) {
        return LightAct(h, action, arg, kWeek, rank, "", kMonday);
    };
    EXPECT_EQ(HintOf([&] { act("build", 3, 0); }), "点亮一区三条灯路可得灯芯");
    h.lights = LightsState{.credits = 2};
    EXPECT_EQ(HintOf([&] { act("build", 3, 1); }), "灯阶已变，请重新查看");
    EXPECT_EQ(HintOf([&] { act("display", 4, 0); }), "请先制灯");
    EXPECT_EQ(act("build", 3, 0), "挂上锦鲤灯 · 1 阶");
    EXPECT_EQ(h.ore, 970);
    EXPECT_EQ(h.lights->credits, 1);
    EXPECT_EQ(HintOf([&] { act("build", 3, 1); }), "铜钱不足");
    EXPECT_EQ(HintOf([&] { act("display", 4, 0); }), "已挂上这盏灯");
    EXPECT_EQ(act("display", 0, 0), "已收起花灯");
    EXPECT_EQ(HintOf([&] { act("display", 0, 0); }), "尚未挂灯");
}

// Ranks and credits are clamped, and the displayed lantern is taken down because its rank is 0.
// The week from the future is kept, not reset, and locks the puzzle until the clock catches up.
TEST(Lights, ADamagedStateIsClampedAndAFutureOneLocks) {
    Hero h = Traveller(24);
    h.lights = LightsState{.week = kWeek + 7, .mask = -1, .credits = -5, .display = 3, .ranks = {9, -1}};
    LightsState expected{.week = kWeek + 7, .mask = AllLights};
    expected.ranks[0] = LightMaxRank;
    EXPECT_EQ(LightState(h, kMonday), expected);
    EXPECT_EQ(LightLock(h, kMonday), "请校准时间");
}

}  // namespace
}  // namespace jichuan::Rules
