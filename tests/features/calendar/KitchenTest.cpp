// The canteen and its roster, the night soup run and the guild feast.
#include <fmt/core.h>

#include "app/Trail.h"
#include "base/Days.h"
#include "engine/Engine.h"
#include "rules/Tables.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class Kitchen : public Journey {
protected:
    Player& Cook(std::string_view name = "灶头") {
        Player& player = Register(name);
        Edit(player, [](Hero& h) {
            h.stage = 1;
            // The soup test counts on the 20 herbs when it checks the total after its gifts.
            h.herbs = h.food = 20;
        });
        return player;
    }

    // Finds nodes by name, so it also reaches pictures without text, and gives null once an
    // animation has removed its node.
    static Node* Shown(const Player& player, std::string_view name) { return player.Engine().scene.Root().Find(name); }

    // Refers into the latest reply, so ask again after each step instead of keeping the reference.
    static const KettleView& Soup(const Player& player) { return *player.Session().net->kettle; }

    // Rests on the road; in a fight guards against heavy blows and borrows fire when it can.
    static Player& Step(Player& player) {
        const KettleScene scene = *Soup(player).scene;
        // Choice 1 guards, 2 borrows fire and 0 is left when neither applies. Guarding comes
        // first, even when fire is ready.
        const int move = player.Sees("重击") ? 1 : scene.choices[2].ready ? 2 : 0;
        // The choices are 132 apart, so 0, 1 and 2 lie at y 850, 982 and 1114. Outside a fight the
        // third is taken.
        return player.Wait(0.25).Tap(360, 850 + 132.f * (scene.combat ? move : 2));
    }

    Player& RefreshWith(Player& player, std::string page, std::function<void(Reply&)> edit) {
        network.EditNextReply(std::move(edit));
        return player.Go(std::move(page));
    }

    Player& GuildCook() {
        Player& player = Cook();
        // Founds the guild without going through its page; Settle has to bring the reply in before
        // the feast is opened.
        player.Trail().station.courier.Call({.op = "create", .text = "松风门"});
        return player.Settle().Go("feast");
    }
};

TEST_F(Kitchen, ThreeGuestsEarnAPlaqueAndMidnightBringsTheNext) {
    Player& player = Cook().Go("canteen");
    Look(player, "canteen-open");
    player.Tap("人情价");
    Look(player, "canteen-ask");
    player.Tap("端上桌").Wait(0.5);
    Look(player, "canteen-served");

    // The tray carries on through a redraw, and then leaves.
    const Vec2 lifted = Shown(player, "四喜灶回礼")->Position();
    // Rebuilds the page in the middle of the animation. The tray must neither start again nor
    // jump.
    player.Trail().Draw();
    EXPECT_EQ(Shown(player, "四喜灶回礼")->Position(), lifted);
    EXPECT_EQ(Shown(player.Wait(0.9), "四喜灶回礼"), nullptr);

    // The second and third guests, which fill the day.
    player.Tap("招牌价").Tap("端上桌").Tap("招牌价").Tap("端上桌");
    EXPECT_EQ(player.Hero().stoveFame, 4);
    EXPECT_TRUE(Sees(player, "明早头一个来的是"));
    EXPECT_TRUE(Sees(player.Tap("领回礼"), "添了板凳"));
    Look(player.Wait(3.2), "canteen-closed");

    // The finger stays down across midnight. The page must not change beneath it, so yesterday's 3
    // / 3 remains until the release.
    player.Press(360, 400);
    Pass(kSecondsPerDay);
    EXPECT_TRUE(Sees(player.Wait(0.1), "今日 3 / 3"));
    EXPECT_TRUE(Sees(player.Release().Wait(0.1), "今日 0 / 3"));
}

TEST_F(Kitchen, TheCanteenSendsNothingThatCannotBeServed) {
    Player& player = Register("灶头").Go("canteen");
    Look(player, "canteen-invitation");
    EXPECT_FALSE(player.Sees("刷新摊位"));

    Edit(player, [](Hero& h) {
        MidGame(h);
        // Two things stand in the way, no herbs and a full purse. Each is answered on the page,
        // and no serve request goes out.
        h.herbs = 0;
        h.food = 1;
        h.coins = Rules::InventoryCap;
        h.stoveGifts = 7;
        h.stoveFame = 140;
    });
    EXPECT_TRUE(Sees(player, "小铺开张"));
    Look(player.Wait(3.2), "canteen-grown");
    EXPECT_TRUE(Sees(player.Tap("上菜"), "铜钱快装满了"));
    EXPECT_EQ(player.Tap("去补草药").Page(), "craft");
    EXPECT_EQ(network.Count("act", "stoveServe"), 0);
}

TEST_F(Kitchen, TheRosterAlwaysOpensOnTheCook) {
    Player& player = Cook().Go("canteen").Tap("灶房名册");
    for (const char* hand : {"菇仔", "黄团子", "小青翎"}) Look(player.Tap(hand), std::string("keepers-") + hand);
    EXPECT_EQ(player.Tap("翻手记").Page(), "journal");
    // The roster was left on 小青翎; opening it again from the stove must forget that choice.
    EXPECT_TRUE(Sees(player.Back().Tap("回灶台").Tap("灶房名册"), "它替咱们吹哨"));
}

TEST_F(Kitchen, ASoupRunArrivesAndItsGiftsArePaid) {
    Player& player = Cook().Go("kettle");
    Look(player, "kettle-menu");
    Look(player.Tap("出发送汤").Wait(0.25), "kettle-road");

    // The second tap comes before the first is answered and must not send another pick.
    player.Tap("歇脚").Tap("歇脚");
    EXPECT_EQ(network.Count("kettle", "pick"), 1);
    EXPECT_NE(Shown(player, "笔痕"), nullptr);
    Look(player.Wait(0.3), "kettle-step");
    EXPECT_EQ(Shown(player.Wait(0.4), "笔痕"), nullptr);

    Look(Step(Step(player)).Wait(0.3), "kettle-fight");
    while (Soup(player).active) Step(player);
    EXPECT_TRUE(Sees(player, "热汤送到了"));
    Look(player.Wait(1), "kettle-done");

    Look(player.Tap("回礼待领 1"), "kettle-board");
    EXPECT_TRUE(Sees(player, "暂估 "));
    EXPECT_TRUE(Sees(player.Tap("领取"), "头一碗热汤 · "));
    // Cook gave 20, so the run and its gift add six.
    EXPECT_EQ(player.Hero().herbs, 26);

    // A whole week later the finished run is on last week's board, with a gift of its own.
    Pass(7 * kSecondsPerDay);
    player.Wait(0.3).Settle().Back().Tap("回礼待领 1");
    Look(player, "kettle-last-week");
    const int polish = player.Hero().polish;
    EXPECT_EQ(player.Tap("领取").Hero().polish, polish + 4);
}

TEST_F(Kitchen, OnlyAPickThatAdvancesTheRunIsCelebrated) {
    Player& player = Cook().Go("kettle").Tap("出发送汤");
    // The reply to the next pick arrives two steps ahead instead of one, so it does not look like
    // the result of that pick.
    network.EditNextReply([](Reply& reply) { ++reply.kettle->run->step; });
    EXPECT_EQ(Shown(Step(player), "笔痕"), nullptr);

    // The unedited step returns with this fetch, and the first choice is closed. Tapping it
    // explains why and sends nothing, so the count of picks stays at one.
    RefreshWith(player, "kettle", [](Reply& reply) { reply.kettle->scene->choices[0].ready = false; });
    EXPECT_TRUE(Sees(player.Wait(0.25).Tap("血少"), "气血不够走近路"));
    EXPECT_EQ(network.Count("kettle", "pick"), 1);

    player.Session().stillFight = true;
    EXPECT_EQ(Shown(Step(player), "笔痕"), nullptr);
    // Both picks did reach the station, so the run is at step 2; with stillFight on, only the mark
    // is left out.
    EXPECT_EQ(Soup(player).run->step, 2);
}

TEST_F(Kitchen, AStaleSoupListIsFetchedAgainOnceADay) {
    Player& player = Cook().Go("kettle");
    network.down = true;
    Pass(kSecondsPerDay);
    player.Wait(0.1).Settle();
    // Posts are counted after the one failed attempt of the new day has settled. A page that kept
    // trying would raise the count during the wait.
    const size_t posted = network.posted.size();
    EXPECT_TRUE(Sees(player.Wait(3.2), "汤单已换日"));
    EXPECT_EQ(network.posted.size(), posted);
    Look(player, "kettle-wait");

    network.down = false;
    EXPECT_TRUE(Sees(player.Tap("重试"), "出发送汤"));
}

TEST_F(Kitchen, TheRulesKeepTheBoardsPageAndTheOtherWeekDoesNot) {
    Player& player = RefreshWith(Cook(), "kettle", [](Reply& reply) {
        for (int rank = 1; rank <= 12; ++rank) {
            // Gives the player eighth place, so the second half of the board has their own row in
            // it.
            const int id = rank == 8 ? reply.id : 100 + rank;
            reply.kettle->current->leaders.push_back({id, rank, 5000 - rank, 7, 0, fmt::format("夜行人{}号", rank)});
        }
    });
    Look(player.Tap("周榜").Tap("后六位"), "kettle-leaders");
    Look(player.Tap("玩法"), "kettle-rules");
    // 12号 is in the second half, so the rules gave back the page they were opened from. Changing
    // the week starts at the first half, where 1号 is.
    EXPECT_TRUE(Sees(player.Back(), "夜行人12号"));
    EXPECT_TRUE(Sees(player.Tap("上周"), "未上榜"));
    EXPECT_TRUE(Sees(player.Tap("本周"), "夜行人1号"));
    EXPECT_TRUE(Sees(player.Back(), "出发送汤"));
    EXPECT_EQ(player.Back().Page(), "home");
}

TEST_F(Kitchen, ABrokenSoupListShowsTheWaitPanel) {
    const std::function<void(KettleView&)> flaws[] = {
        [](KettleView& v) { v.run->foe = 5; },
        [](KettleView& v) { v.run->leg = -1; },
        [](KettleView& v) { v.run->day = -1; },
        [](KettleView& v) { v.previous->gifts.pop_back(); },
        [](KettleView& v) { v.scene->choices.pop_back(); },
        [](KettleView& v) { v.scene.reset(); },
        [](KettleView& v) { v.run->done = true; },
        [](KettleView& v) { v.quote.clear(); },
        [](KettleView& v) { v.day = -1; },
    };
    // A run must be under way, or there would be no run or scene for the flaws to spoil.
    Player& player = Cook().Go("kettle").Tap("出发送汤");
    for (const auto& flaw : flaws) {
        RefreshWith(player, "kettle", [&](Reply& reply) {
            flaw(*reply.kettle);
            // With no reason from the station, the text on the panel has to be the page's own.
            reply.kettle->reason.clear();
        });
        // The loop variable refers to the array element itself, so the subtraction gives its
        // index.
        EXPECT_TRUE(Sees(player, "未取到完整的夜行账册")) << "flaw " << &flaw - flaws;
    }
    EXPECT_TRUE(Sees(player.Tap("玩法"), "知道了"));
}

TEST_F(Kitchen, ThreePotsEarnAGiftThatKeepsForAWeek) {
    Player& player = GuildCook();
    Look(player, "feast-menu");
    EXPECT_TRUE(Sees(player.Tap("添一锅"), "本周只能为「松风门」开锅"));
    Look(player, "feast-ask");
    player.Tap("确认开锅").Tap("添一锅").Tap("确认开锅").Tap("添一锅").Tap("确认开锅");
    EXPECT_TRUE(Sees(player, "今日已齐三锅"));
    Look(player.Wait(2), "feast-cooked");
    Look(player.Tap("回礼"), "feast-gifts");
    Look(player.Tap("补领"), "feast-none");

    Pass(7 * kSecondsPerDay);
    // Last week's gift can still be claimed in the week after it was earned.
    EXPECT_TRUE(Sees(player.Tap("看看菜谱").Tap("刷新"), "本页补领截止"));
    const int ore = player.Hero().ore;
    EXPECT_EQ(player.Tap(600, 544).Hero().ore, ore + 4);
}

TEST_F(Kitchen, YesterdaysMenuIsNotCooked) {
    Player& player = GuildCook().Tap("添一锅");
    // The question was asked about yesterday's menu, so confirming it must be stopped before any
    // request is made.
    Pass(kSecondsPerDay);
    EXPECT_TRUE(Sees(player.Tap("确认开锅"), "今日菜谱已更新"));
    EXPECT_FALSE(player.Wait(2).Tap("添一锅").Sees("确认开锅"));
    EXPECT_EQ(network.Count("feast", "cook"), 0);
}

TEST_F(Kitchen, TheFeastCopesWithAnyGoalsAndAnyNumberOfCooks) {
    Player& player = GuildCook();
    EXPECT_TRUE(Sees(RefreshWith(player, "feast", [](Reply& r) { r.feast->gifts.clear(); }), "全门已齐 0 碗"));
    EXPECT_TRUE(Sees(RefreshWith(player, "feast", [](Reply& r) { r.feast->gifts.resize(3); }), "全门已齐 0 碗"));
    // The number of gifts may vary, but a missing dish makes the whole menu count as not loaded.
    EXPECT_TRUE(Sees(RefreshWith(player, "feast", [](Reply& r) { r.feast->dishes.pop_back(); }), "正在取回本周菜谱"));
    Look(player, "feast-loading");

    RefreshWith(player, "feast", [](Reply& reply) {
        reply.feast->eligible = false;
        // Ids run from two below the player's, so the player is the third of thirteen cooks and
        // stands on the first page of the roster.
        for (int i = 0; i < 13; ++i) reply.feast->cooks.push_back({reply.id + i - 2, 40 - i, "掌勺的"});
    });
    Look(player, "feast-full");
    Look(player.Tap("看掌勺名册"), "feast-roster");
    // The roster goes round: back from the first page is the last, and forward from there is the
    // first again, with the player on it.
    EXPECT_TRUE(Sees(player.Tap("上页"), "3 / 3"));
    EXPECT_TRUE(Sees(player.Tap("下页"), "掌勺的   我"));
}

}  // namespace
}  // namespace jichuan
