/*
 * Follows the weekly shared painting from choosing a subject to unlocking, gilding and displaying
 * a scene, then checks the rules by which a station's view of it is accepted. The journeys move
 * the clock a day at a time, since a stroke belongs to one day and three of them unlock the scene.
 * Choosing opens a question and a separate tap confirms it, and several tests change the day, the
 * account or the reply between those two steps. The last test needs no pages: it damages a sound
 * reply in one way at a time and expects each result to be refused.
 */
#include "base/Days.h"
#include "engine/Engine.h"
#include "features/calendar/mural/MuralChecks.h"
#include "rules/Catalogs.h"
#include "rules/Trial.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

class WeeklyMural : public Journey {
protected:
    Player& Arrive() {
        Player& player = Register("阿栗");
        Edit(player, [](Hero& h) {
            Finished(h);
            // Four credits leave two after the gilding to rank 1, which costs two.
            h.lights = LightsState{.credits = 4};
        });
        return player.Go("more").Tap("四时合绘");
    }

    int Season() const { return Rules::MuralSeason(Rules::TrialWeek(now)); }
    // Subjects are stored three to a season, so topic 1 of season 2 is at index 7. This stops at
    // the question; the caller still has to tap the confirmation.
    Player& Choose(Player& player, int topic) {
        return player.Tap(Rules::MuralSubjects[Season() * 3 + topic]).Tap("落笔 ");
    }
    // The short wait lets the open page notice the new day before Settle lets it come to rest.
    Player& NextDay(Player& player) {
        Pass(kSecondsPerDay);
        return player.Wait(0.1).Settle();
    }
    Player& Unlock(Player& player) {
        // Each stroke needs a day of its own. Topic 1 is painted twice and topic 2 once, so topic
        // 1 wins the week, which the story of last week later relies on.
        for (const int topic : {1, 2, 1}) Choose(NextDay(player), topic).Tap("免费落笔");
        return player;
    }
    static bool HasBackdrop(const Player& player) { return player.Engine().scene.Root().Find("山色") != nullptr; }
};

TEST_F(WeeklyMural, ThreeDaysUnlockASceneToGildAndDisplay) {
    Player& player = Arrive();
    // Kept from the start, because Season() follows the clock and the test ends in the next week.
    const int season = Season();
    EXPECT_TRUE(Sees(player, "请先选一个题材"));
    EXPECT_TRUE(Sees(player.Tap("上周小记"), "上周无人落笔"));
    EXPECT_TRUE(Sees(player.Tap("山景册"), "尚未解锁"));
    Look(player.Tap("原景"), "mural-plain");
    Look(player.Tap("本周合绘"), "mural-fresh");

    EXPECT_TRUE(Sees(Unlock(player), "已解锁  ·  0 阶"));
    Look(player.Wait(3.2), "mural-album");
    Look(player.Tap("添彩至 1 阶"), "mural-gild");
    EXPECT_TRUE(Sees(player.Tap("确认添彩"), "本周已添彩"));
    EXPECT_EQ(player.Hero().lights->credits, 2);
    Look(player.Tap("本周合绘").Wait(2), "mural-painted");

    EXPECT_EQ(player.Tap("去看山景册").Tap("免费换上").Page(), "home");
    EXPECT_TRUE(HasBackdrop(player));
    Look(player.Resize({720, 1600}).Wait(2), "mural-home");

    // Three days went into the unlocking and three more lead into the next week, where this week's
    // result has become last week's story.
    Pass(3 * kSecondsPerDay);
    player.Resize({720, 1280}).Go("mural").Tap("上周小记");
    EXPECT_TRUE(Sees(player, Rules::MuralNames[season] + "     " + Rules::MuralSubjects[season * 3 + 1]));
    Look(player.Wait(2), "mural-story");
    EXPECT_FALSE(HasBackdrop(player.Tap("山景册").Tap("原景").Tap("恢复原景")));
}

TEST_F(WeeklyMural, AQuestionDoesNotOutliveItsDay) {
    Player& player = Arrive();
    Look(Choose(player, 0), "mural-ask");
    // The question was opened yesterday, so its confirmation must be refused rather than painted
    // on today. The count of 0 at the end proves that nothing was sent.
    NextDay(player).Tap("免费落笔");
    EXPECT_TRUE(Sees(player, "画期有变，请重新确认。"));

    const int shown = network.Count("mural", "show");
    // Coming back from the background closes the open question and fetches the view exactly once
    // more.
    EXPECT_FALSE(Choose(player, 0).Minimise().Restore().Sees("免费落笔"));
    EXPECT_EQ(network.Count("mural", "show"), shown + 1);
    EXPECT_EQ(network.Count("mural", "paint"), 0);
}

TEST_F(WeeklyMural, AStrokeFromAnotherDeviceIsAdopted) {
    Player& player = Arrive();
    // A second client on the same account uses up the day's stroke while the first still shows the
    // day as free. The first one's confirmation then yields to the stroke the station already
    // holds.
    Choose(NewPlayer().Login("阿栗", kPassword).Go("mural"), 2).Tap("免费落笔");
    Choose(player, 0).Tap("免费落笔");
    EXPECT_TRUE(Sees(player, "进度已刷新，请重新确认。"));
    EXPECT_TRUE(Sees(player, "今日已绘 " + Rules::MuralSubjects[Season() * 3 + 2]));
}

TEST_F(WeeklyMural, UnsoundRepliesAreNotBelieved) {
    Player& player = Arrive();
    // A view with two vote counts for three subjects fails the check, so the page shows an error
    // and keeps a way to ask again.
    network.EditNextReply([](Reply& reply) { reply.mural->votes.pop_back(); });
    EXPECT_TRUE(Sees(player.Tap("刷新"), "未能核对本期画卷"));
    Look(player, "mural-error");

    Unlock(player.Tap("重新查看")).Tap("添彩至 1 阶");
    // The station takes two of four credits, but the reply now claims that three are left. The sum
    // does not fit the gilding, so the player is sent to the receipts instead of seeing a success.
    network.EditNextReply([](Reply& reply) { ++reply.hero->lights->credits; });
    EXPECT_EQ(player.Tap("确认添彩").Page(), "receipts");
}

TEST(MuralChecks, AViewMustAgreeWithItself) {
    // Wednesday: three painters, and the player has painted on all three days.
    Reply sound;
    sound.version = "1.18";
    sound.now = Playground::kStart;
    const int week = Rules::TrialWeek(sound.now);
    // The day is week + 2, so mask bits 0 to 2 may be set and bit 3 would be tomorrow. Choices
    // count from 1: choice 2 needs a vote in votes[1]. Three painters over three days give at most
    // 9 strokes, and at least one each.
    sound.mural = MuralView{
        week, week + 2, Rules::MuralSeason(week), 0b111, 2, 0b1111, 3, false, true, {3, 3, 3}, {0, 0, 0}, {1, 1, 1, 1}};
    sound.muralDisplay = 2;
    sound.muralRank = 1;
    // If the base reply were unsound, the flaws below would be refused for the wrong reason. The
    // wrapping case adds INT_MAX twice and 6, which is 4 in 32 bits and would pass as a number
    // between 3 and 9. Mask 0b110 still includes today, so what it lacks is the third day that
    // gilding needs.
    ASSERT_TRUE(ValidMural(sound));

    // clang-format off
    const std::pair<const char*, void (*)(Reply&)> kFlaws[] = {
        {"compact",                 [](Reply& r) { r.compact = true; }},
        {"old station",             [](Reply& r) { r.version = "1.17.9"; }},
        {"another day",             [](Reply& r) { r.now += kSecondsPerDay; }},
        {"another season",          [](Reply& r) { r.mural->season ^= 1; }},
        {"tomorrow painted",        [](Reply& r) { r.mural->mask = 0b1111; }},
        {"today without a subject", [](Reply& r) { r.mural->choice = 0; }},
        {"own stroke not counted",  [](Reply& r) { r.mural->votes = {3, 0, 3}; }},
        {"too many strokes",        [](Reply& r) { r.mural->votes = {4, 3, 3}; }},
        {"too few strokes",         [](Reply& r) { r.mural->people = 10; }},
        {"a sum that wraps to 4",   [](Reply& r) { r.mural->votes = {INT_MAX, INT_MAX, 6}; }},
        {"negative last week",      [](Reply& r) { r.mural->previous[0] = -1; }},
        {"rank too high",           [](Reply& r) { r.mural->ranks[0] = 7; }},
        {"ranked but not owned",    [](Reply& r) { r.mural->owned = 0b1110; }},
        {"gilded after two days",   [](Reply& r) { r.mural->mask = 0b110; }},
        {"no such backdrop",        [](Reply& r) { r.muralDisplay = 5; r.muralRank = 0; }},
        {"backdrop's rank differs", [](Reply& r) { r.muralRank = 2; }},
    };
    // clang-format on
    for (const auto& [flaw, spoil] : kFlaws) {
        // Each flaw starts from a fresh copy, so that a refusal is due to that flaw alone.
        Reply reply = sound;
        spoil(reply);
        EXPECT_FALSE(ValidMural(reply)) << flaw;
    }
}

}  // namespace
}  // namespace jichuan
