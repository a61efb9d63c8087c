// The trail book and the trial's ranking.
#include "localstation/StationTest.h"
#include "rules/Tables.h"

namespace jichuan::localstation {
namespace {

using testing::ElementsAre;
using testing::Field;

// Goal ids, sent as the `target` of a claim. The last two belong to a return and are claimed with
// its cycle number, counted from 1.
constexpr int kFirstDay = 1, kSecondDay = 2, kSevenVisits = 21, kWelcomeBack = 41, kThreeVisitsBack = 45;

class TrailbookTest : public StationTest {
protected:
    static TrailbookView Show(Caller& player) { return *player.Do({.op = "trailbook", .action = "show"}).trailbook; }

    // Uses Send rather than Do, because many of these claims are meant to be refused.
    static Reply Claim(Caller& player, int id, int cycle = 0) {
        return player.Send({.op = "trailbook", .action = "claim", .arg = cycle, .target = id});
    }

    // Comes by often enough never to have been away.
    void StayFor(Caller& player, int days) {
        for (int day = 0; day < days; ++day) PassDays(1), player.Sync();
    }

    Caller ComeBackAfter(int days) {
        // No request is sent while the days pass, so the sign-in that follows is the first sign of
        // the player.
        PassDays(days);
        return LogIn("阿栗");
    }
};

using TrialRankingTest = StationTest;

TEST_F(TrailbookTest, AGoalPaysOnceWhenItIsOpenAndMetAndThereIsRoom) {
    Caller player = Register("阿栗");
    // With coins at the cap there is no room for the reward, so even a goal that is open and met
    // is refused.
    player.Edit([](Hero& h) { h.stage = 3, h.coins = Rules::InventoryCap; });
    EXPECT_THAT(Claim(player, kFirstDay), RefusedWith("RULE"));
    player.Edit([](Hero& h) { h.coins = 0; });
    EXPECT_THAT(Claim(player, kSecondDay), RefusedWith("RULE"));
    EXPECT_THAT(Claim(player, kSevenVisits), RefusedWith("RULE"));
    EXPECT_THAT(Claim(player, kWelcomeBack), RefusedWith("RULE"));
    // An id that no goal has is bad input rather than a broken rule.
    EXPECT_THAT(Claim(player, 0), RefusedWith("INPUT"));

    StayFor(player, 9);
    const Reply claimed = Claim(player, kSecondDay);
    // Coins were set to 0 and the refused claims paid nothing.
    EXPECT_EQ(player.hero.coins, 160);
    EXPECT_EQ(claimed.trailPending, 2) << "the first day and the seven visits";
    EXPECT_EQ(claimed.trailbook->pending, 2);
    EXPECT_THAT(Claim(player, kSecondDay), RefusedWith("RULE"));
}

TEST_F(TrailbookTest, AReturnNeedsSevenDaysAwayLastsSevenAndComesOnceInTwentyEight) {
    Register("阿栗");
    Caller player = ComeBackAfter(6);
    EXPECT_FALSE(Show(player).active);
    player = ComeBackAfter(7);
    EXPECT_TRUE(Claim(player, kWelcomeBack, 1).ok);

    // Counting the day of the return as 0, this reaches day 6, the last on which it is active. The
    // next midnight starts day 7 and ends it.
    StayFor(player, 6);
    EXPECT_TRUE(player.Sync().trailReturn);
    now = FairAt(Today() + 1);
    EXPECT_THAT(Claim(player, kThreeVisitsBack, 1), RefusedWith("RULE"));
    EXPECT_FALSE(Show(player).active);

    // Fourteen days away would be enough, but this is day 21 since the last return began. Seven
    // more make it day 28, when a second cycle may open.
    player = ComeBackAfter(14);
    EXPECT_FALSE(Show(player).active);
    player = ComeBackAfter(7);
    // A goal claimed in the first cycle can be claimed again, but only under the number of the new
    // one.
    EXPECT_THAT(Claim(player, kWelcomeBack, 1), RefusedWith("RULE"));
    EXPECT_TRUE(Claim(player, kWelcomeBack, 2).ok);
}

TEST_F(TrialRankingTest, ListsTenWithTiesSharingARankAndStillRanksTheRest) {
    std::vector<Caller> players;
    for (int i = 0; i < 12; ++i) {
        players.push_back(Register("山友" + std::to_string(i)));
        players.back().Edit([i](Hero& h) {
            h.trial.week = kMonday;
            // Players 0 to 3 score 400, 399, 399 and 397, which gives ranks 1, 2, 2 and 4. Player
            // 10 scores 390 and comes eleventh, just outside the ten rows. Player 11 has no score
            // and so gets rank 0.
            h.trial.best = {i == 11 ? 0 : i == 2 ? 399 : 400 - i, 0, 0};
        });
    }
    const auto show = [](Caller& player) { return *player.Do({.op = "trial", .action = "show"}).trial; };

    const TrialView view = show(players[10]);
    ASSERT_EQ(view.current.size(), 10);
    const auto rank = [](int expected) { return Field(&TrialRow::rank, expected); };
    EXPECT_THAT(std::vector(view.current.begin(), view.current.begin() + 4),
                ElementsAre(rank(1), rank(2), rank(2), rank(4)));
    EXPECT_EQ(view.mine->rank, 11);
    EXPECT_EQ(show(players[11]).mine->rank, 0);

    // Five days after Wednesday is Monday, so the list starts empty and the old rank moves to
    // `last`.
    PassDays(5);
    const TrialView next = show(players[10]);
    EXPECT_EQ(next.week, kMonday + 7);
    EXPECT_TRUE(next.current.empty());
    EXPECT_EQ(next.last->rank, 11);
}

}  // namespace
}  // namespace jichuan::localstation
