/*
 * Plays the soup delivery game, in which a run alternates between roads and fog battles until it
 * is won or lost. Start builds a run from a day number, Advance applies one of three picks to it,
 * and Describe and Preview turn its state into text. Roads and fogs depend on the day alone, so
 * exact texts and totals can be expected. The last test searches the game tree to show that the
 * nights can be won.
 */
#include "rules/Travellers.h"

namespace jichuan::Kettle {
namespace {

using Rules::HintOf;

enum { kBell, kShield, kFire };

// Jumps straight to a battle. The roads before it are skipped, so hp, energy and traits still have
// their starting values.
KettleRun AtFog(int day, int leg) {
    KettleRun run = Start(day);
    run.leg = leg;
    BeginBattle(run);
    return run;
}

// Tries every pick from here on, and checks that none leaves the run's ranges.
bool CanBeWon(const KettleRun& run) {
    EXPECT_TRUE(run.step <= MaxSteps && run.hp >= 0 && run.energy >= 0 && run.energy <= MaxEnergy);
    if (run.done) return run.won;
    // The search stops at the first win, so the order of the picks affects its duration but not
    // its answer. Each branch advances its own copy, because Advance changes the run in place.
    for (const int pick : {2, 0, 1}) {
        if (!Plan(run, pick).ready) continue;
        KettleRun next = run;
        Advance(next, pick);
        if (CanBeWon(next)) return true;
    }
    return false;
}

TEST(Kettle, TheDayDecidesTheRoads) {
    KettleRun run = Start(0);
    const KettleScene scene = Describe(run);
    EXPECT_EQ(scene.title, "渡口起灶");
    EXPECT_EQ(scene.choices[0].detail, "血-5 气+2 摇铃+1 另16分");
    EXPECT_EQ(scene.choices[1].title, "换柴·姜");
    EXPECT_EQ(scene.choices[2].detail, "血0 气+1 护锅+1");
    Advance(run, 0);
    // The 16 extra points announced by the choice come on top of 100 for the road itself.
    EXPECT_EQ(run.log, "抄近路，添盐 · 摇铃+1 · +116分");
    EXPECT_EQ(Describe(run).traits, "姜0  荷0  盐1  三味齐，借火省 1 气");
    Advance(run, 2);
    EXPECT_TRUE(Describe(run).combat);
}

// The fog has 28 life: bell 5, fire 13 and shield 6 leave 4, which the last bell clears. The heavy
// blow is announced as 10, but 2 get through the shield.
TEST(Kettle, TheDayDecidesTheFogs) {
    EXPECT_EQ(AtFog(0, 6).foe, 3);
    EXPECT_EQ(AtFog(0, 6).life, 50);
    KettleRun run = AtFog(0, 3);
    EXPECT_EQ(run.life, 28);
    EXPECT_EQ(Describe(run).intent, "乌云怪 · 吞气 伤3 扣1气");
    EXPECT_EQ(Preview(run, kFire).detail, "消雾 13 · 需3气");
    Advance(run, kBell);
    EXPECT_EQ(run.log, "摇铃消雾 5 · 失血 3 · 气+1");
    Advance(run, kFire);
    EXPECT_EQ(Describe(run).intent, "乌云怪 · 重击 伤10 宜护锅");
    Advance(run, kShield);
    EXPECT_EQ(run.log, "护锅消雾 6 · 失血 2 · 气+1");
    Advance(run, kBell);
    EXPECT_EQ(run.log, "摇铃驱散浓雾 · +112分");
    EXPECT_EQ(run.leg, 4);
    EXPECT_EQ(run.hp, 14);
}

// Life 5 is exactly what one bell removes, so a single pick ends the run. Once done, a run offers
// no choices and refuses further picks.
TEST(Kettle, TheLastFogPaysForWhatIsLeft) {
    KettleRun run = AtFog(0, 6);
    run.round = 2;
    run.life = 5;
    run.hp = 10;
    run.energy = 1;
    Advance(run, kBell);
    EXPECT_EQ(run.points, 190);
    EXPECT_EQ(Describe(run).intent, "热汤送到了");
    EXPECT_TRUE(Describe(run).choices.empty());
    EXPECT_EQ(HintOf([&] { Advance(run, 0); }), "本次送汤已结束");
}

TEST(Kettle, ARunIsLostToTimeOrToWounds) {
    KettleRun slow = AtFog(0, 6);
    // Shields alone cannot clear this fog within the six rounds. The loop also proves that the run
    // lasts that long, since Advance would throw on a run that had ended sooner.
    for (int round = 0; round < MaxRounds; ++round) Advance(slow, kShield);
    EXPECT_EQ(Describe(slow).intent, "六回合未能散雾");
    EXPECT_EQ(Describe(slow).story, Consolation);

    KettleRun hurt = AtFog(0, 6);
    hurt.hp = 1;
    Advance(hurt, kBell);
    EXPECT_EQ(Describe(hurt).intent, "气血用尽");
}

TEST(Kettle, PicksThatCannotBePaidAreRefused) {
    KettleRun run = Start(0);
    // The short cut costs 5 hp and is refused at exactly 5, because it may not use up the last of
    // them. Refused picks do not count as steps.
    run.hp = 5;
    run.energy = 1;
    EXPECT_EQ(HintOf([&] { Advance(run, 0); }), "气血不够走近路");
    EXPECT_EQ(HintOf([&] { Advance(run, 1); }), "灯气不足，换一项试试");
    EXPECT_EQ(HintOf([&] { Advance(run, 3); }), "请从三项中选一项");
    EXPECT_EQ(run.step, 0);
    EXPECT_EQ(HintOf([] { Start(-1); }), "送汤日子不对");
}

TEST(Kettle, EveryNightOfTheFourSeasonsCanBeWon) {
    for (int day = Rules::kWeek; day < Rules::kWeek + 28; ++day) EXPECT_TRUE(CanBeWon(Start(day))) << day;
}

}  // namespace
}  // namespace jichuan::Kettle
