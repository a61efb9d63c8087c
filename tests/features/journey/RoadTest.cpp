// The map and its story, trips, and the hearth.
#include "app/Trail.h"
#include "engine/Engine.h"
#include "engine/TextLayout.h"
#include "rules/Growth.h"
#include "rules/Road.h"
#include "rules/RoadTables.h"
#include "support/Journey.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

class Road : public Journey {
protected:
    // On the map, three stages along, strong enough for the rest of the volume and with things to spend.
    Player& Walker() {
        Player& player = Register("阿栗");
        Edit(player, [](Hero& h) { MidGame(h), h.stage = 3, h.decisions = {0, 0, 0, 0}, h.pages = h.relic = 1; });
        return player.Go("map");
    }
    static Player& SetOut(Player& player) { return player.Tap("过山 3 关").Tap("结伴出发"); }
    int Runs() const { return network.Count("journey", "run"); }
};

TEST_F(Road, FromTheHearthThroughATripToTheVolumesDecision) {
    Player& player = Walker().Tap("结伴连行");
    Look(player, "trip-chooser");
    player.Tap("炉边整备");
    Look(player, "hearth-plan");
    player.Tap("纸上演练").Tap("养息");
    Look(player, "hearth-practice");
    player.Tap("核对用料");
    Look(player, "hearth-review");
    const int coins = player.Hero().coins;
    player.Tap("确认整备");
    Look(player, "hearth-done");
    EXPECT_TRUE(Sees(player, "已存进度"));
    EXPECT_LT(player.Hero().coins, coins);
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({std::to_string(coins), std::to_string(player.Hero().coins)}));

    SetOut(player.Tap("养息连行"));
    Look(player, "trip-summary");
    EXPECT_TRUE(Sees(player, "本趟养息"));
    EXPECT_EQ(SavedTactic(player.Engine().settings, TacticKey(player.Session(), FightMode::Road)), 0);
    player.Tap("第 4 关").Tap("下一场");
    Look(player, "trip-leg");
    EXPECT_TRUE(Sees(player, "2 / 3"));

    player.Tap("回到小记").Tap("灯下抉择");
    Look(player, "map-decision");
    player.Tap(500, 600).Tap("确认抉择").Tap("手记");
    Look(player, "journal");
    EXPECT_TRUE(Sees(player, "留火 · " + Rules::RoadEcho(0, 2)));
}

TEST_F(Road, MilestonesOpenTheJournalWhichForgetsItsPlace) {
    Player& player = Walker();
    Look(player, "map");
    EXPECT_TRUE(Sees(player.Tap(415, 659), "点下方挑战出发"));
    EXPECT_TRUE(Sees(player.Tap(635, 629), "通过第 5 关后再来"));
    EXPECT_TRUE(Sees(player.Tap(195, 633), "翻阅 2 / 4"));
    EXPECT_TRUE(Sees(player.Tap("上页").Tap("上页"), "翻阅 1 / 4"));
    EXPECT_TRUE(Sees(player.Back().Tap("手记").Tap("下页"), "翻阅 4 / 4"));
}

TEST_F(Road, EveryEntryAndEndingIsLegible) {
    Player& player = Register("阿栗");
    for (int shared = 1; shared <= 3; ++shared) {
        Edit(player, [shared](Hero& h) {
            Finished(h);
            h.stage = 6 * shared;
            h.decisions = {1, 1, 1, 0};
            h.decisions[shared - 1] = 0;
        });
        Look(player.Go("map"), fmt::format("map-decision{}", shared));
        Edit(player, [shared](Hero& h) { h.stage = 24, h.decisions = {shared > 1 ? 1 : 2, shared > 2 ? 1 : 2, 2, 0}; });
        player.Tap(180, 600).Tap("确认抉择");
        Look(player, fmt::format("ending{}", shared));
        const std::string& ending = Rules::RoadEndings[3 - shared];
        EXPECT_THAT(player.Texts(), testing::Contains(ending.substr(0, ending.find(" ·"))));
    }
    Look(player.Back(), "map-end");
    player.Tap("看结局").Tap("翻阅手记");
    for (int entry = 24; entry >= 0; --entry, player.Tap("上页")) EXPECT_THAT(player.Blemishes(), testing::IsEmpty());
}

// The heading's rules run in from the page's margins and stop short of its words.
TEST_F(Road, TheEndingsRulesStopShortOfItsHeading) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { Finished(h), h.decisions = {2, 2, 2, 2}; });
    player.Go("map").Tap("看结局");
    ASSERT_EQ(player.Page(), "ending");
    const std::vector<VisibleLabel> labels = player.Engine().scene.VisibleLabels();
    const auto heading = std::ranges::find_if(
        labels, [](const VisibleLabel& shown) { return shown.label->Text().starts_with("二十四关"); });
    ASSERT_NE(heading, labels.end());
    const float left = heading->screenRect.x + heading->label->Layout().extent.x;
    const float right = left + heading->label->TextSize().x;
    std::vector<Rect> rules;
    for (const Handle<Node>& node : player.Engine().scene.ActiveNodes()) {
        const Rect box = node->ScreenRect();
        if (box.h == 2 && box.y == 66) rules.push_back(box);
    }
    ASSERT_EQ(rules.size(), 2u);
    std::ranges::sort(rules, {}, &Rect::x);
    EXPECT_EQ(rules[0].x, 58);
    EXPECT_EQ(rules[1].Right(), 662);
    EXPECT_LT(rules[0].Right(), left - 6);
    EXPECT_GT(rules[1].x, right + 6);
}

TEST_F(Road, AHeroPastTheEndWithNoDecisionsStillHasAMap) {
    Player& player = Walker();
    network.EditNextReply([](Reply& reply) { reply.hero->stage = 600, reply.hero->decisions.clear(); });
    Edit(player, [](Hero&) {});
    EXPECT_TRUE(Sees(player.Tap("手记"), "冬至门    灯下抉择"));
}

TEST_F(Road, ATripWhoseReplyIsLostIsFoundByItsReceipt) {
    Player& player = Walker().Tap("结伴连行");
    network.DropNextReply();
    SetOut(player).Tap("核对上次操作");
    EXPECT_TRUE(Sees(player, "已生效"));
    player.Tap("回到山居").Go("journey").Tap("行程簿");
    Look(player, "trip-list");
    EXPECT_THAT(player.Texts(), testing::Contains("过山  3 胜 / 3 场").Times(1));
    EXPECT_EQ(Runs(), 1);
}

TEST_F(Road, OnAStationWithoutReceiptsALostTripIsFoundInTheBookAndPaidOnce) {
    station.SetVersion("1.15");
    Player& player = Walker().Tap("结伴连行").Tap("登塔");
    network.DropNextReply();
    network.DropNextReply();
    player.Tap("登塔 3 层").Tap("结伴出发");
    Look(player, "trip-error");
    player.Tap("核对行程簿");
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(player.Hero().tower, 17);
    EXPECT_THAT(player.Texts(), testing::Contains("回看").Times(1));

    EXPECT_TRUE(Sees(player.Tap("回看"), "回行程簿"));
    EXPECT_TRUE(Sees(player.Back(), "近五趟"));
    EXPECT_TRUE(Sees(player.Back(), "本趟战术"));
    EXPECT_EQ(player.Back().Page(), "map");
}

TEST_F(Road, UnsoundTripsAreDropped) {
    const std::function<void(JourneySlip&)> damages[] = {
        [](JourneySlip& slip) { slip.mode = 5; },
        [](JourneySlip& slip) { slip.tactic = -1; },
        [](JourneySlip& slip) { slip.legs.clear(); },
        [](JourneySlip& slip) { slip.legs[0].enemy = 5; },
        [](JourneySlip& slip) { slip.legs[0].moves = {4}; },
        [](JourneySlip& slip) { slip.legs[0].index = 25; },
        [](JourneySlip& slip) { slip.mode = JourneyMode::Beyond, slip.legs[0].index = 37; },
    };
    Player& player = Walker().Tap("结伴连行");
    network.EditNextReply([](Reply& reply) { reply.journey->legs.clear(); });
    EXPECT_TRUE(Sees(SetOut(player), "未收到行程回执"));

    network.EditNextReply([&damages](Reply& reply) {
        reply.journeys[0].items.clear();
        reply.journeys[0].bonds.clear();
        for (const auto& damage : damages) damage(reply.journeys.emplace_back(JourneySlip(reply.journeys[0])));
    });
    EXPECT_THAT(player.Tap("核对行程簿").Texts(), testing::Contains("回看").Times(1));
    EXPECT_TRUE(Sees(player.Tap("回看"), "归程小记"));
}

TEST_F(Road, ATripAgreedOnAnotherDayIsNotSent) {
    Player& player = Walker().Tap("结伴连行").Tap("过山 3 关");
    Pass(86400);
    player.Tap("结伴出发");
    EXPECT_TRUE(Sees(player, "进度已变化，请重新核对"));
    EXPECT_EQ(Runs(), 0);

    Pass(86400);  // the open chooser reloads by itself
    EXPECT_TRUE(Sees(SetOut(player), "归程小记"));
}

TEST_F(Road, ARefusedTripShowsTheStationsReason) {
    Player& player = Walker().Tap("结伴连行");
    now += 86400;  // on the station alone
    SetOut(player);
    EXPECT_EQ(player.Page(), "journey");
    EXPECT_TRUE(Sees(player, "日期已变化"));
    EXPECT_TRUE(Sees(player.Tap("核对行程簿"), "还没有连行记录"));
}

TEST_F(Road, TheSweepOpensUpAsBreathReturns) {
    Player& player = Walker();
    Edit(player, [](Hero& h) { h.breath = h.breathTick = 0; });
    player.Tap("结伴连行").Tap("扫荡");
    Look(player, "trip-blocked");
    EXPECT_TRUE(Sees(player, "吐纳不足"));
    Pass(45);
    player.Tap("2");
    Look(player, "trip-sweep");
    player.Tap("扫荡 2 次").Tap("确认扫荡");
    Look(player, "trip-swept");
    EXPECT_TRUE(Sees(player, "已扫荡 2 次"));
    Look(player.Tap("第 1次"), "trip-swept-leg");
}

TEST_F(Road, ATripAlongTheTrailAdvisesEtching) {
    Player& player = Walker();
    Edit(player, [](Hero& h) { h.xp = 0; });
    player.Tap("结伴连行").Tap("点灯").Tap("点灯 3 盏").Tap("结伴出发");
    Look(player, "trip-trail");
    player.Tap("整备").Tap("纸上演练");
    Look(player, "hearth-trail");
    EXPECT_TRUE(Sees(player, "平均摘星"));
    EXPECT_TRUE(Sees(player.Back().Back().Tap("已攒够星数"), "刻灯"));
    EXPECT_EQ(player.Page(), "beyond");
}

TEST_F(Road, AnUnansweredPlanAllowsNothingButASync) {
    station.SetVersion("1.15");
    Player& player = Walker().Go("prepare").Tap("核对 5 项");
    const int coins = player.Hero().coins;
    network.DropNextReply();
    network.DropNextReply();
    player.Tap("确认整备");
    Look(player, "hearth-uncertain");
    player.Tap("同步存档");
    EXPECT_LT(player.Hero().coins, coins);
    EXPECT_TRUE(Sees(player, fmt::format("铜钱 {}  →", player.Hero().coins)));

    player.Tap("核对 5 项");
    Pass(86400);
    EXPECT_TRUE(Sees(player.Tap("确认整备"), "日期或进度已变"));
    EXPECT_EQ(network.Count("prepare", "apply"), 2);
}

TEST_F(Road, TheBillCountsCultivationGainedWhileIdling) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { Finished(h), h.lamp = h.xp = 0; });
    player.Go("journey");
    Pass(8 * 3600);
    player.Go("prepare").Tap("1").Tap("核对 1 项");
    EXPECT_TRUE(Sees(player, "修为实扣"));
    EXPECT_THAT(player.Texts(), testing::Not(testing::Contains(testing::StartsWith("-"))));
}

TEST_F(Road, TheHearthSaysWhyItCannotHelp) {
    Player& player = Register("阿栗").Go("prepare");
    EXPECT_TRUE(Sees(player, "主线首关后"));
    Edit(player, [](Hero& h) { h.stage = 1, h.coins = 90, h.ore = 9, h.pages = h.food = 0; });
    player.Go("prepare").Tap("登塔");
    Look(player, "hearth-empty");
    EXPECT_TRUE(Sees(player, "预留后不够用"));
    player.Tap("不预留").Tap("纸上演练");
    Look(player, "hearth-blocked");
    EXPECT_EQ(player.Tap("看山路").Page(), "map");
}

TEST(Practice, AveragesRoundHalvesUp) {
    EXPECT_EQ(SampleAverage(51), "4.3");
    EXPECT_EQ(SampleAverage(50), "4.2");
    EXPECT_EQ(SampleAverage(1200), "100.0");
}

}  // namespace
}  // namespace jichuan
