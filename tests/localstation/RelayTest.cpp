/*
 * Checks the lantern relay, where runners spend a daily store of oil on legs and share one weekly
 * board across worlds. A leg is sent with the quote from a fresh view, so Leg asks for the view
 * first and Run repeats this for each way. Gifts are claimed in the week after the one they were
 * earned in, which the tests reach by passing days from a Wednesday.
 */
#include "localstation/StationTest.h"

namespace jichuan::localstation {
namespace {

using testing::SizeIs;

class RelayTest : public StationTest {
protected:
    Caller Runner(const std::string& name, int world = 1) {
        Caller caller = Register(name, world);
        caller.Edit([](Hero& h) { h.stage = 1; });
        return caller;
    }

    static RelayView View(Caller& caller) { return caller.Do({.op = "relay", .action = "show"}).relay.value(); }

    static Request Leg(Caller& caller, int way) {
        const RelayView view = View(caller);
        return {.op = "relay", .action = "run", .text = view.routes.at(way).quote, .arg = way, .target = view.day};
    }

    static void Run(Caller& caller, std::initializer_list<int> ways) {
        for (const int way : ways) caller.Do(Leg(caller, way));
    }

    static Request Claim(int gift) { return {.op = "relay", .action = "claim", .arg = gift, .target = kMonday}; }
};

TEST_F(RelayTest, ALegIsRunOnlyAsQuotedAndWithinTheOil) {
    Caller novice = Register("新人");
    EXPECT_FALSE(View(novice).canRun);
    Caller alone = Runner("独行", 0);
    EXPECT_FALSE(View(alone).enabled);
    // The view for world 0 has the relay switched off, so the request is sent without a quote.
    EXPECT_THAT(alone.Send({.op = "relay", .action = "run"}), RefusedWith("RULE"));

    Caller runner = Runner("阿栗");
    const Hero before = runner.hero;
    const Request first = Leg(runner, 2);
    runner.Do(first);
    EXPECT_THAT(runner.Send(first), RefusedWith("RULE"));
    // The quote is fresh this time, so it is the remaining oil that does not allow a second leg of
    // this kind. Two of way 0 still fit.
    EXPECT_THAT(runner.Send(Leg(runner, 2)), RefusedWith("RULE"));
    Run(runner, {0});
    const RelayRoute thrifty = View(runner).routes[0];
    // The leg is worth 8 points in calm weather and 13 when windy.
    EXPECT_EQ(thrifty.points, 6 + 2 + (thrifty.windy ? 5 : 0));
    const Request last = Leg(runner, 0);
    runner.Do(last);
    EXPECT_THAT(runner.Send(last), RefusedWith("RULE"));
    EXPECT_EQ(runner.hero.coins, before.coins + 12);
    EXPECT_EQ(runner.hero.ore, before.ore + 1);

    PassDays(1);
    // The oil is back at 5, but the request still names yesterday, so it is refused. The three
    // trips stay in the weekly count.
    EXPECT_THAT(runner.Send(first), RefusedWith("RULE"));
    EXPECT_EQ(View(runner).oil, 5);
    EXPECT_EQ(View(runner).current->trips, 3);
}

TEST_F(RelayTest, GiftsFollowTheJointBoardAndLastOneWeek) {
    Caller champion = Runner("头名", 2);
    Run(champion, {0, 0, 0});
    std::vector<Caller> pack;
    for (int i = 0; i < 11; ++i) Run(pack.emplace_back(Runner("旅人" + std::to_string(i))), {0, 0, 0});
    Caller straggler = Runner("末名");
    Run(straggler, {0});
    EXPECT_THAT(champion.Send(Claim(0)), RefusedWith("RULE"));
    // The twelve with three equal legs tie for first place, although the champion runs for another
    // world.
    EXPECT_EQ(View(pack[10]).current->rank, 1);
    PassDays(1);
    // This extra leg breaks the tie: the champion is now alone at rank 1, the pack shares rank 2
    // and the straggler stays at 13.
    Run(champion, {0});

    PassDays(6);
    EXPECT_EQ(champion.Sync().relayPending, 2);
    const auto counts = [](Caller& caller) {
        const std::vector<RelayGift> gifts = View(caller).gifts.value();
        return std::pair(gifts[0].itemCount, gifts[1].itemCount);
    };
    // The first gift follows the runner's own effort, so the pack gets as much as the champion.
    // The second follows the rank, and at 13 it is empty, which is why the straggler's claim below
    // is refused.
    EXPECT_EQ(counts(champion), std::pair(4, 3));
    EXPECT_EQ(counts(pack[10]), std::pair(4, 1));
    EXPECT_EQ(counts(straggler), std::pair(2, 0));
    const RelayBoard board = View(straggler).previous.value();
    EXPECT_EQ(board.rank, 13);
    EXPECT_THAT(board.players, SizeIs(12));
    // The home side is the straggler's world, with eleven from the pack and the straggler. The
    // board lists twelve players, so rank 13 is shown without being among them.
    EXPECT_EQ(board.home->people, 12);
    EXPECT_EQ(board.away->leader, "头名");

    EXPECT_THAT(straggler.Send(Claim(1)), RefusedWith("RULE"));
    EXPECT_THAT(champion.Send(Claim(2)), RefusedWith("INPUT"));
    EXPECT_EQ(champion.Do(Claim(1)).relayPending, 1);
    EXPECT_THAT(champion.Send(Claim(1)), RefusedWith("RULE"));
    // Gift 0 is still unclaimed, but the week for claiming it has ended.
    PassDays(7);
    EXPECT_THAT(champion.Send(Claim(0)), RefusedWith("RULE"));
}

}  // namespace
}  // namespace jichuan::localstation
