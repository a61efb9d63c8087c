/*
 * Checks the weekly mural, where heroes vote for a topic by painting once a day and can later gild
 * and display what they earned. Requests carry the week and, for painting, the day, both taken
 * from the test clock, so they must be built after the clock has moved. The tests cover the count
 * in each world, the refusals, and the way from painting through gilding to display.
 */
#include "StationTest.h"
#include "rules/Catalogs.h"
#include "rules/Trial.h"

namespace jichuan::localstation {
namespace {

using testing::ElementsAre;

class MuralStation : public StationTest {
protected:
    Caller Painter(const std::string& name, int world = 1) {
        Caller caller = Register(name, world);
        caller.Edit([](Hero& h) { h.stage = 1; });
        return caller;
    }

    // The path is the day for a paint request and the step for a gild request.
    Request Write(std::string action, int arg, int path = 0) const {
        return {.op = "mural", .action = std::move(action), .path = path, .arg = arg, .target = Rules::TrialWeek(now)};
    }
    Request Paint(int topic) const { return Write("paint", topic, Today()); }
    static MuralView Show(Caller& caller) { return caller.Do({.op = "mural", .action = "show"}).mural.value(); }
};

TEST_F(MuralStation, EachWorldCountsItsOwnStrokesByWeek) {
    Caller ali = Painter("阿栗"), gu = Painter("菇仔"), moss = Painter("苔藓", 2);
    ali.Do(Paint(0));
    moss.Do(Paint(1));
    PassDays(1);
    ali.Do(Paint(2));
    gu.Do(Paint(2));
    EXPECT_EQ(Show(gu).people, 2);
    // Topic 0 has one stroke from the first day and topic 2 has two from the second. The stroke on
    // topic 1 belongs to world 2 and is missing here. Strokes add up by day, but people counts
    // each painter once, hence 2.
    EXPECT_THAT(Show(gu).votes, ElementsAre(1, 0, 2));

    PassDays(4);
    const MuralView monday = ali.Do(Paint(1)).mural.value();
    EXPECT_THAT(monday.previous, ElementsAre(1, 0, 2));
    // Monday sets the lowest bit, and last week's two days are no longer in the mask.
    EXPECT_EQ(monday.mask, 1);
    EXPECT_EQ(monday.owned, 0) << "the three days must fall in one week";
}

TEST_F(MuralStation, RefusesWhatThePageWouldNotOffer) {
    EXPECT_THAT(Register("新人").Send(Paint(0)), RefusedWith("RULE"));
    EXPECT_THAT(Painter("独行", 0).Send(Paint(0)), RefusedWith("RULE"));

    Caller ali = Painter("阿栗");
    Request lastWeek = Paint(0);
    // Weeks are named by the day number of their Monday, so seven less is the week before.
    lastWeek.target -= 7;
    for (const Request& request :
         {lastWeek, Paint(3), Paint(-1), Write("paint", 0, Today() - 1), Write("display", 1), Write("gild", 9)}) {
        EXPECT_THAT(ali.Send(request), RefusedWith("RULE")) << ToJson(request);
    }

    station->Run("mural", {{"--pause", ""}});
    EXPECT_TRUE(Show(ali).paused);
    EXPECT_THAT(ali.Send(Paint(0)), RefusedWith("RULE"));
    station->Run("mural", {{"--resume", ""}});
    // This is accepted, so none of the refusals above used up the day's stroke.
    ali.Do(Paint(0));
    EXPECT_THAT(ali.Send(Paint(1)), RefusedWith("RULE"));
}

TEST_F(MuralStation, GildingIsPaidOnceAWeekAndShowsInEveryReply) {
    Caller ali = Painter("阿栗");
    // The hero gets twice what one gilding takes, so the second refusal below does not come from
    // an empty purse.
    ali.Edit([](Hero& h) {
        h.stage = h.level = 24;
        h.coins = 2400;
        h.ore = 120;
        h.lights = LightsState{.credits = 4};
    });
    const int season = Rules::MuralSeason(kMonday);
    for (int day = 0; day < Rules::MuralDays; ++day, PassDays(1)) {
        EXPECT_THAT(ali.Send(Write("gild", season)), RefusedWith("RULE"));
        ali.Do(Paint(0));
    }
    // Step 1 is refused here because step 0 has not been done, and again after step 0 because the
    // week allows one gilding.
    EXPECT_THAT(ali.Send(Write("gild", season, 1)), RefusedWith("RULE"));
    ali.Do(Write("gild", season));
    EXPECT_THAT(ali.Send(Write("gild", season, 1)), RefusedWith("RULE"));
    EXPECT_EQ(std::tuple(ali.hero.coins, ali.hero.ore, ali.hero.lights->credits), std::tuple(1200, 60, 2));

    ali.Do(Write("display", season + 1));
    // An unrelated action with a compact reply still has to carry the display and its rank.
    const Reply compact = ali.Do({.op = "act", .action = "breath", .compact = true});
    EXPECT_EQ(compact.muralDisplay, season + 1);
    EXPECT_EQ(compact.muralRank, 1);
}

}  // namespace
}  // namespace jichuan::localstation
