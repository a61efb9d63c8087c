/*
 * Runs the weekly trial from the start of a fight through its score to the gifts and seals that
 * the score earns. A week is named by the day number of its Monday, and an action's argument is
 * ten times that number plus one digit. The digit picks the arena, the gift or the seal rank,
 * depending on the action. The score and the claims belong to a week, so a late or early clock
 * matters to most of the checks.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

// Splits the points over the first two of the three best scores and keeps their sum: 599 becomes
// 400 + 199 + 0.
Hero Contender(int points) {
    Hero h = Traveller(24);
    h.trial.week = kWeek;
    h.trial.best = {std::min(points, 400), std::max(0, points - 400), 0};
    return h;
}

TEST(Trial, WeeksBeginOnMondayAndSeasonsTakeTurns) {
    EXPECT_EQ(TrialWeek(FairAt(4)), 4);
    EXPECT_EQ(TrialWeek(FairAt(11) - 1), 4);
    EXPECT_EQ(TrialWeek(FairAt(11)), 11);
    EXPECT_EQ(TrialSeason(4), 1);
    EXPECT_EQ(TrialSeason(11), 2);
    // Day 25 is three weeks after day 4, whose season is 1, so the count of four wraps round to 0.
    EXPECT_EQ(TrialSeason(25), 0);
}

TEST(Trial, AStartNeedsTheRightWeekStageAndAnswers) {
    Hero h = Traveller(24);
    EXPECT_EQ(Refused(h, "trialStart", 10 * kWeek + 3), "擂台编号不符");
    EXPECT_EQ(Refused(h, "trialStart", 10 * (kWeek - 7)), "周擂已换场，请刷新");
    EXPECT_EQ(Refused(Traveller(11), "trialStart", 10 * kWeek + 1), "先过主线第 12 关");
    h.decisions[2] = 0;
    EXPECT_EQ(Refused(h, "trialStart", 10 * kWeek + 2), "请先完成第 3 卷抉择");
    EXPECT_EQ(Act(h, "trialStart", 10 * kWeek + 1, kMonday), "秋风开擂 · 相邻回合选不同招式");
    EXPECT_EQ(h.enemy, 3);
    EXPECT_EQ(h.foeHp, 1560);
    EXPECT_EQ(h.energy, 1);
}

TEST(Trial, WinterOpensWithTwoEnergyAndNoDraw) {
    Hero h = Traveller(1);
    const int seed = h.seed;
    Act(h, "trialStart", 10 * (kWeek + 7), DaysLater(7));
    EXPECT_EQ(h.energy, 2);
    // An unchanged seed shows that this start makes no random draw.
    EXPECT_EQ(h.seed, seed);
}

TEST(Trial, AWinIsScoredAndOnlyTheBestIsKept) {
    Hero h = Traveller(12);
    // Sets the end of the fight by hand instead of playing it, so that the runs differ only in
    // varied and won. The first two scores show that varied is worth 100 points.
    const auto finish = [&](bool varied, bool won) {
        Act(h, "trialStart", 10 * kWeek + 1, kMonday);
        h.fighting = false;
        h.round = 5;
        h.hp = 300;
        h.maxHp = 1000;
        h.trial.varied = varied;
        return TrialEnd(h, won);
    };
    EXPECT_EQ(finish(true, true), "本场 463 分 · 刷新最佳");
    EXPECT_EQ(finish(false, true), "本场 363 分 · 已保留最佳");
    EXPECT_EQ(finish(true, false), "回合已尽，保留本周最佳");
    EXPECT_EQ(TrialPoints(h, kWeek), 463);
    // Index 2 is the season of kWeek, not the arena, which was 1.
    EXPECT_EQ(h.trial.records[2], 463);
}

TEST(Trial, GiftsAreClaimedOnceAndOutliveOneWeek) {
    Hero h = Contender(600);
    // 600 points and 650 missing put the third gift at 1250.
    EXPECT_EQ(Refused(h, "trialGift", 10 * kWeek + 2), "还差 650 分");
    EXPECT_EQ(Act(h, "trialGift", 10 * kWeek, kMonday), "四时擂周礼 · 星砂 ×8");
    EXPECT_EQ(h.ore, 1008);

    // The new week starts at 0 points, yet last week's score still counts for its gifts. The
    // claims move to lastClaims, where bit 0 is the gift already taken and bit 1 the one claimed
    // late, giving 0b11.
    Act(h, "trialStart", 10 * (kWeek + 7), DaysLater(7));
    Act(h, "retreat", 0, DaysLater(7));
    EXPECT_EQ(TrialPoints(h, kWeek + 7), 0);
    EXPECT_EQ(Refused(h, "trialGift", 10 * kWeek, DaysLater(7)), "已领取");
    EXPECT_EQ(Refused(h, "trialGift", 10 * kWeek + 1, DaysLater(14)), "仅可领取本周和上周周礼");
    Act(h, "trialGift", 10 * kWeek + 1, DaysLater(7));
    EXPECT_EQ(h.trial.lastClaims, 0b11);
    EXPECT_EQ(h.trial.claims, 0);
    EXPECT_EQ(TrialInfo(h, 0, kMonday).blocked, "请校准时间");
}

TEST(Trial, OneSealAWeekAndThreeASeason) {
    EXPECT_EQ(Refused(Contender(599), "trialSeal", 10 * kWeek), "本周达到 600 分可制印");
    Hero h = Contender(600);
    EXPECT_EQ(TrialSeal(h, kMonday).detail, "铜钱 350   星砂 25");
    // The digit must equal the rank already held, so a button drawn before the rank changed is
    // refused. After the first seal 1 is right, and the weekly limit is what refuses it.
    EXPECT_EQ(Refused(h, "trialSeal", 10 * kWeek + 1), "印阶或周次已变，请重新查看");
    EXPECT_EQ(Act(h, "trialSeal", 10 * kWeek, kMonday), "秋风印 · 已达 1 阶");
    EXPECT_EQ(h.coins, 650);
    EXPECT_EQ(h.ore, 975);
    EXPECT_EQ(Refused(h, "trialSeal", 10 * kWeek + 1), "本周已制印");
    // Both limits now apply, and the full season is the one reported.
    h.trial.seals[2] = 3;
    EXPECT_EQ(Refused(h, "trialSeal", 10 * kWeek + 2), "本季印已圆满");
}

}  // namespace
}  // namespace jichuan::Rules
