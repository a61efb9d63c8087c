// The craft yard with its garden, and the workshop.
#include "engine/Engine.h"
#include "features/growth/craft/Workshop.h"
#include "rules/Tables.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

// Starts each test on the craft page with a new hero; the tests then set the stores they need
// through Edit.
class Crafting : public Journey {
protected:
    // Null while nothing is flying to the bag, which is how the tests tell that the flight has not
    // begun or is over.
    const Node* Token() const { return player.Engine().scene.Root().Find("入袋"); }
    // A reply arrives behind an open prompt.
    void Refresh() { player.Minimise().Restore(); }

    Player& player = Register("阿栗").Go("craft");
};

TEST_F(Crafting, TheGardenRipensWhileWatchedAndItsHarvestFliesToTheBag) {
    const int herbs = player.Hero().herbs;
    Look(player, "craft-new");
    player.Tap("免费播种");
    EXPECT_TRUE(Sees(player, "已播种，药苗正在生长"));
    EXPECT_EQ(Token(), nullptr);
    // The passes add up, so the stages are looked at 13, 16 and 35 seconds after sowing. Ten more
    // make 45, when the herbs can be picked.
    for (const auto& [seconds, stage] : {std::pair{13, "药苗初生"}, {3, "青叶舒展"}, {19, "药果渐红"}}) {
        Pass(seconds);
        EXPECT_TRUE(Sees(player, stage));
        EXPECT_FALSE(player.Sees("采摘"));
    }
    EXPECT_TRUE(Sees(player, "可制 ")) << "the notice has made way again";
    Look(player, "craft-growing");
    player.Tap(150, 400);
    EXPECT_TRUE(Sees(player, "秒后成熟"));

    Pass(10);
    // The herbs are counted as soon as the reply is in, while the token is still on its way. It is
    // gone 0.4 seconds later.
    player.Tap("采摘").Wait(0.55);
    EXPECT_EQ(player.Hero().herbs, herbs + 6);
    EXPECT_TRUE(Sees(player, "草药 +6    ·    已收入行囊"));
    ASSERT_NE(Token(), nullptr);
    EXPECT_GT(Token()->PivotPosition().x, 200);
    Look(player, "craft-picked");
    player.Wait(0.4);
    EXPECT_EQ(Token(), nullptr);
}

TEST_F(Crafting, AHarvestThatDoesNotFitIsAskedAboutOrLeftStanding) {
    Edit(player, [](Hero& h) { h.garden = 1, h.camp = 5, h.herbs = Rules::InventoryCap; });
    player.Tap("采摘");
    EXPECT_TRUE(Sees(player, "草药已满"));
    // Leaves room for exactly 9, fewer than the harvest brings. A full bag is refused outright,
    // but a partial fit is put to the player first, and no gather is sent before the answer.
    Edit(player, [](Hero& h) { h.herbs -= 9; });
    player.Tap("采摘");
    EXPECT_TRUE(Sees(player, "只收下 9 份草药？"));
    EXPECT_EQ(network.Count("act", "gather"), 0);
    player.Tap("仍要采摘");
    EXPECT_TRUE(Sees(player, "草药 +9"));
}

TEST_F(Crafting, ARecipeIsSentOnlyOnTheNumbersThatWereShown) {
    // Enough for the pill, which costs 4 herbs and 15 coins, but not for everything on the page,
    // so both kinds of refusal can be tapped.
    Edit(player, [](Hero& h) { h.herbs = 5, h.coins = 100, h.pills = 0; });
    EXPECT_TRUE(Sees(player, "可制 2 种"));
    EXPECT_TRUE(Sees(player.Tap("缺料"), "现有草药 5 份、铜钱 100 枚"));
    EXPECT_TRUE(Sees(player.Tap("交付"), "需要 1 枚破境丹"));

    player.Tap("炼破境丹");
    EXPECT_TRUE(Sees(player, "草药4、钱15\n现有草药 5 份、铜钱 100 枚\n破境丹   0 → 1"));
    Look(player, "craft-question");
    // A reply that comes in behind the prompt voids it: the player has to look at the numbers
    // again, and no brew is sent.
    Refresh();
    player.Tap("确认开炉");
    EXPECT_TRUE(Sees(player, "物资已更新，请重新查看"));
    EXPECT_EQ(network.Count("act", "brew"), 0);

    // Keeps the brew unanswered long enough for the waiting notice to be seen. With `hasty` off
    // again, Settle lets the delayed reply in.
    player.hasty = true;
    network.DelayNextReply(5);
    player.Tap("炼破境丹").Tap("确认开炉");
    EXPECT_TRUE(Sees(player, "等驿站确认中"));
    player.hasty = false;
    player.Settle().Wait(0.4);
    Look(player, "craft-brewed");
    // The delivery refused earlier for want of a 破境丹 now goes through with the one just brewed.
    player.Tap("交付").Tap("确认交付");
    EXPECT_TRUE(Sees(player, "悬赏已交付    ·    星砂 +5    铜钱 +30"));
}

// A zero in the middle is dropped too, so 3601 has no minutes, but a duration of nothing still
// reads 0秒.
TEST(WorkDuration, LeavesOutThePartsThatAreZero) {
    const std::pair<int, const char*> cases[] = {{0, "0秒"},    {59, "59秒"},     {60, "1分"},        {90, "1分30秒"},
                                                 {3600, "1时"}, {3601, "1时1秒"}, {3661, "1时1分1秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(WorkDuration(seconds), text);
}

TEST_F(Crafting, AnOrderIsStartedCountedDownAndHarvested) {
    Edit(player, MidGame);
    player.Tap("百工坊");
    Look(player, "workshop-idle");
    player.Tap("开工   松烟露 ×1");
    Look(player, "workshop-question");
    player.Tap("确认开工").Tap("制作中");
    EXPECT_TRUE(Sees(player, "这一份还没做好"));

    // The text may change under a resting finger, but the buttons wait for its release, so a tap
    // cannot land on something that was not there when it began.
    player.Press(360, 820);
    Pass(30);
    EXPECT_TRUE(Sees(player, "全部完成"));
    EXPECT_FALSE(player.Sees("收获 1 份")) << "no rebuild under a finger";
    // Finished goods block a cancellation, so they cannot be lost with the order.
    player.Release().Wait(0.6).Tap("撤单");
    EXPECT_TRUE(Sees(player, "已有成品，请先收获再撤单"));
    player.Tap("收获 1 份");
    EXPECT_TRUE(Sees(player, "收获 1 份，其中上品 "));
    EXPECT_TRUE(Sees(player, "当前熟练 1"));
    EXPECT_TRUE(Sees(player, "丹炉待火"));
    Look(player, "workshop-harvested");
}

TEST_F(Crafting, ABatchIsHarvestedInPartAndTheRestCancelled) {
    Edit(player, [](Hero& h) { MidGame(h), h.workshop.benches[0].xp = 8, h.workshop.benches[0].misses = 5; });
    player.Tap("百工坊").Tap("雪中书");
    EXPECT_TRUE(Sees(player, "炼丹5级且通过主线第12关开放"));
    player.Tap("赤芝丹").Tap("10 份");
    EXPECT_TRUE(Sees(player, "破境丹 ×22～30"));
    EXPECT_TRUE(Sees(player, "草药不足"));
    player.Tap("3 份").Tap("开工   赤芝丹 ×3").Tap("确认开工");

    // A portion takes 90 seconds and three take 270. After 100 the first is done, the second needs
    // 180 - 100 = 80, and the whole 170.
    Pass(100);
    player.Wait(0.6);
    Look(player, "workshop-running");
    player.Tap("收获 1 份");
    EXPECT_TRUE(Sees(player, "下份 1分20秒   ·   全部 2分50秒"));
    EXPECT_TRUE(Sees(player, "破境丹 +3    ·    收获 1 份，其中上品 1 份\n炼丹升至 3 级"));

    player.Tap("撤单");
    EXPECT_TRUE(Sees(player, "退还草药 ×12 和"));
    // The cancellation quotes a refund, so a reply behind its prompt voids it as well. Only the
    // second attempt reaches the station.
    Refresh();
    EXPECT_TRUE(Sees(player.Tap("确认撤单"), "订单已变化，请重新核对"));
    player.Tap("撤单").Tap("确认撤单");
    EXPECT_EQ(network.Count("act", "workCancel"), 1);
    // Three portions took 18 of the 40 herbs, and the two unfinished ones gave back 12, which
    // leaves the cost of the one harvested.
    EXPECT_EQ(player.Hero().herbs, 40 - 6);
}

TEST_F(Crafting, TheLongestOrderFitsItsPanel) {
    Edit(player, [](Hero& h) { Finished(h), h.workshop.benches[1].xp = 80; });
    player.Tap("百工坊").Tap("器作 6级").Tap("嵌金片").Tap("10 份").Tap("开工   嵌金片 ×10").Tap("确认开工");
    Pass(2);
    EXPECT_TRUE(Sees(player, "全部 4时59分"));
    EXPECT_TRUE(Sees(player, "手艺圆满"));
    Look(player, "workshop-longest");
}

TEST_F(Crafting, TheVillageSignsOpenTheirOwnBench) {
    // Picks a count in the workshop first, then arrives by the village sign, which has to open its
    // own bench whatever was shown before.
    player.Tap("百工坊").Tap("5 份").Go("home").Tap("水车坊").Wait(1).Tap("器作");
    EXPECT_TRUE(Sees(player, "匠台待工"));
    EXPECT_TRUE(Sees(player, "共需 30秒"));
    Look(player, "workshop-grindstone");
    player.Go("home").Tap("水车坊").Wait(1).Tap("丹房");
    EXPECT_TRUE(Sees(player, "丹炉待火"));
}

TEST_F(Crafting, AnOrderWithoutAValidRecipeIsNotShown) {
    player.Tap("百工坊");
    for (const int recipe : {-1, 7, 12}) {
        // The order claims to have begun 900 seconds before the start, so it would look well under
        // way if it were believed.
        network.EditNextReply([recipe](Reply& reply) {
            reply.hero->workshop.benches[0] = {.recipe = recipe, .count = 3, .started = kStart - 900};
        });
        Refresh();
        EXPECT_TRUE(Sees(player.Wait(0.6), "丹炉待火"));
        EXPECT_FALSE(player.Sees("撤单"));
        // The bench looks idle, yet a new order is not offered for confirmation either.
        EXPECT_FALSE(player.Tap("请先完成这门手艺的订单").Sees("确认开工"));
    }
}

}  // namespace
}  // namespace jichuan
