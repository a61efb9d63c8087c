// The lamp trail and the weekly trial.
#include "app/Trail.h"
#include "base/Days.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Rules.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class LampTrail : public Journey {
protected:
    // The progress is set before the page opens, so the page is built from it and not merely
    // refreshed.
    Player& Arrive(const std::string& page, const std::function<void(Hero&)>& setUp, std::string_view name = "阿栗") {
        Player& player = Register(name);
        Edit(player, setUp);
        return player.Go(page);
    }

    static void StrikeToTheEnd(Player& player) {
        // Moves are sent directly, past the buttons and the spacing between taps. Settling after
        // each one matters, since the loop reads whether the fight goes on from the hero that the
        // reply brings. There is no limit on rounds, so strikes must be able to end the fight
        // either way.
        while (player.Hero().fighting) {
            player.Trail().Act("move", Move::Strike);
            player.Settle();
        }
        player.Wait(1);
    }

    // Fills from the first lamp onward and leaves the later ones as they were; the list must
    // already hold at least that many lamps.
    static void Light(Hero& h, int lamps, int stars) { std::fill_n(h.beyond.stars.begin(), lamps, stars); }
};

class WeeklyTrial : public LampTrail {
protected:
    void Score(Hero& h, std::vector<int> best) const {
        Finished(h);
        // The scores are dated with the current week, so the page takes them as this week's
        // results.
        h.trial.week = Rules::TrialWeek(now);
        h.trial.best = std::move(best);
    }

    // A trial week is named by a day number, so adding 7 gives the start of the next one. The
    // result is in seconds, ready for Pass.
    int64_t UntilMonday() const { return FairAt(Rules::TrialWeek(now) + 7) - now; }
};

TEST(LampTales, RememberTheDecisionsOfTheMainRoad) {
    Hero h;
    EXPECT_THAT(BeyondStory(h, 9), testing::StartsWith("渡头捎来"));
    // The same lamp tells its story differently once decisions have been made; the hero above,
    // with none, gets the general opening.
    h.decisions = {1, 2, 0, 0};
    EXPECT_THAT(BeyondStory(h, 9), testing::StartsWith("借过船灯的船工捎来"));
    EXPECT_THAT(BeyondStory(h, 18), testing::StartsWith("帽檐接过饼的老师傅说"));
    EXPECT_THAT(BeyondStory(h, 27), testing::StartsWith("四喜灶收到"));
}

TEST_F(LampTrail, ALampIsLitAndTheTrailPatrolledTwiceADay) {
    Player& player = Arrive("beyond", MidGame);
    Look(player, "beyond-dark");
    EXPECT_TRUE(Sees(player.Tap("巡灯 2/2"), "先点亮一盏灯。每日零点恢复两次。"));

    StrikeToTheEnd(player.Tap("前去点灯"));
    EXPECT_TRUE(Sees(player.Back(), "最佳  3 星")) << "the lamp just fought is shown";

    const int ore = player.Hero().ore;
    player.Tap("巡灯 2/2");
    Look(player, "beyond-patrol");
    // Two patrols bring the counter from 2 to 0, and the last tap just explains why there is no
    // third. The ore confirms it, with exactly two sweeps of the first lamp.
    player.Tap("巡灯").Tap("巡灯 1/2").Tap("巡灯").Tap("巡灯 0/2");
    EXPECT_TRUE(Sees(player, "今日已巡灯两次"));
    EXPECT_EQ(player.Hero().ore, ore + 2 * Rules::SweepOre(0));

    player.Press(360, 800);
    // The tests start at noon, as the trial's countdown of 4 days 12 hours shows, so half a day
    // reaches midnight and restores the patrols. The page waits for the finger to lift before it
    // is redrawn.
    Pass(kSecondsPerDay / 2);
    EXPECT_TRUE(Sees(player, "巡灯 0/2")) << "not under a finger";
    EXPECT_TRUE(Sees(player.Release().Wait(0.1), "巡灯 2/2"));
}

TEST_F(LampTrail, SwipesChangeTheAreaAndAClosedLampLeadsToWhatBlocksIt) {
    Player& player = Arrive("beyond", [](Hero& h) { MidGame(h), Light(h, 5, 2); });
    Look(player, "beyond-map");
    // A drag of 64 to the left is still too short and 65 turns the page. The drag to the right
    // does nothing, because the first area has none before it.
    const auto swipe = [&player](float dx) -> Player& { return player.Drag({360, 520}, {360 + dx, 520}); };
    EXPECT_TRUE(Sees(swipe(200), "6  两只左鞋"));
    EXPECT_TRUE(Sees(swipe(-64), "6  两只左鞋"));
    EXPECT_TRUE(Sees(swipe(-65), "10  伞下晴天"));
    Look(player, "beyond-locked");
    // Five lamps are lit, so lamp 10 is closed, and the button leads to lamp 6, the first one
    // still dark.
    EXPECT_TRUE(Sees(player.Tap("前往第 6 关"), "6  两只左鞋"));
    EXPECT_EQ(player.Tap("连行").Page(), "journey");
    EXPECT_EQ(player.Back().Tap("雪夜关").Tap("回到主线").Page(), "map");
    EXPECT_EQ(network.Count("act", "beyond"), 0);
}

TEST_F(LampTrail, EtchingRaisesTheAttackAndBackClosesTheViewsFirst) {
    // The single star must be set after Light, which would overwrite it. Eight lamps with 3 stars
    // and one with 1 make the 25 of 108 shown below, and index 4 is lamp 5, where the search for
    // missing stars ends up.
    Player& player = Arrive("beyond", [](Hero& h) { MidGame(h), Light(h, 9, 3), h.beyond.stars[4] = 1; });
    const int attack = Rules::BeyondAttack(player.Hero(), 0);
    player.Tap("灯谱");
    Look(player, "beyond-book");
    player.Tap("刻灯");
    Look(player, "beyond-etch");
    player.Tap("确认刻灯");
    EXPECT_GT(Rules::BeyondAttack(player.Hero(), 0), attack);
    EXPECT_TRUE(Sees(player, "莲灯   1 阶"));

    player.Back().Tap("25 / 108 星");
    Look(player, "beyond-index");
    EXPECT_TRUE(Sees(player.Tap("去摘余星"), "5  第七码头"));
    EXPECT_EQ(player.Back().Page(), "home");
}

TEST_F(LampTrail, TheFinaleWaitsForTheLastLampAndKnowsAPerfectTrail) {
    Player& player = Arrive("home", [](Hero& h) { Finished(h), Light(h, 35, 3); });
    // With 35 of 36 lamps lit, asking for the finale shows the last lamp instead.
    player.Trail().beyond.GoToFinale();
    EXPECT_TRUE(Sees(player, "前去点灯"));

    Edit(player.Go("home"), [](Hero& h) { h.beyond.stars[35] = 2; });
    EXPECT_TRUE(Sees(player.Go("beyond").Tap("尾声"), "一桌长凳"));
    Look(player, "beyond-finale");
    EXPECT_TRUE(Sees(player.Tap("去摘余星"), "36  开饭了"));
    Look(player, "beyond-last");

    // The last lamp goes from 2 stars to 3, which completes 36 x 3 = 108. That alone changes the
    // finale's title, although the last rank is 8 where the others are 9.
    Edit(player, [](Hero& h) { Light(h, 36, 3), h.beyond.ranks = {9, 9, 9, 8}; });
    player.Tap("108 / 108 星").Tap("查看灯谱");
    Look(player, "beyond-book-full");
    EXPECT_TRUE(Sees(player.Tap("舆图").Tap("尾声"), "万家同席"));
    EXPECT_EQ(player.Tap("回四喜灶").Page(), "home");
}

TEST_F(WeeklyTrial, AWinEarnsAGiftAndARankThatOutlastsTheWeek) {
    Player& player = Arrive("trial", MidGame);
    Look(player, "trial-enter");
    EXPECT_TRUE(Sees(player.Tap("周榜"), "尚无人上榜"));
    Look(player, "trial-unranked");
    StrikeToTheEnd(player.Back().Tap("上擂试招"));

    const int ore = player.Hero().ore;
    player.Tap("周礼");
    Look(player, "trial-gifts");
    EXPECT_TRUE(Sees(player.Tap("领取"), "已领取"));
    EXPECT_EQ(player.Hero().ore, ore + Rules::TrialAmounts[0]);
    EXPECT_TRUE(Sees(player.Tap("周榜"), "我的名次   1"));

    player.Back().Tap("上擂试招");
    // Monday comes while the fight is still running. Its result belongs to neither the new ranking
    // nor a new score, but the rank won earlier is found under last week.
    Pass(UntilMonday());
    StrikeToTheEnd(player);
    EXPECT_TRUE(Sees(player, "已换擂"));
    EXPECT_TRUE(Sees(player.Tap("查看新擂").Tap("周榜"), "此周暂无个人名次"));
    EXPECT_TRUE(Sees(player.Tap("上周"), "我的名次   1"));
}

TEST_F(WeeklyTrial, TheCountdownRunsAndMondayFetchesTheNewRanking) {
    Player& player = Arrive("trial", MidGame).Tap("周榜").Tap("上周");
    EXPECT_TRUE(Sees(player, "换擂  4天12时0分"));
    // With 30 seconds left the countdown still says one minute, so part of a minute is rounded up.
    // Both rankings have come from a single request so far; the second is sent when the week
    // changes.
    Pass(UntilMonday() - 30);
    EXPECT_TRUE(Sees(player, "换擂  0天0时1分"));
    EXPECT_EQ(network.Count("trial", "show"), 1);
    Pass(30);
    EXPECT_TRUE(Sees(player, "换擂  7天0时0分"));
    EXPECT_EQ(network.Count("trial", "show"), 2);
}

TEST_F(WeeklyTrial, TheHubOpensTheFirstTierWithoutAScore) {
    Player& player = Arrive("more", Finished);
    // The expected tier is the first one whose score is 0, even if a later tier has one: 300, 0,
    // 500 opens tier 1. With no zero left it is the last tier, 2. The foe's health tells which
    // tier was opened.
    for (const auto& [best, tier] : {std::pair<std::vector<int>, int>{{0, 0, 0}, 0},
                                     {{300, 0, 500}, 1},
                                     {{300, 400, 0}, 2},
                                     {{300, 400, 500}, 2}}) {
        // Going back to the hub first makes each case open the trial anew, so the tier chosen for
        // the previous case is not carried over.
        Edit(player.Go("more"), [&, best = best](Hero& h) { Score(h, best); });
        EXPECT_TRUE(
            Sees(player.Go("trial"), "对方  气血 " + std::to_string(Rules::TrialInfo(player.Hero(), tier, now).hp)));
    }
    Look(player, "trial-top");
}

TEST_F(WeeklyTrial, ASealIsMadeOnceAWeek) {
    Player& player = Arrive("trial", [this](Hero& h) { Score(h, {300, 400, 0}); });
    // Both the button's name and the place of the seal follow from the season of the current week,
    // so the test does not depend on its start date.
    const int season = Rules::TrialSeason(Rules::TrialWeek(now));
    player.Tap("四时印").Tap("制" + Rules::TrialSeasons[season] + "印");
    Look(player, "trial-seal-prompt");
    player.Tap("确认制印");
    EXPECT_EQ(player.Hero().trial.seals[season], 1);
    EXPECT_TRUE(Sees(player, "本周已制印"));
    player.Trail().Draw();
    Look(player, "trial-seals");
}

TEST_F(WeeklyTrial, TheRankingSurvivesMalformedRowsAndIgnoresAnotherWeek) {
    Player& player = Arrive("trial", MidGame);
    network.EditNextReply([](Reply& reply) {
        for (int i = 1; i <= 12; ++i) {
            reply.trial->current.push_back({i, i, 1900 - i, i % 4, "山友" + std::to_string(i), {400, 600, 900 - i}});
        }
        // The second row has one score where three belong and a seal number far out of range. It
        // must still be drawn, and so must the rows after it, up to the tenth; the eleventh and
        // twelfth are left out.
        reply.trial->current[1].best = {377};
        reply.trial->current[1].seal = 2'000'000'000;
    });
    player.Tap("周榜");
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"377", "0", "山友10"}));
    EXPECT_FALSE(player.Sees("山友11"));
    Look(player, "trial-ranking");

    // A ranking dated a week earlier is not shown as the current one; the page goes on waiting for
    // an answer.
    network.EditNextReply([](Reply& reply) { reply.trial->week -= 7; });
    EXPECT_TRUE(Sees(player.Tap("刷新周榜"), "等待驿站回信"));
}

}  // namespace
}  // namespace jichuan
