// Roaming and the trail book.
#include "app/Trail.h"
#include "base/Days.h"
#include "rules/Rules.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using Rules::Routes;

class Wilds : public Journey {
protected:
    static Player& Explore(Player& player, int site) {
        return player.Tap(Routes[site].name).Tap("首次探访").Tap(Routes[site].left).Tap("确认选择");
    }
};

using Goals = Journey;

TEST_F(Wilds, AFirstVisitPitchesACampThatPaysAfterFiveMinutes) {
    Player& player = Register("阿栗").Go("roam").Wait(1.1);
    EXPECT_TRUE(Sees(player, "初探后自动驻足"));
    Look(player, "roam-new");

    player.Tap("首次探访").Wait(3.2);
    Look(player, "roam-encounter");
    player.Tap(Routes[0].right);
    Look(player, "roam-confirm");
    EXPECT_TRUE(Sees(player.Back(), Routes[0].story));
    player.Tap(Routes[0].left).Tap("确认选择");
    EXPECT_EQ(player.Hero().roam.choices[0], 1);

    Pass(280);
    EXPECT_TRUE(Sees(player.Wait(0.6).Tap("收取"), "每五分钟积累一刻"));
    Pass(20);
    player.Wait(0.6);
    Look(player, "roam-due");
    const int stamps = player.Hero().roam.tokens;
    EXPECT_GT(player.Tap("收取").Hero().roam.tokens, stamps);
    EXPECT_EQ(network.Count("act", "roamCollect"), 1);
}

TEST_F(Wilds, AnEncounterHoldsThePageAndWaitsForTheOldCampsHarvest) {
    Player& player = Register("阿栗");
    Edit(player, MidGame);
    Explore(player.Go("roam"), 0).Tap(Routes[1].name).Tap("首次探访");
    EXPECT_TRUE(Sees(player.Tap("夏浦"), "先完成这段偶遇"));

    Pass(300);
    EXPECT_TRUE(Sees(player.Wait(0.6), "原据点已有收获"));
    Look(player, "roam-harvest-first");
    EXPECT_TRUE(Sees(player.Tap("收取"), Routes[1].story));
    EXPECT_EQ(player.Tap("稍后再来").Hero().roam.site, 0);

    player.Tap("图鉴 1/12");
    Look(player, "roam-album");
    player.Tap(Routes[9].name);
    Look(player, "roam-locked");
    player.Go("home").Trail().RootPage("roam");
    EXPECT_TRUE(Sees(player, "驻足中")) << "the page opens at the camp";
}

TEST_F(Wilds, ACampAtAnUnknownSiteIsNoCamp) {
    Player& player = Register("阿栗");
    network.EditNextReply([](Reply& reply) { reply.hero->roam.site = reply.hero->roam.pending = 12; });
    Edit(player, MidGame);
    EXPECT_TRUE(Sees(player.Go("roam").Wait(0.6), "初探后自动驻足"));
}

TEST_F(Goals, TheFirstDayIsClaimedAndMidnightOpensTheNext) {
    Player& player = Register("阿栗");
    const int coins = player.Hero().coins;
    EXPECT_TRUE(player.Trail().ReadyDot("trailbook"));
    player.Go("trailbook");
    Look(player, "book-start");
    player.Tap("领取");
    EXPECT_GT(player.Hero().coins, coins);
    EXPECT_FALSE(player.Trail().ReadyDot("trailbook"));
    EXPECT_FALSE(player.Sees("前往"));

    network.down = true;
    Pass(kSecondsPerDay / 2);
    network.down = false;
    EXPECT_TRUE(Sees(player.Wait(1), "入册第 1 天")) << "a failed fetch is not repeated at once";
    Pass(30);
    EXPECT_TRUE(Sees(player, "入册第 2 天"));
    player.Tap("走过主线三关");
    Look(player, "book-details");
    EXPECT_EQ(player.Tap("前往").Page(), "map");
}

TEST_F(Goals, PagesWrapRoundAndAReturnOpensItsOwnSection) {
    Player& player = Register("阿栗").Go("trailbook").Tap("山行成就");
    Look(player, "book-long");
    EXPECT_TRUE(Sees(player.Tap("上页"), "刷新   3 / 3"));
    EXPECT_TRUE(Sees(player.Tap("下页"), "刷新   1 / 3"));
    EXPECT_TRUE(Sees(player.Tap("看说明"), "不必连续"));
    EXPECT_TRUE(Sees(player.Tap("故人归山"), "未开启"));
    player.Tap("规则");
    Look(player, "book-rules");

    player.Trail().BackTitle();
    Pass(7 * kSecondsPerDay);
    player.Login("阿栗", kPassword).Go("trailbook");
    EXPECT_TRUE(Sees(player, "至 01/13 00:00 结束"));
    Look(player, "book-return");
    EXPECT_TRUE(Sees(player.Tap("领取"), "已领取 1 / 5"));
}

TEST_F(Goals, AStationWithoutTheBookIsNotAskedForIt) {
    Player& player = Register("阿栗");
    player.Session().net->hasTrailbook = false;
    EXPECT_TRUE(Sees(player.Go("trailbook"), "请更新驿站至 1.5"));
    Look(player, "book-missing");
    EXPECT_EQ(network.Count("trailbook", "show"), 0);
}

}  // namespace
}  // namespace jichuan
