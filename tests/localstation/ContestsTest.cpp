/*
 * Plays the arena and the guild league with a strong caller against a weak one. A fight needs the
 * ticket from a view, so the helpers fetch the current view before building the request, and a
 * ticket used twice or overtaken by events is refused as stale. Seasons and weeks are crossed by
 * moving the clock, after which the tests claim what the finished one owes.
 */
#include "localstation/StationTest.h"
#include "localstation/handlers/ArenaLadder.h"

namespace jichuan::localstation {
namespace {

using testing::Each;
using testing::Field;
using testing::SizeIs;

class ContestsTest : public StationTest {
protected:
    // Runs after both callers are registered. Ali then wins the fights below, while gu stays weak
    // until a test raises the level.
    ContestsTest() {
        ali.Edit([](Hero& h) { h.level = 11; });
    }

    static ArenaView Arena(Caller& caller) { return *caller.Do({.op = "arena", .action = "show"}).arena; }
    // The ticket ties the fight to the rival as shown, so every further fight needs a new view.
    static Request Challenge(const ArenaOpponent& rival) {
        return {.op = "arena", .action = "fight", .text = rival.ticket, .target = rival.id};
    }

    static LeagueView League(Caller& caller) { return *caller.Do({.op = "league", .action = "show"}).league; }
    // With the tactic that beats the defender's.
    static Reply Attack(Caller& caller, int id) {
        // Stances run from 0 to 2 and each is beaten by the next, so stance 2 is answered with 0.
        // Uses Send, so callers can also check refusals.
        const LeagueSite site = League(caller).sites[id];
        return caller.Send(
            {.op = "league", .action = "fight", .text = site.ticket, .arg = (site.stance + 1) % 3, .target = id});
    }
    static int Found(Caller& caller) { return caller.Do({.op = "create", .text = caller.name + "门"}).clan; }

    Caller ali = Register("阿栗");
    Caller gu = Register("菇仔");
};

TEST_F(ContestsTest, ARealRivalIsMetTwiceADayAndLosesNothing) {
    const Request first = Challenge(Arena(ali).rivals[0]);
    EXPECT_EQ(ali.Do(first).arena->score, 1020);
    EXPECT_THAT(ali.Send(first), RefusedWith("STALE"));
    const ArenaView view = *ali.Do(Challenge(Arena(ali).rivals[0])).arena;
    EXPECT_EQ(view.coins, 32);
    // Gu has been fought twice today, so only made-up rivals are left. Being challenged neither
    // moved gu's score nor put gu among the leaders.
    EXPECT_THAT(view.rivals, Each(Field(&ArenaOpponent::npc, true)));
    EXPECT_THAT(view.leaders, SizeIs(1));
    EXPECT_EQ(Arena(gu).score, 1000);

    // Starts at 2 because two fights are already done.
    for (int fight = 2; fight < view.limit; ++fight) ali.Do(Challenge(Arena(ali).rivals[0]));
    EXPECT_THAT(ali.Send(Challenge(Arena(ali).rivals[0])), RefusedWith("RULE"));
    PassDays(1);
    // The day in the request is yesterday's, so the purchase is stale whatever ali can afford.
    EXPECT_THAT(ali.Send({.op = "arena", .action = "buy", .arg = view.day, .target = 1}), RefusedWith("STALE"));
    const ArenaOpponent rival = Arena(ali).rivals[0];
    EXPECT_EQ(rival.id, gu.id);
    // The block comes after the ticket was drawn and still has to void it.
    gu.Do({.op = "block", .target = ali.id});
    EXPECT_THAT(ali.Send(Challenge(rival)), RefusedWith("STALE"));
}

TEST_F(ContestsTest, SeasonsHaveAFloorAndPayOnceFromTheLatestBack) {
    const int season = Arena(gu).season;
    const auto claim = [](int opened) { return Request{.op = "arena", .action = "claim", .target = opened}; };
    // Scores are written straight into the seats. From 901 a lost fight can take only one point
    // before the floor of 900.
    gu.Within([&](Context& context) { context.EditMine<ArenaSeat>(season).score = 901; });
    ali.Within([&](Context& context) { context.EditMine<ArenaSeat>(season).score = 1450; });
    gu.Do({.op = "arena", .action = "roll", .arg = Today()});
    EXPECT_EQ(gu.Do(Challenge(Arena(gu).rivals[0])).arena->score, 900);
    EXPECT_THAT(gu.Send(claim(season)), RefusedWith("RULE"));

    // A season lasts 28 days, and its first day serves as its number.
    now = FairAt(season + 28);
    EXPECT_EQ(Arena(ali).previous->award, 40 + 3 * 25 + 100);
    gu.Do(Challenge(Arena(gu).rivals[0]));
    now = FairAt(season + 56);
    gu = LogIn("菇仔");
    // With two seasons unpaid, the later is offered first, and claiming it brings up the earlier
    // one.
    EXPECT_EQ(gu.Sync().arena->reward->season, season + 28);
    EXPECT_EQ(gu.Do(claim(season + 28)).arena->reward->season, season);
    // Ten coins come from gu's two fights, the rest from the two awards.
    EXPECT_EQ(gu.Do(claim(season)).arena->coins, 2 * 5 + 140 + 100);
    EXPECT_THAT(gu.Send(claim(season)), RefusedWith("RULE"));
}

TEST_F(ContestsTest, AGarrisonIsReinforcedWornDownAndTaken) {
    EXPECT_THAT(Attack(ali, 0), RefusedWith("RULE"));
    Found(ali);
    Found(gu);
    const int power = Attack(ali, 0).league->sites[0].heldPower;
    Attack(ali, 0);
    // A site can be attacked twice a day by the same player. The fight on site 1 is the third of
    // the day, and three is the limit over all sites.
    EXPECT_THAT(Attack(ali, 0), RefusedWith("RULE"));
    Attack(ali, 1);
    EXPECT_THAT(Attack(ali, 2), RefusedWith("RULE"));
    PassDays(1);
    Attack(ali, 0);
    // Fights on a site the guild already holds reinforce it, here up to 120 percent of the first
    // strength.
    EXPECT_EQ(Attack(ali, 0).league->sites[0].heldPower, power * 12 / 10);

    // Gu loses six fights in three days. They wear the garrison down, and each still adds 2 to the
    // contribution.
    for (int day = 0; day < 3; ++day, PassDays(1)) {
        Attack(gu, 0);
        Attack(gu, 0);
    }
    EXPECT_EQ(League(gu).sites[0].power, power * 7 / 10);
    gu.Edit([](Hero& h) { h.level = 11; });
    EXPECT_EQ(Attack(gu, 0).league->contribution, 6 * 2 + 24);
    PassDays(1);
    const LeagueView view = League(ali);
    EXPECT_THAT(view.sites, Each(Field(&LeagueSite::holder, 0)));
    // Sites pay for each night held. Ali's guild had site 0 for four nights at 10 and site 1 for
    // five at 15. Gu took site 0 for the last night and gets 10.
    EXPECT_EQ(view.previous.at(0).bonus, 4 * 10 + 5 * 15);
    EXPECT_EQ(view.previous.at(1).bonus, 10);
}

TEST_F(ContestsTest, TheFirstFightBindsTheWeekAndThePrizeOutlivesTheGuild) {
    Found(ali);
    Attack(ali, 2);
    PassDays(1);
    // Ali was the only member, so leaving dissolves the guild and its site goes back to the
    // computer.
    ali.Do({.op = "leave"});
    PassDays(1);
    ali.Do({.op = "join", .target = Found(gu)});
    // The week stays bound to the guild of the first fight, even though that guild is gone.
    EXPECT_THAT(Attack(ali, 0), RefusedWith("RULE"));
    const LeagueView view = League(ali);
    EXPECT_EQ(view.lockedName, "阿栗门");
    EXPECT_TRUE(view.board.at(0).dissolved && view.members.at(0).departed && view.sites[2].npc);
    EXPECT_EQ(view.points, 15 + 20);

    const Request claim{.op = "league", .action = "claim", .target = kMonday};
    EXPECT_THAT(ali.Send(claim), RefusedWith("RULE"));
    // Five days in all have now passed, which ends the week and opens the claim.
    PassDays(3);
    EXPECT_EQ(ali.Do(claim).message, "领得 铜钱 ×110、星砂 ×17、山灵匣 ×1");
    EXPECT_THAT(ali.Send(claim), RefusedWith("RULE"));
    EXPECT_TRUE(Attack(ali, 0).ok);
}

TEST_F(ContestsTest, AGuildFieldsThirtyFighters) {
    const Request join{.op = "join", .target = Found(ali)};
    for (int i = 0; i < 30; ++i) {
        Caller passer = Register("路人" + std::to_string(i));
        passer.Do(join);
        ASSERT_TRUE(Attack(passer, 0).ok);
        // Leaving makes room among the members, but a fighter stays on the week's roster. Thirty
        // strangers fill it, and even the head is then shut out.
        passer.Do({.op = "leave"});
    }
    EXPECT_TRUE(League(ali).rosterFull);
    EXPECT_THAT(Attack(ali, 1), RefusedWith("RULE"));
}

}  // namespace
}  // namespace jichuan::localstation
