/*
 * Plays fights on the road, in the tower, on the lamp trail and in the weekly trial, from the
 * first move to the result page. Tests either tap their way in or send the starting action
 * directly, then set health or energy on the hero to force the outcome they need. Waits are part
 * of what is tested: some let a step finish, others stop in the middle of one to look at figures,
 * labels and clips. Two sources are compared throughout, the hero as the station reports it and
 * the nodes on the screen, which may be replaced when the page is rebuilt.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "features/journey/fight/StepAnimation.h"
#include "paint/PaperStage.h"
#include "rules/Trial.h"
#include "support/Journey.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

class Fights : public Journey {
protected:
    // Lets the fight play itself to its end.
    static void PlayOut(Player& player) {
        player.Tap("自动战斗");
        // Stops as soon as the fight page is left and gives up after 30 waits, so a fight that
        // does not end fails a later check instead of hanging the run. The extra wait lets the
        // result come up.
        for (int round = 0; round < 30 && player.Page() == "fight"; ++round) player.Wait(1);
        player.Wait(1);
    }
    static void Start(Player& player, const char* action, int arg) {
        // The action is sent without the page that normally offers it, so the hero must already be
        // allowed to take it. Settling afterwards lets the fight open before the test goes on.
        player.Trail().Act(action, arg);
        player.Settle();
    }
    static void FailWrites(Player& player) {
        // Only the creation of settings files fails. Reading them, and writing anything else,
        // works as usual, and the fault stays until it is replaced.
        player.Engine().disk.fault = [](Disk::Step step, const std::string& path) {
            return step == Disk::Step::Create && path.find("settings") != path.npos;
        };
    }
    // Counts from the start of the test, so the expected numbers below add up from one step to the
    // next.
    int Moves() const { return network.Count("act", "move"); }
};

TEST_F(Fights, TheFirstStageIsWonAndTheTacticIsKeptForThatAccountAndMode) {
    Player& player = Register("阿栗").Go("map");
    Look(player, "map-new");
    player.Tap("挑战此关");
    Look(player, "fight");
    player.Tap("摇风铃").Wait(0.35);
    Look(player, "fight-step");
    EXPECT_EQ(player.Hero().round, 2);
    player.Tap("拆招");
    Look(player, "fight-reason");
    player.Tap("战术  稳守").Tap("速攻");
    Look(player, "fight-tactics");
    PlayOut(player);
    Look(player, "result-won");
    EXPECT_TRUE(Sees(player, "过山成功"));
    EXPECT_EQ(player.Hero().stage, 1);

    player.Restart().Login("阿栗", kPassword).Go("map").Tap("挑战此关");
    EXPECT_TRUE(Sees(player, "战术  速攻"));
    Session& session = player.Session();
    // The key is taken during a fight on the road, so the running fight and the road must share
    // it. The mode and the account id change the key; slashes at the end of the address do not.
    const std::string key = TacticKey(session, kRunningFight);
    EXPECT_NE(TacticKey(session, FightMode::Tower), key);
    session.url += "//";
    EXPECT_EQ(TacticKey(session, FightMode::Road), key);
    ++session.net->id;
    EXPECT_NE(TacticKey(session, FightMode::Road), key);
    // 3 lies outside the range of tactics, and such a stored value reads as 0, not as whatever it
    // would index.
    player.Engine().settings.SetInt(key, 3);
    EXPECT_EQ(SavedTactic(player.Engine().settings, key), 0);
}

TEST_F(Fights, AFullDiskKeepsTheOldTacticButNotTheOldSwitches) {
    Player& player = Register("阿栗").Go("map").Tap("挑战此关").Tap("战术  稳守");
    FailWrites(player);
    // A tactic that cannot be stored is not used either: the old one stays and the player is told.
    // Speed and motion differ, as they change for the running game even when the write fails.
    player.Tap("养息");
    EXPECT_TRUE(Sees(player, "本机未能保存战术"));
    player.Back().Tap("1 倍速").Tap("动效开");
    for (const char* text : {"战术  稳守", "2 倍速", "静画"}) EXPECT_TRUE(Sees(player, text));
}

TEST_F(Fights, MovesAreSpacedAndUnreadyOnesExplained) {
    Player& player = Register("阿栗").Go("map").Tap("挑战此关").Tap("回春");
    EXPECT_TRUE(Sees(player, "气血已满，无需回春"));
    // Two taps without a wait between them send one move. The refused healing before them sent
    // none, so the count is 1.
    player.Tap("摇风铃").Tap("摇风铃");
    EXPECT_EQ(Moves(), 1);

    Edit(player, [](Hero& h) { h.energy = 0; });
    // The wait gets past the spacing between moves, so it is the missing energy that holds this
    // one back.
    player.Wait(0.3).Tap(520, 920);
    EXPECT_TRUE(Sees(player, "灯气不足"));
    EXPECT_EQ(Moves(), 1);
}

TEST_F(Fights, AutomaticPlayKeepsItsPaceAndStopsForTheRetreatPrompt) {
    Player& player = Register("阿栗").Go("map").Tap("挑战此关");
    // With 9000 health on both sides nobody falls while the moves are counted. Normal speed gives
    // 3 in 2.5 seconds, and double speed adds 4 in 2.25, which makes 7.
    Edit(player, [](Hero& h) { h.hp = h.maxHp = h.foeHp = h.foeMax = 9000; });
    player.Tap("自动战斗").Wait(2.5);
    EXPECT_EQ(Moves(), 3);
    player.Tap("1 倍速").Wait(2.25);
    EXPECT_EQ(Moves(), 7);

    player.Back().Back().Wait(2);
    EXPECT_EQ(Moves(), 7);
    player.Tap("撤退").Tap("确认撤退");
    EXPECT_EQ(player.Page(), "map");
}

TEST_F(Fights, AStepKnocksTheFoeBackAndLeavesNothingBehind) {
    Player& player = Register("阿栗").Go("map").Tap("挑战此关");
    // A reference to the interface's own anchors, so after a rebuild it leads to the new figures.
    // A copied pointer would still name the old one. The home position is copied, because it is
    // compared after the figure has moved.
    const Anchors& figures = player.Trail().ui.anchors;
    const Vec2 home = figures.enemy->Position();
    const int foeHp = player.Hero().foeHp;
    // Stops while the foe is pushed back and the damage label is up. After 0.6 seconds more the
    // foe must be exactly at home again and the label gone.
    player.Tap("摇风铃").Wait(0.33);
    const std::string damage = fmt::format("-{}", foeHp - player.Hero().foeHp);
    EXPECT_GT(figures.enemy->Position().x, home.x + 5);
    EXPECT_TRUE(Sees(player, damage));
    player.Wait(0.6);
    EXPECT_EQ(figures.enemy->Position(), home);
    EXPECT_THAT(player.Texts(), testing::Not(testing::Contains(damage)));
    EXPECT_NEAR(Recoil(0.31f + 0.26f * 0.354f, 0.31f), 1.1585f, 0.001f);

    // A rebuild takes the figures away from under a running step.
    player.Tap("摇风铃").Tap("拆招").Wait(0.4);
    EXPECT_EQ(figures.enemy->Position(), home);
}

TEST_F(Fights, ValuesOutOfRangeStillDrawAFight) {
    Player& player = Register("阿栗").Go("map");
    network.EditNextReply([](Reply& reply) {
        Hero& h = *reply.hero;
        // None of these can be used as an index as it stands, and the two zero maxima would divide
        // by zero in the health bars. The page must still draw, with both bars at 0.
        h.enemy = h.burst = h.stance = h.pet = h.mode = 99;
        h.maxHp = h.foeMax = 0;
        h.trial.week = 4;
    });
    player.Tap("挑战此关");
    EXPECT_TRUE(Sees(player, "0/0"));
    const auto* board = player.Trail().ui.Root().Child<FightInk>();
    EXPECT_EQ(board->own, 0);
    EXPECT_EQ(board->rival, 0);
}

TEST_F(Fights, AFightThatEndedElsewhereReturnsToTheMap) {
    Player& player = Register("阿栗").Go("map").Tap("挑战此关");
    Edit(player, [](Hero& h) { h.fighting = false; });
    EXPECT_TRUE(Sees(player, "挑战此关"));
}

TEST_F(Fights, TheResultOffersWhatComesNext) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { MidGame(h), h.level = 20; });
    Start(player, "fight", FightMode::Tower);
    Look(player, "fight-tower");
    PlayOut(player);
    player.Tap("再上一层");
    EXPECT_TRUE(Sees(player, "望灯塔 16 层"));
    PlayOut(player);

    player.Back().Tap("挑战此关");
    // One point of health against 90000 makes the next exchange a certain defeat.
    Edit(player, [](Hero& h) { h.hp = 1, h.foeHp = h.foeMax = 90000; });
    player.Tap("摇风铃").Wait(1);
    Look(player, "result-lost");
    for (const char* text : {"暂歇片刻", "气血耗尽", "提升实力"}) EXPECT_TRUE(Sees(player, text));
    EXPECT_EQ(player.Session().retryAfterStage, 10);

    // Winning from stage 11 brings the hero to 12, where a decision waits. The result must offer
    // that decision in place of the next stage.
    Edit(player, [](Hero& h) { h.stage = 11; });
    player.Back().Tap("挑战此关");
    PlayOut(player);
    EXPECT_TRUE(Sees(player, "灯下抉择"));
    EXPECT_FALSE(player.Sees("挑战下一关"));
}

TEST_F(Fights, TheTrailAndTheTrialHaveResultsOfTheirOwn) {
    Player& player = Register("阿栗");
    Edit(player, MidGame);
    Start(player, "beyond", 0);
    Look(player, "fight-beyond");
    PlayOut(player);
    Look(player, "result-beyond");
    EXPECT_TRUE(Sees(player, "0 星升至 3 星"));
    EXPECT_EQ(player.Tap("看下一关").Page(), "beyond");

    Start(player, "trialStart", 10 * Rules::TrialWeek(now));
    Look(player, "fight-trial");
    PlayOut(player);
    Look(player, "result-trial");
    EXPECT_TRUE(Sees(player, "上擂得胜"));

    player.Tap("再试一次");
    // The week has at most 4 days 12 hours left, so six days pass its end while the fight is open.
    // The next move then finds the trial expired.
    Pass(6 * 86400);
    player.Tap("摇风铃").Wait(1);
    Look(player, "result-expired");
    EXPECT_TRUE(Sees(player, "本周已换场"));
    EXPECT_EQ(player.Tap("查看新擂").Page(), "trial");
}

TEST_F(Fights, LeavingAFightReturnsToTheLampOrTierThatWasFought) {
    Player& player = Register("阿栗");
    Edit(player, Finished);
    // Twenty lamps are lit, so the next dark one is 21. Coming back to 18 therefore shows that the
    // lamp just fought was remembered and not worked out from progress.
    Edit(player, [](Hero& h) { std::fill_n(h.beyond.stars.begin(), 20, 1); });
    player.Go("map").Tap("灯外山河").Tap("听雨坊").Tap("再试一回").Back().Tap("确认撤退");
    EXPECT_TRUE(Sees(player, "18  放晴半日"));
    EXPECT_EQ(player.Back().Page(), "map");

    player.Go("trial").Tap("问鼎").Tap("上擂试招").Tap("撤退").Tap("确认撤退");
    EXPECT_TRUE(Sees(player, "问鼎计入灯谱加成"));
    PlayOut(player.Tap("试手").Tap("上擂试招"));
    EXPECT_TRUE(Sees(player.Tap("周礼"), "每档可领一次"));
}

// Only in the lamp trail does the damage start below the rule strip; the trial's rises where the road's does.
TEST_F(Fights, DamageRisesBelowTheLampTrailsRuleStripOnly) {
    Player& player = Register("阿栗");
    Edit(player, MidGame);
    const auto damageTop = [this, &player] {
        // The large health keeps the foe standing long enough to strike back. The label looked for
        // is the hero's loss, so its text is worked out from the health before and after the move.
        Edit(player, [](Hero& h) { h.foeHp = h.foeMax = 90000; });
        const int hp = player.Hero().hp;
        player.Tap("摇风铃").Wait(0.72);
        const std::string damage = fmt::format("-{}", hp - player.Hero().hp);
        for (const auto& shown : player.Engine().scene.VisibleLabels()) {
            if (shown.label->Text().ends_with(damage)) return shown.screenRect.y;
        }
        // FAIL cannot be used in a lambda that returns a value, so the failure is recorded here
        // and 0 returned.
        ADD_FAILURE() << "no label " << damage;
        return 0.f;
    };

    Start(player, "beyond", 0);
    const float trail = damageTop();
    player.Tap("撤退").Tap("确认撤退");
    Start(player, "trialStart", 10 * Rules::TrialWeek(now));
    const float trial = damageTop();
    Look(player, "fight-trial-step");
    EXPECT_GT(trail, 342);
    EXPECT_LT(trial, 326);
    // Both labels are measured at the same moment of the step, so their rise cancels out and the
    // difference of the starting heights is left: 384 - 326 = 58.
    EXPECT_NEAR(trail - trial, 384 - 326, 0.5f);
}

TEST_F(Fights, AKeeperFightsOnItsOwnRig) {
    Player& player = Register("阿栗");
    // The first two lamps are lit so that the third, index 2, is open to fight.
    Edit(player, [](Hero& h) { MidGame(h), std::fill_n(h.beyond.stars.begin(), 2, 1); });
    Start(player, "beyond", 2);
    Edit(player, [](Hero& h) { h.foeHp = h.foeMax = 90000; });
    // Looks the figure up afresh each time, since a step may rebuild the page and a kept pointer
    // would then be stale. It gives null when the keeper is missing or has no stage of its own,
    // hence the check before the clip name is read.
    const auto keeper = [&player] {
        const Node* figure = player.Trail().ui.Root().Find("守灯人");
        return figure != nullptr ? figure->Child<PaperStage>() : nullptr;
    };
    ASSERT_NE(keeper(), nullptr);
    player.Tap("摇风铃").Wait(0.5);
    ASSERT_NE(keeper(), nullptr);
    EXPECT_THAT(keeper()->ClipName(), testing::AnyOf("strike", "heavy"));
    Look(player, "fight-keeper");
}

TEST_F(Fights, TheLastLampLeadsToTheFinale) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { Finished(h), h.beyond.stars.assign(36, 3), h.beyond.ranks.assign(4, 9); });
    Start(player, "beyond", 35);
    Look(player, "fight-keeper");
    // One point left lets automatic play win at the first blow, so the test does not depend on the
    // hero's strength.
    Edit(player, [](Hero& h) { h.foeHp = 1; });
    PlayOut(player);
    EXPECT_EQ(player.Tap("看尾声").Page(), "beyond");
}

}  // namespace
}  // namespace jichuan
