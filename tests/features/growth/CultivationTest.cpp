// The growth page with its held button and its sheets, and the cultivation tabs.
#include "engine/Engine.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

// Pressed by position, since the button's label changes with the breaths that are left.
constexpr Vec2 kBreathButton{200, 715};

class Cultivating : public Journey {
protected:
    int Breaths() const { return network.Count("act", "breath"); }
    Player& HoldBreath() { return player.Press(kBreathButton.x, kBreathButton.y); }
    // Null when there is no such node; one that is merely hidden is still found, so its Active
    // state has to be asked for separately.
    Node* Named(std::string_view name) const { return player.Engine().scene.Root().Find(name); }

    // At the end of the first realm, where a breakthrough costs a pill and may fail.
    void StandAtTheGate(int pills) {
        Edit(player, [pills](Hero& h) {
            h.level = 4;
            h.xp = 500;
            h.pills = pills;
            // Looks for a seed whose next roll fails. Each try rolls on a copy, because rolling
            // changes the hero it is given. At a chance of 75 a roll of 74 would succeed, so the
            // seed moves on, and 75 ends the search. The chance must be below 100, or no roll
            // would ever fail.
            for (Hero trial = h; Rules::Roll(trial, 100) < Rules::Chance(h); trial = h) ++h.seed;
        });
    }

    Player& player = Register("阿栗").Go("growth");
};

TEST_F(Cultivating, AHoldBreathesUntilNoneIsLeftAndItsReleaseIsNoTap) {
    Look(player, "growth-new");
    // A quarter of a second is too short to count as a hold. The first breath comes within the
    // next 0.4 seconds and the rest follow while the finger stays down.
    HoldBreath().Wait(0.25);
    EXPECT_EQ(Breaths(), 0);
    player.Wait(0.4);
    EXPECT_EQ(Breaths(), 1);
    Look(player, "growth-holding");
    player.Wait(3).Release();
    // Four breaths were available and four were sent. A release taken for a tap, or a hold running
    // past zero, would have made it more.
    EXPECT_EQ(Breaths(), 4);
    EXPECT_TRUE(Sees(player, "吐纳 0/4"));

    player.Tap("吐纳 0/4");
    EXPECT_EQ(Breaths(), 4);
    EXPECT_TRUE(Sees(player, "秒后恢复一次"));
    // One breath returns within 21 seconds, and the page works this out from the time by itself.
    Pass(21);
    EXPECT_TRUE(Sees(player, "吐纳 1/4")) << "the page counts on without a reply";
    player.Tap("吐纳 1/4").Wait(1);
    EXPECT_EQ(Breaths(), 5);
}

TEST_F(Cultivating, AHoldEndsWithoutATapWhenSomethingElseTakesOver) {
    // Each interruption comes straight after the press, before the hold has sent anything. Coming
    // back to the button must not revive the hold, and the late release must not count as a tap.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"sliding off and back", [&] { player.Move(200, 560).Move(kBreathButton.x, kBreathButton.y); }},
        {"losing the focus", [&] { player.Engine().SetFocused(false), player.Engine().SetFocused(true); }},
        {"pausing", [&] { player.Minimise().Restore(); }},
        {"another page with a breath button", [&] { player.Go("home").Go("growth"); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        HoldBreath();
        interrupt();
        player.Wait(1).Release();
        EXPECT_EQ(Breaths(), 0) << what;
    }

    // The page still believes that breaths are left, so one request goes out and is refused. Two
    // seconds would be time for several more.
    station.EditHero(kWorld, "阿栗", [](Hero& h) { h.breath = 0; });
    HoldBreath().Wait(2).Release();
    EXPECT_EQ(Breaths(), 1) << "the first refusal ends the hold";
}

TEST_F(Cultivating, ASlowReplyDelaysTheNextBreath) {
    network.DelayNextReply(40);
    HoldBreath();
    while (Breaths() == 0) player.Settle();
    // The pause is measured after the slow reply has come in: 0.12 seconds later there is still
    // one breath, and after 0.24 the second has been sent.
    player.Wait(0.12);
    EXPECT_EQ(Breaths(), 1);
    player.Wait(0.12);
    EXPECT_EQ(Breaths(), 2);
}

TEST_F(Cultivating, TheVillageButtonCanBeHeldToo) {
    const Vec2 button = player.Go("home").Find("吐纳 4/4");
    player.Press(button.x, button.y).Wait(1.2);
    ASSERT_NE(Named("阿栗引气"), nullptr);
    Look(player, "home-holding");
    player.Release().Wait(1);
    EXPECT_EQ(Breaths(), 2);
    // The figure is hidden and not removed, so it is still found here.
    EXPECT_FALSE(Named("阿栗引气")->Active());
}

TEST_F(Cultivating, ABreakthroughIsSentOnlyFromItsPreview) {
    player.Tap("查看条件与来源");
    EXPECT_TRUE(Sees(player, "去吐纳"));
    Look(player, "break-short");
    // Ten minutes pass with a finger on the sheet. The text says that all is ready, but the
    // confirm button appears only after the release.
    player.Press(360, 600);
    Pass(600);
    EXPECT_TRUE(Sees(player, "已备齐"));
    EXPECT_FALSE(player.Sees("确认突破")) << "the buttons must not change under a finger";
    player.Release().Wait(0.6);
    Look(player, "break-ready");
    EXPECT_EQ(network.Count("act", "break"), 0);

    player.Tap("确认突破").Wait(0.5);
    EXPECT_TRUE(Sees(player, "破境成功"));
    EXPECT_EQ(player.Hero().level, 2);
    Look(player, "break-playing");
    // Skipping jumps to the end of the show, where the rewards are fully visible.
    player.Tap("跳过演出");
    EXPECT_EQ(Named("破境收获")->Opacity(), 1);
    player.Tap("继续修行");
    EXPECT_FALSE(player.Sees("破境成功"));
    EXPECT_EQ(player.Page(), "growth");
}

TEST_F(Cultivating, AFailedBreakthroughLeadsBackToASureOne) {
    // Two pills are needed: the failure uses up one, and the second attempt, which is certain to
    // succeed, takes the other.
    StandAtTheGate(2);
    player.Tap("突破 75%");
    Look(player, "break-risky");
    player.Tap("确认突破").Wait(1);
    EXPECT_TRUE(Sees(player, "消耗破境丹 1 枚    ·    剩余 1 枚"));
    Look(player, "break-failed");

    player.Tap("查看突破");
    EXPECT_TRUE(Sees(player, "上次未成，本次必成"));
    player.Tap("确认突破").Wait(1.6);
    EXPECT_TRUE(Sees(player, "踏入新境"));
    EXPECT_TRUE(Sees(player, "继续修行"));
    Look(player, "break-milestone");
    player.Back();
    EXPECT_FALSE(player.Sees("踏入新境"));
    EXPECT_EQ(player.Page(), "growth");
}

TEST_F(Cultivating, ThePreviewLeadsToWhatIsMissing) {
    // Without a pill the preview offers a way to get one instead of the confirm button, and
    // following it closes the preview.
    StandAtTheGate(0);
    player.Go("home").Tap("突破 75%");
    EXPECT_TRUE(Sees(player, "还差 1 枚"));
    EXPECT_FALSE(player.Sees("确认突破"));
    player.Tap("工坊炼丹");
    EXPECT_EQ(player.Page(), "craft");
    EXPECT_FALSE(player.Sees("突破预览"));

    // Now experience is missing while two dews are in the bag, so the preview points to those.
    Edit(player, [](Hero& h) { h.level = 2, h.xp = 0, h.dew = 2; });
    player.Go("growth").Tap("查看条件与来源").Tap("查看灵露");
    EXPECT_TRUE(Sees(player, "饮灵露"));

    player.Back().Tap("查看条件与来源");
    // The hero reaches the top while the preview is open, so the sheet has to change from a
    // preview to a way onward.
    Edit(player, Finished);
    Look(player, "break-complete");
    EXPECT_EQ(player.Tap("前往行装").Page(), "gear") << "the top was reached elsewhere";
}

TEST_F(Cultivating, AtTheTopTheLampTakesThePlaceOfBreakthroughs) {
    player.Session().stillFight = true;
    Edit(player, [](Hero& h) { h.level = 23, h.xp = 9000; });
    player.Tap("突破 100%").Tap("确认突破");
    EXPECT_TRUE(Sees(player, "已开启四季灯"));
    player.Tap("继续修行");  // at once, under reduced motion

    Edit(player, [](Hero& h) { Finished(h), h.lamp = Rules::MaxLamp; });
    EXPECT_TRUE(Sees(player, "境界与灯火均已圆满"));
    Look(player, "growth-finished");
    player.Tap("灯火圆满");
    EXPECT_TRUE(Sees(player, "灯火已经圆满"));
    // Tapping the finished lamp is answered on the page, without a request to the station.
    EXPECT_EQ(Breaths(), 0);
    EXPECT_EQ(player.Tap("前往行装查看").Page(), "gear");
}

TEST_F(Cultivating, TheGearSheetLeadsThroughTemperingToANewAffix) {
    Edit(player, MidGame);
    player.Tap("属性详情");
    Look(player, "growth-stats");
    player.Tap("收起").Tap("蓑衣");
    EXPECT_TRUE(Sees(player, "强化后"));
    Look(player, "gear-forge");
    player.Tap("淬炼与洗练").Tap("淬至翠品").Tap("洗练");
    ASSERT_EQ(player.Hero().grades, (std::vector{0, 1, 0}));
    // Copied now, because taking the new affix clears the candidate.
    const int rolled = player.Hero().candidates[1];
    Look(player, "tab-tempering");

    player.Back().Tap("蓑衣");
    EXPECT_TRUE(Sees(player, "替换后"));
    Look(player, "gear-affix");
    // Takes the first roll, then rolls again and declines. The affix must therefore still be
    // `rolled`, and the candidate is back at 0, which stands for none.
    player.Tap("淬炼与洗练").Tap("替换词条").Tap("洗练").Tap("保留原词条");
    EXPECT_EQ(player.Hero().affixes[1], rolled);
    EXPECT_EQ(player.Hero().candidates[1], 0);

    player.Tap("洗练").Back().Tap("蓑衣");
    // The sheet is showing the choice of affix when the candidate vanishes, and has to fall back
    // to plain forging.
    Edit(player, [](Hero& h) { h.candidates[1] = 0; });
    EXPECT_TRUE(Sees(player, "强化后")) << "the affix was settled elsewhere";
    Edit(player, Finished);
    player.Back().Tap("草鞋");
    EXPECT_TRUE(Sees(player, "金品已成"));
    Look(player, "gear-topped");
}

TEST_F(Cultivating, TheTabsStudyLearnAndRestore) {
    player.Go("relic").Tap("未解锁");
    EXPECT_EQ(network.Count("act", "restore"), 1) << "the station says what is missing";

    // The second manual starts at 2, so studying it once gives the 3/6层 expected below.
    Edit(player, [](Hero& h) { MidGame(h), h.manuals = {6, 2, 0, 0}; });
    player.Tap(570, 497);
    EXPECT_EQ(player.Hero().relics[0], 1);
    EXPECT_TRUE(Sees(player, "升星"));
    Look(player, "tab-relics");

    player.Tap("功法").Tap(570, 623);
    EXPECT_TRUE(Sees(player, "3/6层"));
    Look(player, "tab-manuals");

    player.Tap("神通").Tap("在用");
    EXPECT_TRUE(Sees(player, "该招式已装配"));
    player.Tap(585, 569);
    // Tapping the spell already in use sent nothing, so the one request belongs to the tap on the
    // other spell.
    EXPECT_EQ(network.Count("act", "spell"), 1);
    EXPECT_EQ(player.Hero().burst, 1);
    Look(player, "tab-spells");
}

TEST_F(Cultivating, AWildHeroFromTheStationIndexesNothing) {
    // Numbers far outside their tables and lists that are short or empty would be read out of
    // bounds if a page used them as they came.
    network.EditNextReply([](Reply& reply) {
        Hero& h = *reply.hero;
        h.path = h.level = h.burst = h.pet = 77;
        h.stance = -9;
        h.grades = {9, -1};
        h.affixes = h.candidates = {990, -15, 51};
        h.gear = h.pets = h.bonds = h.manuals = h.relics = {};
    });
    // Changes nothing itself; it serves to bring in the reply spoilt above. The loops then open
    // the sheets and tabs that would look these values up.
    Edit(player, [](Hero&) {});
    for (const char* sheet : {"属性详情", "风铃", "草鞋"}) EXPECT_TRUE(Sees(player.Tap(sheet).Back(), "人物修行"));
    for (const char* tab : {"manual", "spell", "temper", "relic"}) EXPECT_TRUE(Sees(player.Go(tab), "山间修行"));
}

}  // namespace
}  // namespace jichuan
