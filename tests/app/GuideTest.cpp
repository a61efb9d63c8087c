/*
 * Plays the guide through the real interface: the seven framed lessons, pausing and resuming them,
 * and the lists of gates, tasks and pages. The tests tap what is on the screen, edit the hero
 * where a state would take long to reach, and check the text or page that follows. Most start from
 * a newly registered account, whose guide record is still untouched.
 */
#include "app/Trail.h"
#include "app/guide/MentorGate.h"
#include "base/Hash.h"
#include "engine/Engine.h"
#include "support/Journey.h"
#include "support/Villager.h"

namespace jichuan {
namespace {

using villager::FightOut;
using villager::TapInFrame;

class GuideTest : public Journey {
protected:
    // Registers through the form rather than the shortcut and checks that the invitation greets
    // the new account, which is where the lessons begin.
    Player& Invited(Vec2 window = {720, 1280}) {
        Player& player = NewPlayer(kAddress, window).Register("阿栗", kPassword).Go("home");
        EXPECT_TRUE(Sees(player, "初来山居"));
        return player;
    }
};

class GuideInWindow : public GuideTest, public testing::WithParamInterface<Vec2> {};

TEST_P(GuideInWindow, TheGoldFrameLeadsThroughAllSevenLessons) {
    Player& player = Invited(GetParam());
    // The text is checked before the picture is taken, and the window's height in the name keeps
    // the pictures of the two windows apart.
    const auto look = [&](const char* name, const char* text) {
        EXPECT_TRUE(Sees(player, text));
        Look(player, fmt::format("guide-{}-{}", GetParam().y, name));
    };
    look("invitation", "菇仔陪你走七步");
    player.Tap("跟着学");
    look("breath", "1 / 7　吐纳山气");
    // The button is on the page, but the lesson blocks it, so the player finds nothing to tap
    // there.
    EXPECT_THROW(player.Tap("百事"), Stuck) << "only the frame takes taps";

    TapInFrame(player);
    look("break", "2 / 7");
    TapInFrame(player).Tap("确认突破").Wait(3).Back();
    look("to-the-road", "点底栏第二格");
    TapInFrame(player);
    look("cross", "3 / 7");
    TapInFrame(player);
    look("fight", "先看敌招");
    FightOut(player);
    look("first-win", "点「挑战下一关」继续过山");
    FightOut(player.Tap("挑战下一关"));
    look("second-win", "新开放   望灯塔");
    player.Tap("看山路");
    look("tower", "5 / 7");
    TapInFrame(TapInFrame(player.Tap("知道了")));
    look("to-the-workshop", "点「工坊」");
    TapInFrame(player);
    look("brew", "7 / 7");
    // The point is measured from the middle of the window and scaled by its width: (504, 850) in
    // 720x1280 and (756, 1515) in 1080x2400.
    TapInFrame(player).Tap(GetParam().x * 0.7f, GetParam().y / 2 + 210 * GetParam().x / 720);  // the prompt's confirm
    look("finish", "小试身手");
    EXPECT_EQ(player.Hero().pills, 1);
    EXPECT_TRUE(Sees(player.Tap("查看待办"), "每日推荐不计入红点"));
}

INSTANTIATE_TEST_SUITE_P(Windows, GuideInWindow, testing::Values(Vec2{720, 1280}, Vec2{1080, 2400}),
                         [](const auto& window) { return window.index == 0 ? "standard" : "tall"; });

// The breath lesson is done before the pause, so after the restart the invitation must stay away
// and the guide must go on with lesson 2 instead of lesson 1.
TEST_F(GuideTest, APausedLessonIsTakenUpAfterARestart) {
    Player& player = TapInFrame(Invited().Tap("跟着学"));
    EXPECT_TRUE(Sees(player.Back(), "已暂停，可从「指引」继续"));
    player.Restart().Login("阿栗", kPassword);
    EXPECT_FALSE(player.Sees("初来山居"));
    Look(player.Tap("指引"), "guide-steps");
    EXPECT_TRUE(Sees(player.Tap("继续跟随"), "2 / 7"));
}

TEST_F(GuideTest, FollowingStopsAtWhatCannotBeDone) {
    Player& player = Register("阿栗");
    // Without breath the next step cannot be taken, so following pauses and gives the reason.
    Edit(player, [](Hero& h) { h.breath = 0; });
    EXPECT_TRUE(Sees(player.Tap("指引").Tap("下一步 >"), "每 20 秒恢复一次。 指引已暂停。"));

    Edit(player, [](Hero& h) { h.level = 2, h.stage = 1; });
    TapInFrame(player.Go("guide").Tap("继续跟随"));
    // One point of health against 9999 makes the fight a certain loss, the other way in which
    // following has to pause.
    Edit(player, [](Hero& h) { h.hp = 1, h.foeMax = h.foeHp = 9999; });
    player.Tap("自动战斗");
    // Waits at most 100 times 0.2, or 20 seconds, so a fight that does not end fails the check
    // below instead of hanging.
    for (int i = 0; i < 100 && player.Page() == "fight"; ++i) player.Wait(0.2);
    EXPECT_TRUE(Sees(player, "引导已暂停，可先提升实力再试"));
}

TEST_F(GuideTest, ADamagedRecordOrAFullDiskNeverStopsASignIn) {
    Player& player = Register("阿栗");
    // The record's key is made from the address, the station's id and the account name, so
    // accounts on one device do not share a record.
    const std::string key =
        "lantern.mentor.v1." + KeyHash(fmt::format("{}|{}|阿栗", kAddress, player.Session().net->id));
    Settings& settings = player.Engine().settings;
    EXPECT_EQ(settings.GetString(key),
              R"({"seen":0,"breathed":false,"towerSeen":false,"inspected":false,"brewed":false,"paused":false})");

    Edit(player, MidGame);
    // The JSON is cut short and cannot be parsed. It is stored before the disk begins to fail, so
    // the sign-in meets both troubles at once: a bad record to read and no way to write a new one.
    settings.SetString(key, R"({"seen":"all")");
    player.Engine().disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Write; };
    EXPECT_EQ(player.Login("阿栗", kPassword).Page(), "home");
    EXPECT_FALSE(player.Trail().ReadyDot("guide")) << "a fresh record counts what is open as seen";
}

TEST_F(GuideTest, NewGatesComeFirstAndAreMarkedAPageAtATime) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) { MidGame(h), h.roam.choices[2] = 1; });
    Look(player.Tap("指引").Tap("开放"), "guide-unlocks");
    // Five gates are open but a page holds four rows, so the fifth, 四喜灶, appears only after the
    // first four are marked. Opening that last one then clears the dot.
    EXPECT_TRUE(Sees(player, "已开放 5 / 19"));
    EXPECT_FALSE(player.Sees("四喜灶"));
    EXPECT_TRUE(Sees(player.Tap("本页已看"), "四喜灶"));
    EXPECT_EQ(player.Tap("新开放 >").Page(), "canteen");
    EXPECT_FALSE(player.Trail().ReadyDot("guide"));
}

TEST_F(GuideTest, EveryRowLeadsSomewhere) {
    Player& player = Register("阿栗");
    Edit(player, [](Hero& h) {
        Finished(h);
        std::fill(h.roam.choices.begin(), h.roam.choices.end(), 1);
        for (Workbench& bench : h.workshop.benches) bench.xp = 100000;
    });
    player.Trail().mentor.MarkSeen(MentorGate::Available(player.Hero()));
    const std::vector<std::string> known = Trail::PageKeys();
    for (const auto& [tab, rows] : {std::pair{"待办", 9}, {"开放", 19}, {"玩法", 13}}) {
        for (int row = 0; row < rows; ++row) {
            // Tapping a row leaves the guide, so each round enters it afresh and turns pages from
            // the first. Row 5 needs one turn and is tapped at y = 485 + 142 = 627.
            player.Go("home").Go("guide").Tap(tab);
            for (int page = 0; page < row / 4; ++page) player.Tap("下页");
            if (row % 4 == 0) Look(player, fmt::format("guide-{}-{}", tab, row / 4));
            const std::string page = player.Tap(590, 485 + 142 * (row % 4)).Page();
            EXPECT_NE(page, "guide") << tab << " " << row;
            EXPECT_THAT(known, testing::Contains(page));
        }
    }
}

TEST_F(GuideTest, TheToDoListNoticesARipeGarden) {
    Player& player = Register("阿栗");
    player.Trail().Act("gather", 0);
    // The list stays open from here on. Nothing is tapped between the two checks, so it has to
    // pick up the ripe garden by itself.
    player.Settle().Tap("指引").Tap("待办");
    EXPECT_FALSE(player.Sees("药圃采药"));
    Pass(46);
    EXPECT_TRUE(Sees(player.Wait(1), "药圃采药"));
}

}  // namespace
}  // namespace jichuan
