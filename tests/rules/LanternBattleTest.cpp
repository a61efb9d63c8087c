/*
 * Checks the duel that two players fight side by side against one night. Start sets it up from a
 * difficulty and both players' power, Resolve plays one round from a pair of moves, and Hint and
 * Can tell each seat what a move would do. The rounds build on each other: energy, hp and the
 * night's remaining strength carry over, so the expected logs are valid only in the order given.
 */
#include "rules/Travellers.h"

namespace jichuan::LanternBattle {
namespace {

using Rules::HintOf;
using testing::ElementsAre;

// Six times the power raises the bell from 80 to 110, and even the largest int reaches no more
// than 119, without overflowing. Difficulties run from 0 to 2, and a power of 0 is refused.
TEST(LanternBattle, PowerMovesTheBellOnlyALittle) {
    const LanternDuel duel = Start(0, 180, 1080);
    EXPECT_EQ(Bell(duel, 0), 80);
    EXPECT_EQ(Bell(duel, 1), 110);
    EXPECT_EQ(duel.hp, 990);
    EXPECT_EQ(Bell(Start(0, INT32_MAX, 1), 0), 119);
    EXPECT_EQ(HintOf([] { Start(3, 1, 1); }), "请选择夜行难度");
    EXPECT_EQ(HintOf([] { Start(0, 1, 0); }), "夜行战力异常");
}

TEST(LanternBattle, ANightIsWonRoundByRound) {
    // Each row depends on those before it, because lamp and tea use up energy that bells and
    // umbrellas bring in. A lamp with a bell hits for 360 whichever seat plays which. In the last
    // row just 70 is left to remove, so the blow is cut to 70, and a beaten night deals no damage.
    const struct {
        int first;
        int second;
        const char* log;
    } rounds[] = {
        {kBell, kBell, "并肩 伤200 损150"},        {kLamp, kBell, "铃灯合击 伤360 损150"},
        {kUmbrella, kUmbrella, "双伞 伤120 损46"}, {kBell, kTea, "并肩 伤100 回220 损150"},
        {kNoMove, kBell, "弱守 伤100 损112"},      {kUmbrella, kLamp, "伞反 伤340 损92"},
        {kLamp, kBell, "铃灯合击 伤360 损150"},    {kBell, kLamp, "铃灯合击 伤70 损0 · 守灯成功"},
    };
    LanternDuel duel = Start(1, 1000, 1000);
    for (const auto& [first, second, log] : rounds) {
        Resolve(duel, first, second);
        ASSERT_EQ(duel.log, log);
    }
    EXPECT_EQ(duel.result, kWon);
    EXPECT_THAT(duel.energy, ElementsAre(2, 0));
    EXPECT_EQ(HintOf([&] { Resolve(duel, kBell, kBell); }), "夜行招式不可用");
}

// Two umbrellas keep the damage low enough to last until dawn, whereas two bells run out of light
// first. Both count as lost, and no threat may be announced afterwards.
TEST(LanternBattle, ANightIsLostAtDawnOrInTheDark) {
    for (const auto& [move, closing] : {std::pair{kUmbrella, " · 天已明"}, {kBell, " · 灯火熄灭"}}) {
        LanternDuel duel = Start(2, 2000, 2000);
        while (Running(duel)) Resolve(duel, move, move);
        EXPECT_EQ(duel.result, kLost);
        EXPECT_THAT(duel.log, testing::EndsWith(closing));
        EXPECT_EQ(duel.threat, 0);
    }
}

TEST(LanternBattle, HintsFollowTheSeat) {
    LanternDuel duel = Start(1, 1000, 1000);
    EXPECT_EQ(Hint(duel, 0, kLamp), "还需1气");
    EXPECT_EQ(Hint(duel, 0, kTea), "灯火已满");
    EXPECT_FALSE(Can(duel, 0, kTea));
    // Seat 0 starts one energy short of a lamp, and two bells fill it up. The damage taken
    // meanwhile also makes tea useful again.
    Resolve(duel, kBell, kUmbrella);
    Resolve(duel, kBell, kUmbrella);
    EXPECT_EQ(Hint(duel, 0, kBell), "伤100 气已满");
    EXPECT_EQ(Hint(duel, 0, kLamp), "伤220 耗2气可合击");
    EXPECT_EQ(Hint(duel, 1, kUmbrella), "减80%反120回1气");
    EXPECT_EQ(Hint(duel, 1, kTea), "回120 耗1气");
    // A seat outside the pair and an emptied power list must both give a plain hint instead of an
    // index out of bounds.
    EXPECT_EQ(Hint(duel, -1, kBell), "暂不可用");
    duel.power.clear();
    EXPECT_EQ(Hint(duel, 0, kBell), "暂不可用");
}

}  // namespace
}  // namespace jichuan::LanternBattle
