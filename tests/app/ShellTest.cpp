/*
 * Drives the shell around the pages: the way back, the village street, prompts, toasts, resizing
 * and the refusal of pages. Most tests register a player, bring about a state by taps, hero edits
 * or changed network replies, and then look at the page, its texts or its nodes. Handles to the
 * root node tell whether a page was kept or rebuilt, since a handle stops holding once its node is
 * gone.
 */
#include "app/Trail.h"
#include "engine/Engine.h"
#include "rules/Lights.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShellTest : public Journey {
protected:
    static const std::vector<std::string>& Stack(const Player& player) { return player.Trail().routes.Pages(); }
};

TEST(Routes, LoopsAreCutAndTheOldestIsForgotten) {
    Routes routes;
    routes.Record("a", "b");
    routes.Record("b", "c");
    routes.Record("c", "fight");
    routes.Record("result", "d");
    // Going to b, which was visited before, cuts the path back to what came before it, so only a
    // is left.
    routes.Record("c", "b");
    EXPECT_THAT(routes.Pages(), ElementsAre("a"));

    // Twelve moves, b to c up to m to n, add b to m after a. That would make 13 pages, one over
    // the limit of 12, so a drops out and b becomes the front.
    for (char page = 'b'; page < 'n'; ++page) routes.Record({page}, std::string{static_cast<char>(page + 1)});
    EXPECT_EQ(routes.Pages().size(), 12u);
    EXPECT_EQ(routes.Pages().front(), "b");
    routes.Clear();
    // An empty path still has somewhere to go back to.
    EXPECT_EQ(routes.Pop(), "home");
}

TEST_F(ShellTest, TheTunePlaysUntilSoundIsSwitchedOffForGood) {
    Player& player = NewPlayer();
    int notes = 0;
    // The hook sits on the engine's mixer, so it is set again after the restart. Without that the
    // count of 0 below would prove nothing.
    const auto listen = [&] { player.Engine().mixer.onPlay = [&](const SoundClip&, float) { ++notes; }; };
    listen();
    player.Wait(2.8);
    EXPECT_EQ(notes, 4);

    player.Tap(652, 87).Restart();
    notes = 0;
    listen();
    player.Wait(3);
    EXPECT_EQ(notes, 0);
    // With no page to go back to and nobody signed in, going back quits.
    EXPECT_TRUE(player.Back().Engine().Quitting());
}

TEST_F(ShellTest, BackUndoesOneThingAtATime) {
    Player& player = Register("阿栗");
    player.Tap("百事").Tap("每日功课").Go("gear");
    // Home is not listed, as popping an empty path leads there anyway.
    EXPECT_THAT(Stack(player), ElementsAre("more", "quest"));
    // The button on the page and the back key follow the same path: the first leads from gear to
    // quest, the second to more.
    player.Tap("返回").Back();
    EXPECT_EQ(player.Page(), "more");

    player.Back().Tap("全部地标").Tap("水车坊").Wait(1).Tap("强化行装").Back();
    EXPECT_TRUE(Sees(player, "器作")) << "the same street";
    // Each step back takes off one layer: first what was opened on the street, then the street
    // itself, and only then comes the question about leaving. The wait gives the strip time to
    // slide.
    EXPECT_FALSE(player.Back().Sees("强化行装"));
    EXPECT_FALSE(player.Back().Wait(1).Sees("器作"));
    EXPECT_TRUE(Sees(player.Back(), "回到标题？"));
    Look(player, "sign-out");
    EXPECT_THROW(player.Tap("百事"), Stuck) << "the prompt covers the bar";
    EXPECT_FALSE(player.Back().Sees("回到标题？"));

    // The back key has just closed the prompt, so it takes another press to bring it up again
    // before confirming.
    player.Back().Tap("回到标题");
    EXPECT_EQ(player.Page(), "title");
    EXPECT_FALSE(player.Session().InStation());
    EXPECT_EQ(player.Go("gear").Page(), "login");
    EXPECT_TRUE(Sees(player, "请连接驿站并登录账号"));
}

TEST_F(ShellTest, DraggingTurnsTheStreetAndOpensNoSign) {
    struct Case {
        Vec2 travel;
        const char* sign;
    };
    Player& player = Register("阿栗");
    // A drag of 60 is too short to turn the street, 100 to the left shows the next one and 500 to
    // the right the one before. With 200 down, 90 across does not turn it either.
    for (const auto& [travel, sign] :
         {Case{{-60, 0}, "守灯夜行"}, {{-100, 0}, "丹房"}, {{500, 0}, "灯玉铺"}, {{-90, 200}, "守灯夜行"}}) {
        // The case before may have left another street in view, so the tap first brings back the
        // one with 每日功课. The drag begins on that sign, which would open its page if the drag were
        // taken for a tap.
        const Vec2 start = player.Tap(294, 175).Wait(1).Find("每日功课");
        player.Drag(start, start + travel).Wait(1);
        EXPECT_EQ(player.Page(), "home");
        EXPECT_TRUE(Sees(player, sign)) << travel.x;
    }
}

TEST_F(ShellTest, CountersAndDotsMoveOnWithoutARebuild) {
    Player& player = Register("阿栗");
    player.Trail().Act("gather", 0);
    player.Settle().Tap("吐纳");
    const Handle<Node> page = player.Trail().ui.Root();
    const auto dots = [&] {
        const auto nodes = player.Engine().scene.ActiveNodes();
        // Dots are told from other nodes by their size alone, so a node of another kind that
        // measures 18 by 18 would be counted too.
        return std::count_if(nodes.begin(), nodes.end(), [](const auto& node) { return node->Size() == Vec2{18, 18}; });
    };
    const auto before = dots();
    EXPECT_TRUE(Sees(player, "3/4"));

    player.Wait(47);
    // The handle still holds, so the counter and the dots changed on the page that was already
    // there.
    EXPECT_TRUE(page);
    EXPECT_TRUE(Sees(player, "4/4"));
    const auto ripe = dots();
    EXPECT_GE(ripe, before + 2) << "the garden's sign and the workshop's slot";

    // The fixture's time is moved by the same 47 that the player waited, so that the garden can be
    // gathered again. Both dots must then go.
    now += 47;
    player.Trail().Act("gather", 0);
    player.Settle();
    EXPECT_EQ(dots(), ripe - 2);
}

TEST_F(ShellTest, TheRibbonNamesTheNextStep) {
    struct Case {
        const char* button;
        void (*change)(Hero&);
    };
    Player& player = Register("阿栗");
    EXPECT_TRUE(Sees(player, "第一步   吐纳山气"));
    player.Session().retryAfterStage = 7;
    // The order counts, as each edit works on the hero that the one before left behind. At level
    // 12 with plenty of xp the ribbon points to the workshop, and 20 pills turn that into the
    // preview of the breakthrough.
    const Case cases[] = {
        {"准备突破", [](Hero& h) { h.xp = 500; }},
        {"看山路", [](Hero& h) { h.stage = 3; }},
        {"做选择", [](Hero& h) { h.stage = 6; }},
        {"去工坊", [](Hero& h) { h.stage = 7, h.decisions[0] = 1, h.level = 12, h.xp = 99999; }},
        {"预览突破", [](Hero& h) { h.pills = 20; }},
        {"看结局", Finished},
    };
    for (const Case& step : cases) {
        Edit(player, step.change);
        EXPECT_TRUE(Sees(player, step.button));
    }
}

TEST_F(ShellTest, NothingIsTakenWhileARequestIsInFlight) {
    Player& player = Register("阿栗");
    // The button's place is looked up beforehand, because the tap below goes by position and not
    // by text.
    const Vec2 more = player.Find("百事");
    network.StallNextRequest();
    network.StallNextRequest();
    player.hasty = true;
    player.Minimise().Restore().Tap(more.x, more.y).Back();
    EXPECT_EQ(player.Page(), "home");
    EXPECT_FALSE(player.Trail().PromptOpen());

    player.hasty = false;
    // Once the player waits again, the stalled request ends in a message and the page takes taps
    // as before.
    EXPECT_TRUE(Sees(player.Settle(), "连接中断"));
    EXPECT_EQ(player.Tap("百事").Page(), "more");
}

TEST_F(ShellTest, ARevokedTokenEndsOnTheSignInPage) {
    Player& player = Register("阿栗").Tap("百事").Tap("每日功课");
    // The session ends at the station only. The player learns of it from the answer to the next
    // request, and the path is emptied so that going back cannot lead into the old session's
    // pages.
    player.Trail().station.courier.EndSession(player.Session().token);
    player.Tap("领取");
    EXPECT_EQ(player.Page(), "login");
    EXPECT_THAT(Stack(player), IsEmpty());
}

TEST_F(ShellTest, AnOldStationKeepsNewerPagesClosed) {
    struct Case {
        const char* version;
        const char* page;
        const char* refusal;
    };
    Player& player = Register("阿栗");
    // The parts of a version are compared as numbers, so 1.9 is older than 1.10 although it sorts
    // after it as text. A bare 2 and an empty version are refused as well.
    for (const auto& [version, page, refusal] : {Case{"1.5", "canteen", "1.5.1 版"},
                                                 {"1.9", "beyond", "1.10 版"},
                                                 {"2", "calendar", "1.12 版"},
                                                 {"", "workshop", "1.2 版"}}) {
        player.Session().net->version = version;
        EXPECT_EQ(player.Go(page).Page(), "home");
        EXPECT_TRUE(Sees(player, refusal));
    }
}

TEST_F(ShellTest, WildValuesInAReplyLeaveHomeStanding) {
    Player& player = Register("阿栗");
    network.EditNextReply([](Reply& reply) {
        // The room gives home a party to show. Its button below proves that the edited reply
        // arrived and that the page was drawn in spite of the other values.
        reply.party->room = 1;
        reply.party->tier = 99;
        reply.hero->pet = 40;
        reply.hero->level = 4000;
        reply.hero->stage = 18;
        reply.hero->decisions.clear();
    });
    player.Minimise().Restore();
    EXPECT_TRUE(Sees(player, "回队伍"));
}

TEST_F(ShellTest, ATinyWindowIsNotRebuiltEveryFrame) {
    Player& player = NewPlayer();
    for (const Vec2 size : {Vec2{6, 4}, Vec2{0, 0}}) {
        // The handle is taken after the resize, so one rebuild for the new size is allowed but
        // none in the frames that follow.
        const Handle<Node> page = player.Resize(size).Trail().ui.Root();
        player.Wait(0.2);
        EXPECT_TRUE(page);
    }
}

TEST_F(ShellTest, ThePageFollowsAResizeWhileAFieldIsBeingEdited) {
    Player& player = NewPlayer().Go("login");
    const Vec2 field = player.Find("至少 6 位");
    // The field still has the focus when the window changes. The page must be laid out anew, with
    // its centre at 1920 / 2 = 960, and the typed text must survive that.
    player.Tap(field.x, field.y).Type("shanlu").Resize({1920, 1080});
    EXPECT_FLOAT_EQ(player.Trail().ui.Root().ScreenRect().Center().x, 960);
    EXPECT_EQ(player.Trail().station.choice.password, "shanlu");
}

// The taller view spreads its signs by their height in it, the ground a little less, and the lantern less again.
TEST_F(ShellTest, ATallWindowSpreadsTheVillageDown) {
    struct Case {
        Vec2 window;
        float extra;
    };
    Player& player = Register("阿栗");
    const auto lantern = [&player] { return player.Trail().ui.Root().Find("悬灯"); };
    EXPECT_EQ(lantern(), nullptr) << "none is hung yet";
    Edit(player, [](Hero& h) {
        h.lights = Rules::LightState(h, kStart);
        h.lights->ranks[2] = 1;
        h.lights->display = 3;
    });
    for (const auto& [window, extra] :
         {Case{{720, 1280}, 0}, {{720, 1600}, 146}, {{1080, 2400}, 146}, {{720, 2000}, 208}}) {
        player.Resize(window);
        const Node& world = *player.Trail().ui.Root().Find("远山与村落");
        // The sign's point is taken from the window into the scenery's own units, so one set of
        // figures serves windows of different widths. Subtracting 29 leads from there to the
        // sign's top.
        const auto top = [&](const char* sign) { return world.ToLocal(player.Find(sign)).y - 29; };
        EXPECT_NEAR(top("探索山野"), 147 + 147 * extra / 685 - 30, 0.1) << extra;
        EXPECT_NEAR(top("四喜灶"), 367 + 367 * extra / 685 - 30, 0.1) << extra;
        const Rect ali = player.Trail().ui.anchors.ally->GetRect();
        EXPECT_NEAR(ali.y + ali.h, 604 + 0.88f * extra, 0.1) << extra;
        ASSERT_NE(lantern(), nullptr);
        EXPECT_NEAR(lantern()->GetRect().y, 210 + 0.36f * extra, 0.1) << extra;
    }
    Look(player, "home-lantern-tall");
    const Vec2 hung = lantern()->ScreenRect().Center();
    EXPECT_EQ(player.Tap(hung.x, hung.y).Page(), "lights");
}

TEST_F(ShellTest, ARefusedVisitToThePartyStillStopsItsWatch) {
    Player& player = Register("阿栗");
    player.Go("party").Tap("公开组队");
    bool asked = false;
    network.intercept = [&](const HttpRequest& request) -> std::optional<HttpReply> {
        // The address is tested first, so only a watch request can set the flag. The first one
        // gets the AUTH answer, and later ones go through to the station.
        if (!request.url.ends_with("/party/watch") || std::exchange(asked, true)) return std::nullopt;
        return HttpReply{.status = 200, .data = R"({"code":"AUTH"})"};
    };
    for (int step = 0; step < 600 && !asked; ++step) player.Engine().Step(0.05);
    ASSERT_TRUE(asked) << "the watch never asked in 30 s";
    player.Session().net->party->state.clear();  // as an old station would have it
    // The visit is refused, yet it must drop the watch whose answer is still on its way. If that
    // answer were heard, its AUTH would end the session.
    EXPECT_TRUE(Sees(player.Go("party"), "请先将驿站升级到 1.3 版"));
    EXPECT_TRUE(player.Wait(0.3).Session().InStation()) << "the watch's answer was not heard";
}

TEST_F(ShellTest, AKeyWithNoPageOfItsOwnStillShowsOne) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { h.chest = 2; });
    // There is no page called stock, so a general one stands in, and it can still open a chest: 2
    // become 1.
    player.Go("stock");
    EXPECT_TRUE(Sees(player, "山间杂事"));
    const int chests = player.Tap("开一匣").Tap("确认操作").Hero().chest;
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(player.Go("nowhere").Tap("物资").Page(), "bag");
    EXPECT_TRUE(Sees(player.Back(), "这里暂时无事可做"));
}

// Every action that goes out sets the health that the next exchange is measured from, not only a move.
TEST_F(ShellTest, EveryActionRemembersTheHealthBeforeIt) {
    Player& player = Register("阿栗");
    player.Trail().Act("fight", FightMode::Road);
    const int fresh = player.Settle().Hero().foeHp;
    player.Tap("摇风铃");
    EXPECT_EQ(player.Trail().fight.LastBlow(), fresh);
    const int hurt = player.Hero().foeHp;
    // If the blow did no harm, both values would be equal and the last check could not tell
    // whether the retreat had stored anything.
    ASSERT_LT(hurt, fresh);
    player.Wait(1).Tap("撤退").Tap("确认撤退");
    EXPECT_EQ(player.Page(), "map");
    EXPECT_EQ(player.Trail().fight.LastBlow(), hurt);
}

TEST_F(ShellTest, TheBackKeyEndsItsFrameAndAPhonesKeyboardKeepsThePage) {
    Player& player = Register("阿栗").Tap("百事");
    int notes = 0;
    player.Engine().mixer.onPlay = [&](const SoundClip&, float) { ++notes; };
    player.Engine().clock.Advance(1);  // the tune is due
    EXPECT_EQ(player.Back().Page(), "home");
    EXPECT_EQ(notes, 0) << "no tune step after going back";

    const Handle<Node> page = player.Go("login").Trail().ui.Root();
    player.Engine().SetScreenKeyboard(true);
    // While the screen keyboard is up, a lower window does not rebuild the page, which would take
    // away the field being typed in. The rebuild happens once the keyboard is gone.
    player.Resize({720, 900});
    EXPECT_TRUE(page);
    player.Engine().SetScreenKeyboard(false);
    EXPECT_FALSE(player.Wait(0.1).Trail().ui.Root() == page);
}

TEST_F(ShellTest, ARefusalThatEscapesATapLeavesAUsableScreen) {
    Player& player = Register("阿栗");
    // The refusal is thrown from the prompt's own action, with nothing in between to catch it. It
    // must end up in the log and leave the next tap working.
    player.Trail().Ask("试试？", "", "试试", Art::Lodge, [] { throw Refusal("不成"); });
    EXPECT_EQ(player.Tap("试试").Tap("百事").Page(), "more");
    EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("error: tap: 不成"));
}

TEST_F(ShellTest, ALongToastStaysLonger) {
    Player& player = Register("阿栗");
    // This text has 20 characters and is gone after 1.9 seconds. One more character makes it a
    // long one, which is still there at 3 seconds and gone at 3.2.
    player.Trail().Tell("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_FALSE(player.Wait(1.9).Sees("一二三"));
    player.Trail().Tell("一二三四五六七八九十一二三四五六七八九十一");
    EXPECT_TRUE(player.Wait(3).Sees("一二三"));
    EXPECT_FALSE(player.Wait(0.2).Sees("一二三"));
}

TEST_F(ShellTest, ItsOwnPagesFitEveryWindow) {
    Player& player = Register("阿栗");
    Edit(player, MidGame);
    for (const char* page : {"gear", "pet", "quest", "more"}) Look(player.Go(page), page);
    for (const char* section : {"修行", "结伴", "历练"}) Look(player.Tap(section), std::string("more-") + section);
    EXPECT_FALSE(player.Sees("破境丹"));
    Look(player.Resize({1080, 2400}), "more-tall");
    EXPECT_TRUE(Sees(player, "破境丹")) << "a tall window has room for the supplies";
    Look(player.Go("home"), "home-tall");
    Look(player.Resize({1920, 1080}), "home-wide");
    player.Resize({720, 1280});
    Look(player, "home");
    player.Tap("全部地标");
    Look(player, "home-landmarks");
    for (const char* street : {"灯火集", "水车坊"}) Look(player.Tap(street).Wait(1), std::string("home-") + street);
}

}  // namespace
}  // namespace jichuan
