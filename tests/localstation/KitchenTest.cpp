// The night soup run and the guild feast.
#include <deque>

#include "localstation/StationTest.h"

namespace jichuan::localstation {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Start, Pick and Pot copy the quote and the day or step out of a view, so a request goes stale
// once the station has moved on. Several tests rely on this and keep an old view or request to
// send again.
class KitchenTest : public StationTest {
protected:
    static constexpr int kRankSlot = 3;

    Caller Cook(const std::string& name) {
        Caller cook = Register(name);
        cook.Edit([](Hero& h) {
            h.stage = 1;
            h.herbs = 100;
        });
        return cook;
    }

    static KettleView Soup(Caller& cook) { return cook.Do({.op = "kettle", .action = "show"}).kettle.value(); }
    static Request Start(const KettleView& v) {
        return {.op = "kettle", .action = "start", .text = v.quote, .target = v.day};
    }
    static Request Pick(const KettleView& v, int choice) {
        return {.op = "kettle", .action = "pick", .text = v.quote, .arg = choice, .target = v.run->step};
    }
    // The week is named by its Monday, and the gift is a slot number within that week.
    static Request Claim(std::string op, int week, int gift) {
        return {.op = std::move(op), .action = "claim", .arg = gift, .target = week};
    }

    // Takes `favourite` whenever it can, and otherwise what is always on offer. Returns the points.
    static int Finish(Caller& cook, int favourite) {
        KettleView view = Soup(cook);
        while (view.active) {
            // A favourite that is not ready falls back to choice 0 in a combat scene and to choice
            // 2 elsewhere. The reply to each pick is the next view, so the loop ends when the run
            // turns inactive.
            const int choice = view.scene->choices[favourite].ready ? favourite : view.scene->combat ? 0 : 2;
            view = cook.Do(Pick(view, choice)).kettle.value();
        }
        return view.run->points;
    }
    static int Run(Caller& cook, int favourite) {
        cook.Do(Start(Soup(cook)));
        return Finish(cook, favourite);
    }

    static FeastView Feast(Caller& cook) { return cook.Do({.op = "feast", .action = "show"}).feast.value(); }
    // The quote is taken afresh on each call because a cooked pot makes the earlier one invalid.
    // Two pots in a row therefore need two calls.
    static Request Pot(Caller& cook, int dish = 0) {
        const FeastView v = Feast(cook);
        return {.op = "feast", .action = "cook", .text = v.dishes[dish].Quote(v), .arg = dish, .target = v.day};
    }

    Caller ali = Cook("阿栗");
};

TEST_F(KitchenTest, SoupNeedsTheFirstStageAFreshOfferAndARunLeft) {
    Caller newcomer = Register("新来的");
    EXPECT_THAT(newcomer.Send(Start(Soup(newcomer))), RefusedWith("RULE"));

    const Request first = Start(Soup(ali));
    const KettleView begun = ali.Do(first).kettle.value();
    EXPECT_THAT(ali.Send(Start(begun)), RefusedWith("RULE"));
    EXPECT_THAT(ali.Send(Pick(begun, 3)), RefusedWith("INPUT"));
    ali.Do(Pick(begun, 2));
    // The first pick moved the run on a step, so the same request now names a step that is over.
    EXPECT_THAT(ali.Send(Pick(begun, 2)), RefusedWith("RULE"));

    const int better = Finish(ali, 2);
    EXPECT_THAT(ali.Send(first), RefusedWith("RULE"));
    // The second run has to score less, or the check on best below could not tell the higher score
    // from the latest one.
    ASSERT_LT(Run(ali, 1), better);
    EXPECT_EQ(Soup(ali).best, better);
    // Two runs have been started today, which is the daily limit.
    EXPECT_THAT(ali.Send(Start(Soup(ali))), RefusedWith("RULE"));
}

TEST_F(KitchenTest, ARunCountsForTheDayItStartedAndMondayDropsIt) {
    ali.Do(Start(Soup(ali)));
    PassDays(1);
    // The run began yesterday, so finishing it now leaves today's best at 0 and both of today's
    // runs unused.
    const int overnight = Finish(ali, 2);
    EXPECT_EQ(Soup(ali).best, 0);
    EXPECT_EQ(Soup(ali).left, 2);
    const int sum = overnight + Run(ali, 2);

    const KettleView unfinished = ali.Do(Start(Soup(ali))).kettle.value();
    // The clock starts on a Wednesday: one day and then four more reach the next Monday. The run
    // still open from Thursday is dropped and adds nothing, so last week holds two days and the
    // sum of their scores.
    PassDays(4);
    EXPECT_THAT(ali.Send(Pick(unfinished, 2)), RefusedWith("RULE"));
    const KettleView monday = Soup(ali);
    EXPECT_TRUE(monday.canStart && !monday.run);
    EXPECT_EQ(monday.previous->points, sum);
    EXPECT_EQ(monday.previous->days, 2);
}

TEST_F(KitchenTest, TiesShareARankWhoseGiftWaitsThroughTheNextWeek) {
    std::deque<Caller> tied;
    // All twelve make the same picks on the same day and so tie on points. They share rank 1, and
    // the next cook gets rank 13 rather than 2, one place past the end of the list of leaders.
    for (int i = 0; i < 12; ++i) Run(tied.emplace_back(Cook("夜行" + std::to_string(i))), 2);
    Run(ali, 1);
    const KettleWeek board = Soup(ali).current.value();
    ASSERT_THAT(board.leaders, SizeIs(12));
    EXPECT_EQ(board.leaders.back().rank, 1);
    EXPECT_EQ(board.rank, 13);
    EXPECT_THAT(ali.Send(Claim("kettle", kMonday, kRankSlot)), RefusedWith("RULE"));

    // Five days reach Monday and six more the Sunday of that week, the last day on which the gift
    // can be claimed. One day later even a first claim, by a cook of rank 1, is refused.
    PassDays(11);
    EXPECT_EQ(ali.Sync().kettlePending, 1);
    const int polish = ali.hero.polish;
    EXPECT_EQ(ali.Do(Claim("kettle", kMonday, kRankSlot)).kettlePending, 0);
    EXPECT_EQ(ali.hero.polish, polish + 2);
    EXPECT_THAT(ali.Send(Claim("kettle", kMonday, kRankSlot)), RefusedWith("RULE"));
    PassDays(1);
    EXPECT_THAT(tied[0].Send(Claim("kettle", kMonday, kRankSlot)), RefusedWith("RULE"));
}

TEST_F(KitchenTest, APotIsChargedOnceAndThreeFillTheDay) {
    EXPECT_THAT(ali.Send(Pot(ali)), RefusedWith("RULE"));
    ali.Do({.op = "create", .text = "松风门"});
    // With a single unit of food left dish 1 is refused, while dish 0 can still be cooked below.
    ali.Edit([](Hero& h) { h.food = 1; });
    EXPECT_THAT(ali.Send(Pot(ali, 1)), RefusedWith("RULE"));

    const Request first = Pot(ali);
    ali.Do(first);
    EXPECT_THAT(ali.Send(first), RefusedWith("RULE"));
    ali.Do(Pot(ali));
    EXPECT_EQ(ali.Do(Pot(ali)).feastPending, 1);
    EXPECT_THAT(ali.Send(Pot(ali)), RefusedWith("RULE"));
    // Three accepted pots took 100 - 94 = 6 herbs, and the refused requests took none.
    EXPECT_EQ(ali.hero.herbs, 94);

    EXPECT_THAT(ali.Send(Claim("feast", kMonday, 1)), RefusedWith("RULE"));
    // Unlike the soup gift, this one can be claimed in the week it is earned, but only once:
    // another pot on the next day does not bring it back.
    ali.Do(Claim("feast", kMonday, 0));
    PassDays(1);
    EXPECT_THAT(ali.Send(first), RefusedWith("RULE"));
    ali.Do(Pot(ali));
    EXPECT_THAT(ali.Send(Claim("feast", kMonday, 0)), RefusedWith("RULE"));
}

TEST_F(KitchenTest, TheFirstPotBindsACookEvenWhenTheGuildIsGone) {
    ali.Do({.op = "create", .text = "松风门"});
    for (int pot = 0; pot < 3; ++pot) ali.Do(Pot(ali));
    // The only member leaves, so the guild ends while its feast record for the week stays.
    ali.Do({.op = "leave"});
    PassDays(2);
    ali.Do({.op = "join", .target = Register("菇仔").Do({.op = "create", .text = "听雨门"}).clan});
    // Membership of the new guild does not move the cook to its table before Monday. Two days and
    // then three more get there, and the old team is then listed under its own name.
    EXPECT_THAT(ali.Send(Pot(ali)), RefusedWith("RULE"));
    EXPECT_EQ(Feast(ali).teamName, "松风门");

    PassDays(3);
    EXPECT_EQ(ali.Do(Pot(ali)).feast->teamName, "听雨门");
    EXPECT_EQ(Feast(ali).previous.at(0).team, "松风门");
    // The gift was earned by the three pots but never claimed, and the week in which it waited is
    // now over.
    PassDays(7);
    EXPECT_THAT(ali.Send(Claim("feast", kMonday, 0)), RefusedWith("RULE"));
}

TEST_F(KitchenTest, ThirtyCooksFillATableAndLeavingFreesNoPlace) {
    const int guild = ali.Do({.op = "create", .text = "松风门"}).clan;
    // Each cook leaves before the next one joins, so the guild stays small while the table fills.
    // The thirty places go to those who have cooked this week, not to present members.
    for (int i = 0; i < 30; ++i) {
        Caller cook = Cook("掌勺" + std::to_string(i));
        cook.Do({.op = "join", .target = guild});
        cook.Do(Pot(cook));
        cook.Do({.op = "leave"});
    }
    EXPECT_THAT(ali.Send(Pot(ali)), RefusedWith("RULE"));
    EXPECT_THAT(Feast(ali).cooks, SizeIs(30));
    EXPECT_EQ(ali.Sync().feastPending, 0);
    PassDays(5);
    // The new week has a free table. The feast of last week is not listed for a member who never
    // got a pot into it.
    EXPECT_THAT(ali.Do(Pot(ali)).feast->previous, IsEmpty());
}

}  // namespace
}  // namespace jichuan::localstation
