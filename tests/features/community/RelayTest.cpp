/*
 * Plays the lantern relay: a runner picks a road, confirms the prompt and sends a lantern, up to
 * three legs a day, and two stations are compared week by week. Registering a player under another
 * address puts the runner on another station, which is how the board gets a rival. Most tests go
 * through taps and move the time with Pass, while the odd views are written straight into the
 * session and show up once a tap or Back has redrawn the page.
 */
#include <algorithm>
#include <limits>

#include "app/Trail.h"
#include "base/Days.h"
#include "engine/Engine.h"
#include "rules/Tables.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class RelayJourney : public Journey {
protected:
    // Stage 1 is what lets a hero run; without it the page sends the player to the map, as the
    // novice below finds.
    Player& Runner(std::string_view name, std::string address = kAddress) {
        Player& player = Register(name, std::move(address));
        Edit(player, [](Hero& h) { h.stage = 1; });
        return player.Go("relay");
    }

    static RelayView& View(Player& player) { return *player.Session().net->relay; }
    static Player& Choose(Player& player) { return player.Tap("省油"); }
    static Player& Run(Player& player) { return Choose(player).Tap("出发递灯"); }

    // Where each oil lamp of the run tab stands, left to right.
    static std::vector<float> OilLamps(Player& player) {
        // Sorted by x, so that the result does not hang on the order of the nodes in the scene.
        std::vector<float> xs;
        for (const Handle<Node>& node : player.Engine().scene.ActiveNodes()) {
            if (node->Name() == "油灯") xs.push_back(node->Position().x);
        }
        std::ranges::sort(xs);
        return xs;
    }

    // Where the lantern of the latest leg hangs.
    static float LanternHeight(Player& player) {
        // The last match wins, so this relies on the latest lantern coming last among the active
        // nodes. With no lantern the result is 0.
        float y = 0;
        for (const Handle<Node>& node : player.Engine().scene.ActiveNodes()) {
            if (node->Name() == "天灯") y = node->Position().y;
        }
        return y;
    }
};

TEST_F(RelayJourney, ThreeLegsLiftThreeLanternsAndEarnNextWeeksGifts) {
    Run(Runner("清溪的小妖", "http://127.0.0.1:18774"));
    Player& player = Runner("山路上的阿栗与十二盏灯火");
    Look(player, "relay-run");
    Look(player.Tap("耗油 3"), "relay-prompt");
    player.Tap("出发递灯");
    // The lantern starts with y over 300 and has come to rest at 222 after 2.6 seconds. A refresh
    // must show it at rest instead of sending it off again.
    EXPECT_GT(LanternHeight(player), 300);
    EXPECT_EQ(LanternHeight(player.Wait(2.6)), 222);
    // The pool holds 5 and the first leg burnt 3, so a road that costs 3 is 1 short of the 2 that
    // are left.
    EXPECT_TRUE(Sees(player.Tap("灯油不足"), "还差 1 格灯油，换条路吧"));
    EXPECT_EQ(LanternHeight(player.Tap("刷新")), 222);
    Look(Run(player).Wait(3.2), "relay-last-leg");
    EXPECT_TRUE(Sees(Choose(player), "末棒得分已计入余油。"));
    EXPECT_TRUE(Sees(player.Tap("出发递灯"), "灯火送到了"));
    Look(player.Wait(3.2), "relay-done");

    Look(player.Tap("看双山榜"), "relay-board");
    EXPECT_TRUE(Sees(player, "清溪的小妖"));
    Look(player.Tap("上周"), "relay-board-empty");
    EXPECT_TRUE(Sees(player.Back(), "灯火送到了"));

    Pass(7 * kSecondsPerDay);
    EXPECT_TRUE(player.Wait(0.1).Trail().ReadyDot("relay"));
    Look(player.Tap("上周回礼"), "relay-gifts");
    EXPECT_TRUE(Sees(player, "山间驿站 领先，赢下上周的递灯赛"));
    const Hero before = player.Hero();
    // There are two gifts to take, and the dot goes out only after both.
    player.Tap("领取").Tap("领取");
    EXPECT_EQ(player.Hero().pages, before.pages + 4);
    EXPECT_EQ(player.Hero().polish, before.polish + 3);
    EXPECT_FALSE(player.Trail().ReadyDot("relay"));
}

TEST_F(RelayJourney, MidnightUnderAnOpenPromptFetchesTheNewDay) {
    Player& player = Choose(Runner("阿栗"));
    // Twelve hours carry the open prompt past midnight. Its road belongs to the old day, so
    // confirming must refresh instead of posting a run.
    Pass(12 * 3600);
    const int shows = network.Count("relay", "show");
    network.down = true;
    const Vec2 yes = player.Find("出发递灯");
    player.Engine().input.Click(yes);
    EXPECT_TRUE(Sees(player, "风信已换，刷新后再出发"));
    EXPECT_EQ(network.Count("relay", "run"), 0);

    player.Wait(20);
    EXPECT_EQ(network.Count("relay", "show"), shows + 2);  // one refresh, posted twice
    EXPECT_TRUE(Sees(Choose(player), "已过零点，先刷新今天的风信"));
    network.down = false;
    // The new day arrives by waiting alone, without a tap, once the network is back.
    EXPECT_EQ(View(player.Wait(12)).day, FairDate(now));
}

TEST_F(RelayJourney, ThoseWhoCannotRunAreToldWhy) {
    Player& player = Register("阿栗", "http://127.0.0.1:18770").Go("relay");
    EXPECT_TRUE(Sees(player, "本服尚未接通另一座驿站"));
    // An unlinked station is recognised without asking it for a view.
    EXPECT_EQ(network.Count("relay", "show"), 0);
    Look(player, "relay-unlinked");
    Look(player.Tap("玩法"), "relay-rules");

    Player& novice = Register("青禾").Go("relay");
    Look(novice, "relay-novice");
    EXPECT_EQ(novice.Tap("去过山").Page(), "map");
    // With coins at the cap the thanks could not be stored, so the player is told on choosing a
    // road, before a leg is spent.
    Edit(novice, [](Hero& h) { h.stage = 1, h.coins = Rules::InventoryCap; });
    EXPECT_TRUE(Sees(Choose(novice.Go("relay")), "行囊放不下这份谢礼了"));
}

TEST_F(RelayJourney, OddViewsAreShownSafely) {
    Player& player = Runner("阿栗");
    RelayView& view = View(player);
    view.used = 2, view.limit = 5;
    EXPECT_FALSE(Choose(player.Tap("递灯")).Sees("下一棒顺风路"));
    EXPECT_TRUE(Sees(player, "第 3 棒走"));

    view.previous->away.reset();
    view.previous->trips = 3;
    EXPECT_TRUE(Sees(player.Back().Tap("上周回礼"), "两站核对后，点右上方刷新查看结果"));
    Look(player, "relay-unmerged");

    for (int i = 1; i <= 9; ++i) view.current->players.push_back({1 + i % 2, 90 + i, 300 - i, i, i % 5, "旅人"});
    Look(player.Tap("双山榜"), "relay-board-full");
    EXPECT_TRUE(Sees(player.Tap("上页"), "3  /  3"));

    // One road too few makes the page wait for a new view. Fetching again replaces the damaged
    // one, and the oil is back at 5 / 5.
    view.routes.pop_back();
    EXPECT_TRUE(Sees(player.Back(), "等候驿站捎来风信"));
    EXPECT_TRUE(Sees(player.Tap("重取风信"), "灯油 5 / 5"));
}

TEST_F(RelayJourney, TheOilRowShowsTheWholePool) {
    Player& player = Runner("阿栗");
    EXPECT_THAT(OilLamps(player), testing::ElementsAre(204, 246, 288, 330, 372));
    // A larger pool closes up before the day's total; an absurd one is not drawn lamp by lamp.
    const std::pair<int, size_t> pools[] = {{std::numeric_limits<int>::max(), 64}, {9, 9}};
    for (const auto& [capacity, shown] : pools) {
        View(player).capacity = capacity;
        View(player).oil = 4;
        const std::vector<float> lamps = OilLamps(player.Tap("递灯"));
        ASSERT_EQ(lamps.size(), shown) << capacity;
        EXPECT_EQ(lamps.front(), 204);
        // At the usual spacing of 42 the ninth lamp would stand at 204 + 8 * 42 = 540, so the row
        // has to close up to stay within 486.
        EXPECT_LE(lamps.back() + 26, 486) << capacity;
    }
    Look(player, "relay-wide-pool");
}

}  // namespace
}  // namespace jichuan
