/*
 * Plays the weekly lantern puzzle the way a person would, by taps and strokes on the pages, and
 * reads the result from visible labels, hero state and the number of requests sent. A hero is
 * first edited into the state a test needs and taken to the lights page. Strokes then follow the
 * solution that the rules compute for the current week and lane, so the tests hold no drawn board
 * of their own. Interruptions such as a restart, a week change, a full disk or a lost reply are
 * placed between strokes or before the solve is sent.
 */
#include "base/Days.h"
#include "engine/Engine.h"
#include "features/calendar/lights/LightGrid.h"
#include "rules/Lights.h"
#include "rules/Trial.h"
#include "support/Journey.h"
#include "support/Villager.h"

namespace jichuan {
namespace {

using villager::CellCentre;

class Lanterns : public Journey {
protected:
    // The default leaves the hero at stage 1, far enough to play but still short of main-line
    // level 8, which the first journey relies on when it asks for the next place.
    Player& Arrive(const std::function<void(Hero&)>& change = [](Hero& h) { h.stage = 1; }) {
        Player& player = Register("阿栗");
        Edit(player, change);
        return player.Go("lights");
    }

    // Both helpers read `now` on each call, so a board asked for after Pass has crossed into
    // another week is the new week's board.
    int Week() const { return Rules::TrialWeek(now); }
    LightBoard Board(int lane) const { return Rules::LightMap(Week(), lane); }

    // As a quick finger does it: the pointer is seen only where the line turns. The press is left down.
    static void Trace(Player& player, const LightBoard& board, std::string_view path) {
        Input& input = player.Engine().input;
        input.Press(CellCentre(board, path.front()));
        for (size_t i = 1; i < path.size(); ++i) {
            const auto step = [path](size_t to) { return LightSketch::Pos(path[to]) - LightSketch::Pos(path[to - 1]); };
            // Right, right, down on a path of four cells gives moves to the third and fourth cells
            // only; the page has to fill in the second by itself. The test for the last cell must
            // come first, because step(i + 1) would read past the end of the path there.
            if (i + 1 == path.size() || step(i) != step(i + 1)) input.Move(CellCentre(board, path[i]));
        }
    }

    // Starting at pair 1 continues a drawing whose first pair is already joined. Each pair is
    // released before the next is pressed, as a line left held could not be followed by another.
    Player& Connect(Player& player, int lane, size_t firstPair = 0) {
        const LightBoard board = Board(lane);
        for (size_t pair = firstPair; pair < board.paths.size(); ++pair) {
            Trace(player, board, board.paths[pair]);
            player.Engine().input.Release();
        }
        return player;
    }
};

TEST_F(Lanterns, ADraftSurvivesARestartAndThreeLanesGiveAWick) {
    Player& player = Arrive();
    Look(player, "lights-lanes");
    player.Tap("点亮下一路");
    Trace(player, Board(0), Board(0).paths[0]);
    player.Minimise();  // in the middle of the press

    player.Restart().Login("阿栗", kPassword).Go("lights").Tap("接着画");
    EXPECT_TRUE(Sees(player, "已连 1 /"));
    Look(player, "lights-puzzle");
    EXPECT_TRUE(Sees(player.Tap("还差"), "连好相同数字，还要铺满每一格"));
    // The restored draft already holds pair 0, so the drawing goes on from pair 1.
    Connect(player, 0, 1).Tap("点亮灯路");
    EXPECT_TRUE(Sees(player, "饼刚好分成五角"));
    Look(player, "lights-letter");

    for (const int lane : {1, 2}) Connect(player.Tap("接着连灯"), lane).Tap("点亮灯路");
    EXPECT_TRUE(Sees(player, "灯芯已入袋"));
    EXPECT_EQ(player.Hero().lights->credits, 1);
    EXPECT_TRUE(Sees(player.Tap("回到街巷"), "这片街巷已亮"));
    Look(player, "lights-lit");

    Connect(player.Tap("重游"), 2).Tap("再读灯下信");
    EXPECT_TRUE(Sees(player, "小伙计捧着碗"));
    // Lane 2 was drawn a second time to reach its letter, yet the count stays at one request for
    // each of the three lanes.
    EXPECT_EQ(network.Count("lights", "solve"), 3);

    EXPECT_TRUE(Sees(player.Back().Tap("去下一处"), "先过主线第 8 关"));
    Look(player, "lights-blocked");
    EXPECT_EQ(player.Tap("去走山路").Page(), "map");
}

TEST_F(Lanterns, HintsAndSecondFingersLeaveTheDrawingAlone) {
    Player& player = Arrive([this](Hero& h) {
        Finished(h);
        // Nine bits set mean lanes 0 to 8 are lit, so the next lane offered is 9, the one whose
        // board is fetched below.
        h.lights = LightsState{.week = Week(), .mask = 0b111'111'111};
    });
    const LightBoard board = Board(9);
    // The second cell of a path lies between its two numbered lanterns, so a stroke may not start
    // there.
    const Vec2 empty = CellCentre(board, board.paths[0][1]);
    player.Tap("点亮下一路").Tap(empty.x, empty.y);
    EXPECT_TRUE(Sees(player, "请从带数字的灯笼起笔"));

    Input& input = player.Engine().input;
    Trace(player, board, board.paths[0]);
    // Pointer 1 presses and lifts while the first finger still holds its line. If that ended or
    // restarted the stroke, the pair would not count as joined after the real release.
    input.Press(CellCentre(board, board.paths[0].front()), 1);
    input.Release(1);
    player.Release();
    EXPECT_TRUE(Sees(player, "已连上，接着画下一对灯"));

    EXPECT_TRUE(Sees(player.Tap("看提示"), "第 2 对灯"));
    Look(player, "lights-hint");
    // The hint opened at pair 2, the first one not yet joined. Two steps back go to pair 1 and
    // then wrap round to the last pair.
    EXPECT_TRUE(Sees(player.Tap("上一条").Tap("上一条"), fmt::format("第 {} 对灯", board.paths.size())));
    // These strokes are made while the hint is open, so they must not reach the drawing: the count
    // is still 1 after going back.
    Connect(player, 9).Back();
    EXPECT_TRUE(Sees(player, "已连 1 /"));

    Connect(player, 9, 1).Settle();
    Look(player, "lights-solved");
    EXPECT_TRUE(Sees(player.Tap("重画"), "已连 0 /"));
    // Undo brings back the whole cleared drawing in one step, not just its last line.
    EXPECT_TRUE(Sees(player.Tap("撤一笔"), "灯路铺好了"));
    Look(player.Tap("看玩法"), "lights-rules");
    // A drawing that was cleared leaves no draft to resume.
    EXPECT_FALSE(player.Tap("试试看").Tap("重画").Back().Sees("接着画"));
}

TEST_F(Lanterns, MondayWaitsForTheFingerAndDropsTheDraft) {
    Player& player = Arrive();
    // Weeks are numbered by their first day, so adding 7 names the next one. Thirty seconds before
    // it the countdown reads one minute, as it rounds up.
    Pass(FairAt(Week() + 7) - now - 30);
    EXPECT_TRUE(Sees(player.Wait(0.1), "换灯  0天0时1分"));
    Trace(player.Tap("点亮下一路"), Board(0), Board(0).paths[0]);
    // The week turns while the line is still held, so the old board must stay until the finger
    // lifts.
    Pass(30);
    EXPECT_TRUE(Sees(player.Wait(0.1), "已连 1 /"));

    player.Release().Wait(0.2);
    EXPECT_TRUE(Sees(player, "周一换灯，灯芯与花灯已保留"));
    EXPECT_TRUE(Sees(player, "本周点亮  0 / 12"));
    EXPECT_FALSE(player.Sees("接着画"));
}

TEST_F(Lanterns, AFullDiskIsToldAndKeepsTheDrawing) {
    Player& player = Arrive().Tap("点亮下一路");
    // Each write fails from here on, so the draft cannot be stored while the drawing in memory
    // goes on.
    player.Engine().disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Write; };
    Connect(player, 0).Settle();
    EXPECT_TRUE(Sees(player, "本机空间不足，草稿未保存"));
    EXPECT_TRUE(Sees(player, "灯路铺好了"));
}

TEST_F(Lanterns, WithoutTicketsALostSolveIsCheckedRatherThanRepeated) {
    station.SetVersion("1.15.0");
    Player& player = Arrive();
    Connect(player.Tap("点亮下一路"), 0);
    // The station receives the solve but its answer is lost, and so is the reply after it. The
    // client then cannot know whether the solve counted.
    network.DropNextReply();
    network.DropNextReply();
    player.Tap("点亮灯路");
    Look(player, "lights-check");
    // While the outcome is open the page offers no redraw, and a tap on a label that is not there
    // throws Stuck.
    EXPECT_THROW(player.Tap("重画"), Stuck);

    EXPECT_TRUE(Sees(player.Tap("核对进度"), "饼刚好分成五角"));
    // A total of 1 shows that the check found the first solve and did not add another.
    EXPECT_EQ(player.Hero().lights->total, 1);
}

TEST_F(Lanterns, ALanternIsBuiltHungAndTakenDown) {
    Player& player = Arrive([](Hero& h) {
        Finished(h);
        // The carp lantern is the one at rank 3, which is why its button offers rank 4.
        h.lights = LightsState{.credits = 2, .ranks = {0, 2, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0}};
    });
    const int coins = player.Hero().coins;
    player.Tap("我的花灯").Tap("锦鲤灯").Tap("升至4阶");
    Look(player, "lights-ask");
    EXPECT_TRUE(Sees(player.Tap("确认制灯"), "挂上锦鲤灯 · 4 阶"));
    EXPECT_EQ(player.Hero().coins, coins - 600);
    Look(player.Wait(2), "lights-gallery");
    player.Tap(505, 1182);
    EXPECT_EQ(network.Count("lights", "build"), 1);

    Look(player.Go("home"), "lights-home");
    EXPECT_EQ(player.Tap(469, 387).Page(), "lights");
    player.Tap("我的花灯").Tap("收起花灯");
    EXPECT_EQ(player.Hero().lights->display, 0);
}

}  // namespace
}  // namespace jichuan
