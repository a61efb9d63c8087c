/*
 * Plays the story road, automatic journeys, preparation plans and rehearsals on made-up heroes,
 * and compares the results with exact texts and numbers. A journey changes the hero it is given
 * and returns a slip of what happened, while a plan leaves the hero alone until it is applied. The
 * code of a plan links the steps: PlanPreparation makes it, ApplyPreparation checks it, and
 * Rehearse takes the whole plan to compare the hero before and after.
 */
#include "rules/Heroes.h"

namespace jichuan::heroes {
namespace {

using namespace Rules;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Road, AVolumeEndsInAChoiceAndTheChoicesInAnEnding) {
    Hero h = Traveller(24, 24);
    // The zero marks the fourth volume as unanswered, which makes Story show the crossing text and
    // bars fighting. Choosing 2 completes the mixed set 1, 1, 2, 2, and the two uniform sets tried
    // below lead to different endings.
    h.decisions = {1, 1, 2, 0};
    EXPECT_EQ(Story(h), Crossing[3]);
    EXPECT_EQ(Refused(h, "fight"), "暂不可用 · 到故事中作出抉择");
    EXPECT_EQ(Do(h, "choose", 2), "四喜灶开张 · 攻势 +4% · 星砂10");
    EXPECT_EQ(Place(h), "四喜灶");
    EXPECT_THAT(Story(h), StartsWith("四碗热饭 · "));
    h.decisions = {1, 1, 1, 1};
    EXPECT_THAT(Story(h), StartsWith("一条灯街 · "));
    h.decisions = {2, 2, 2, 2};
    EXPECT_THAT(Story(h), StartsWith("长明小灶 · "));
    // One comparison covers both calls, because the joined text is empty only if each part is.
    EXPECT_EQ(RoadEcho(4, 1) + RoadEcho(0, 3), "");
}

TEST(Journeys, ChangeTheHeroAsTheSingleActionsWould) {
    Hero h = Traveller(4, 20), byHand = h;
    std::vector<std::string> reported;
    // From stage 4 the two wins are stages 5 and 6. Stage 6 closes a volume, so the slip names the
    // pending choice as its reason to stop although the limit of 2 is used up as well.
    const JourneySlip slip = RunJourney(h, JourneyMode::Road, 2, TacticKind::Swift, kNoon,
                                        [&](std::string_view action, int) { reported.emplace_back(action); });
    EXPECT_EQ(slip.stop, "卷末到了，请亲自做出抉择");
    EXPECT_EQ(std::tuple(slip.first, slip.wins, slip.items.at(0)), std::tuple(5, 2, 78 + 85));
    EXPECT_THAT(slip.bonds, ElementsAre(0, 2, 2));
    EXPECT_THAT(reported, ElementsAre("fight", "auto", "fight", "auto"));
    // Replaying the recorded moves one at a time must give an equal hero. RunJourney therefore may
    // not take a shortcut that the single actions lack, nor leave a move out of its legs.
    for (const JourneyLeg& leg : slip.legs) {
        Do(byHand, "fight");
        for (int move : leg.moves) Do(byHand, "move", move);
    }
    EXPECT_EQ(h, byHand);
}

TEST(Journeys, StopAtALossAFullBagOrTheEndOfAnArea) {
    // The lost fight still gets a leg of its own, so the slip holds one leg out of the three
    // allowed.
    Hero h = Traveller(13, 1);
    JourneySlip slip = RunJourney(h, JourneyMode::Road, 3, 0, kNoon);
    EXPECT_EQ(std::pair(slip.legs.size(), slip.stop), std::pair(size_t{1}, std::string("气血耗尽，先歇一歇")));

    h = Traveller(1, 24);
    // Room for two more lets the sweep begin but not finish: it stops at 2 breaths out of a limit
    // of 4. Sweeping adds nothing to the wins.
    h.food = InventoryCap - 2;
    slip = RunJourney(h, JourneyMode::Sweep, 4, 0, kNoon);
    EXPECT_EQ(slip.stop, "松子将满，先整理行囊");
    EXPECT_EQ(std::pair(slip.breaths, slip.wins), std::pair(2, 0));

    // Seven lit places make the eighth the next one, and the slip counts from one, hence first is
    // 8.
    std::fill_n(h.beyond.stars.begin(), 7, 1);
    slip = RunJourney(h, JourneyMode::Beyond, 2, 0, kNoon);
    EXPECT_EQ(slip.stop, "本地点亮，去看看下一处山河");
    EXPECT_EQ(std::pair(slip.first, slip.stars), std::pair(8, 6));
}

TEST(Journeys, AreRefusedWithTheReason) {
    // The hero is taken by value, so each attempt works on a copy and h changes only where the
    // test assigns to it.
    const auto hint = [](Hero h, int mode, int limit = 1, int tactic = 0) {
        return HintOf([&] { RunJourney(h, mode, limit, tactic, kNoon); });
    };
    Hero h = Traveller(6, 10);
    h.dailyWins = 2;
    h.chest = InventoryCap;
    EXPECT_EQ(hint(h, JourneyMode::Patrol), "山灵匣将满，先整理行囊");
    h.chest = 0;
    EXPECT_EQ(hint(h, JourneyMode::Patrol, 2), "行程超出本段可选次数，请重新核对");
    EXPECT_EQ(hint(h, JourneyMode::Sweep, 1, 1), "行程或战术有误");
    // Stage 6 ends the first volume, so taking back its answer leaves a choice open. That holds up
    // the tower too, not just the road.
    h.decisions[0] = 0;
    EXPECT_EQ(hint(h, JourneyMode::Tower), "卷末到了，请亲自做出抉择");
    EXPECT_EQ(hint(Newcomer(), JourneyMode::Road), "主线首关后可结伴连行");
    EXPECT_EQ(hint(Traveller(1, 1), JourneyMode::Tower), "通过主线第二关后开放");
    EXPECT_EQ(hint(Traveller(24, 24), JourneyMode::Road), "四卷已走完，可重温结局");
}

// Each call builds the same hero afresh, so a test can compare a hero it has used with a new one
// to show that nothing changed.
Hero Provisioned() {
    Hero h = Traveller(5, 6);
    h.coins = 250;
    h.ore = 50;
    h.bonds[0] = 2;
    h.beyond.stars[0] = 3;
    return h;
}

TEST(Preparing, EachGoalHasItsOwnOrder) {
    const Hero h = Provisioned();
    // A code has four characters for each step, a letter and three digits, so these twenty
    // characters are the five steps asked for. The order is part of the code, and the same hero
    // gets a different one for each goal.
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Road, 0, 5, kNoon).code, "F000P000B000F100S000");
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Tower, 0, 5, kNoon).code, "F100P000B100F200F101");
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Beyond, 0, 5, kNoon).code, "E000P000B000E001B100");
}

TEST(Preparing, LeavesTheReserveAlone) {
    Hero h = Provisioned();
    // At reserve 2 the plan spends none of the 250 coins. The two reasons below differ in what the
    // player can do: while coins are held back, a lower reserve is suggested, but with no coins
    // left that advice would be pointless.
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Road, 2, 5, kNoon).coins, 0);
    h.pages = h.food = 0;
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Road, 2, 5, kNoon).blocked, "预留后不够用，可调低预留");
    h.coins = 0;
    EXPECT_EQ(PlanPreparation(h, PrepGoal::Road, 2, 5, kNoon).blocked, "暂时没有可提升的项目");
}

TEST(Preparing, AppliesExactlyThePlanShownOrNothing) {
    Hero h = Provisioned();
    const PreparationPlan plan = PlanPreparation(h, PrepGoal::Road, 0, 5, kNoon);
    // The code was made for five steps and is handed in with a limit of four. The plan worked out
    // for four does not match it, so the whole preparation is refused and the hero stays equal to
    // a new one.
    EXPECT_EQ(HintOf([&] { ApplyPreparation(h, PrepGoal::Road, 0, 4, plan.code, kNoon); }), "整备内容有变，请重新核对");
    EXPECT_EQ(h, Provisioned());
    EXPECT_EQ(ApplyPreparation(h, PrepGoal::Road, 0, 5, plan.code, kNoon), "炉边整备完成 · 共 5 项");
    // The plan's coins are its cost: 250 - 100 leaves the 150 checked below. The power it promised
    // must be the power the hero really has afterwards.
    EXPECT_EQ(std::tuple(plan.coins, plan.ore, plan.bonds, plan.partner), std::tuple(100, 4, 2, 0));
    EXPECT_EQ(std::pair(h.coins, Power(h)), std::pair(150, plan.resultPower));
}

TEST(Rehearsing, DependsOnThePlanAndNotOnTheHerosLuck) {
    Hero h = Provisioned();
    const PreparationPlan plan = PlanPreparation(h, PrepGoal::Road, 0, 5, kNoon);
    const Rehearsal rehearsal = Rehearse(h, PrepGoal::Road, 0, plan, kNoon);
    EXPECT_EQ(std::pair(rehearsal.index, rehearsal.enemy), std::pair(6, 4));
    // The first example fights with the life from before the plan and the fourth with the life
    // after it, so comparing entries 0 and 3 shows what the preparation is worth.
    EXPECT_EQ(std::pair(rehearsal.examples[0].maxHp, rehearsal.examples[3].maxHp),
              std::pair(plan.life, plan.resultLife));
    EXPECT_GT(rehearsal.health[3], rehearsal.health[0]);
    // A different seed must leave the rounds as they were, or a rehearsal would give away how the
    // hero's next real fight will go.
    h.seed = 1;
    EXPECT_EQ(Rehearse(h, PrepGoal::Road, 0, plan, kNoon).rounds, rehearsal.rounds);

    // Here the reason comes back in the result, whereas a refused journey has to be caught through
    // HintOf.
    h.herbs = InventoryCap;
    EXPECT_EQ(Rehearse(h, PrepGoal::Road, 0, plan, kNoon).blocked, "草药将满，先整理行囊");
    EXPECT_EQ(Rehearse(Newcomer(), PrepGoal::Road, 0, plan, kNoon).blocked, "通过主线首关且空闲时才能演练");
}

}  // namespace
}  // namespace jichuan::heroes
