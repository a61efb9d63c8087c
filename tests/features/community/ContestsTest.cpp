/*
 * Plays the two contests of the community, the arena and the guild league, from the first fight to
 * the award in a later season or week. Both players live on one station, so what one does changes
 * what the other's page should show. Time is skipped by moving the clock and signing in again,
 * after which the settlement waits to be claimed. The last test alters replies on their way to the
 * client, to see that unknown ids, tactics and absent parts still give a usable page.
 */
#include "app/Trail.h"
#include "base/Days.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class ContestJourney : public Journey {
protected:
    // Members are initialised before the constructor's body runs, so `ali` is registered by the
    // time it is edited, although it is declared further down.
    ContestJourney() { Edit(ali, MidGame); }

    // Without the last toast.
    void LookCalmly(Player& player, std::string_view name) { Look(player.Wait(3.2), name); }
    void ComeBackAfter(int days) {
        Pass(days * kSecondsPerDay);
        ali.Restart().Login("阿栗", kPassword);
    }
    static void Found(Player& player, std::string_view guild) {
        player.Go("league").Tap("找山门").Tap("山门名").Type(guild).Tap("开创山门").Go("league");
    }
    // With the tactic that beats the defender's.
    static Player& Attack(Player& player, int site) {
        // The tactic after the defender's beats it, wrapping at three: stance 2 gives column 0 at
        // x 145, stance 0 gives x 359. Sites are 146 apart, so site 1 is attacked at y 776. The
        // stance comes from the last view received, which may be out of date.
        const int stance = player.Session().net->league->sites[site].stance;
        return player.Tap(145 + 214 * ((stance + 1) % 3), 482).Tap(596, 630 + 146 * site);
    }

    Player& ali = Register("阿栗");
    Player& gu = Register("菇仔");
};

TEST_F(ContestJourney, AnArenaSeasonIsFoughtSettledAndSpent) {
    Look(ali.Go("arena"), "arena-matches");
    Look(ali.Tap("战报"), "arena-no-reports");
    EXPECT_TRUE(Sees(ali.Tap("去约战").Tap("奇招").Tap(600, 626), "论道胜出"));
    EXPECT_TRUE(Sees(ali, "对手  菇仔"));
    LookCalmly(ali, "arena-report");
    EXPECT_TRUE(Sees(ali.Back().Tap("换一批"), "换一批 1/3"));
    // With the fight above this makes five, the day's allowance, so the next try is put off until
    // tomorrow.
    for (int fight = 1; fight < 5; ++fight) ali.Tap("挑战").Tap("继续约战");
    EXPECT_TRUE(Sees(ali, "明日再来"));
    EXPECT_TRUE(Sees(ali, "本日已无换批次数"));
    Look(ali.Tap("战报"), "arena-reports");
    EXPECT_TRUE(Sees(ali.Tap("复盘"), "返回战报"));
    Look(ali.Tap("赛榜"), "arena-ladder");

    ComeBackAfter(28);
    EXPECT_TRUE(ali.Trail().ReadyDot("calendar"));
    EXPECT_TRUE(Sees(ali.Go("arena").Tap("赛榜").Tap("看上期"), "/ 5 场"));
    Look(ali.Tap("结算"), "arena-settlement");
    EXPECT_TRUE(Sees(ali.Tap("领取 "), "暂无待领的赛季奖励"));

    const int chests = ali.Hero().chest;
    Look(ali.Tap("兑换").Tap("40 段位币"), "arena-order");
    EXPECT_FALSE(ali.Back().Sees("确认兑换"));
    EXPECT_TRUE(Sees(ali.Tap("40 段位币").Tap("确认兑换"), "今日已换完"));
    EXPECT_EQ(ali.Hero().chest, chests + 1);
    LookCalmly(ali, "arena-goods");

    EXPECT_TRUE(Sees(ali.Go("home").Go("arena"), "今日已换完"));
    // Another account in the same running app must get its own arena, not the used-up day of the
    // one before.
    ali.Trail().BackTitle();
    EXPECT_TRUE(Sees(ali.Login("菇仔", kPassword).Go("arena"), "换一批"));
}

TEST_F(ContestJourney, AStrongholdIsTakenHeldAndPaidFor) {
    Look(ali.Go("league"), "league-guildless");
    Found(ali, "松风门");
    Found(gu, "听雨楼");
    EXPECT_TRUE(Sees(Attack(ali, 1), "风铃崖   攻占成功"));
    LookCalmly(ali, "league-details");
    EXPECT_TRUE(Sees(ali.Tap("返回据点"), "本门 · 巡山纸偶 NPC"));

    // The page of 菇仔 still shows the site as it was before 阿栗 took it. The first attack only
    // brings the new view; the second reads the new stance from it and is fought.
    EXPECT_TRUE(Sees(Attack(gu, 1), "据点形势已变"));
    EXPECT_TRUE(Sees(Attack(gu, 1), "守方    松风门 · 山门驻防"));
    // Attacking a site one's own guild holds strengthens its defence.
    EXPECT_TRUE(Sees(Attack(ali, 1), "增防成功"));
    EXPECT_TRUE(Sees(ali.Back(), "明日再来"));
    Look(ali, "league-sites");
    EXPECT_TRUE(Sees(ali.Tap("战报"), "外门来攻"));
    Look(ali, "league-news");
    Look(ali.Tap("贡献"), "league-roster");

    ComeBackAfter(5);
    EXPECT_TRUE(ali.Trail().ReadyDot("league"));
    EXPECT_TRUE(Sees(ali.Go("league").Tap("山门榜").Tap("往前一届"), "守点 +75"));
    EXPECT_FALSE(ali.Sees("往前一届"));
    Look(ali, "league-board");
    const int coins = ali.Hero().coins;
    Look(ali.Tap("结算"), "league-awards");
    EXPECT_TRUE(Sees(ali.Tap("领取周奖"), "暂无待领取的周奖"));
    EXPECT_EQ(ali.Hero().coins, coins + 80 + 2 * (12 + 7));
}

TEST_F(ContestJourney, OddViewsAreDrawnSafely) {
    Found(ali, "松风门");
    // The values lie outside the known sites and tactics: a site id of 7, a stance of -4, and a
    // record from a stranger put in front. They must not be used as indexes or mistaken for the
    // fight just made.
    network.EditNextReply([](Reply& reply) {
        LeagueView& league = *reply.league;
        league.sites[0].id = 7;
        league.sites[1].stance = -4;
        league.records[0].site = league.records[0].counter = 9;
        league.records.insert(league.records.begin(), {.id = 99, .owner = 99, .name = "同门"});
    });
    EXPECT_TRUE(Sees(Attack(ali, 0), "出战者    阿栗"));
    // Site 0 now has an id without a known name, so its usual one is not shown.
    EXPECT_FALSE(ali.Back().Sees("灵泉渡"));

    // A view that is not full gives a summary with a button to fetch the rest.
    network.EditNextReply([](Reply& reply) { reply.league->full = false; });
    Look(ali.Tap("刷新"), "league-summary");
    network.EditNextReply([](Reply& reply) { reply.league.reset(); });
    EXPECT_TRUE(Sees(ali.Tap("查看赛场"), "当前驿站未开启山门联赛"));

    network.EditNextReply([](Reply& reply) { reply.arena->rivals[0].style = 3; });
    EXPECT_TRUE(Sees(ali.Go("arena"), "菇仔"));
    network.EditNextReply([](Reply& reply) { reply.arena->full = false; });
    EXPECT_TRUE(Sees(ali.Tap("刷新"), "查看赛场"));
    network.EditNextReply([](Reply& reply) { reply.arena.reset(); });
    Look(ali.Tap("查看赛场"), "arena-absent");
    EXPECT_EQ(ali.Tap("回山舍").Page(), "home");
}

}  // namespace
}  // namespace jichuan
