/*
 * Checks that a write is applied once, wholly or not at all, and leaves a receipt. The fixture
 * registers a player and stamps one `breath` request at revision 1; tests post that same request
 * first, late, twice or from several threads, and compare the reply, the revision and the receipt
 * book. Further writes go through the Caller, which stamps each with the newest revision. Since a
 * new hero has 4 breath and the act uses 1, a 3 shows that exactly one was applied.
 */
#include <future>

#include "localstation/Purse.h"
#include "localstation/StationTest.h"
#include "rules/Rules.h"

namespace jichuan::localstation {
namespace {

class Writes : public StationTest {
protected:
    ReceiptBook Book(int page) {
        return player.Do({.op = "receipts", .action = "show", .arg = page}).receiptBook.value();
    }

    // Asks what became of an earlier write. It goes through Post because Stamp would replace the
    // id and revision of that write with new ones.
    Reply Resolve(const Request& write) {
        return player.Post(
            {.op = "receipts", .token = player.token, .rid = write.rid, .action = "resolve", .rev = write.rev});
    }

    void Breathe(int times) {
        for (int i = 0; i < times; ++i) {
            now += 20;
            player.Act("breath");
        }
    }

    Caller player = Register("阿栗");
    // Declared after `player`, whose token and revision it copies.
    const Request breath = player.Stamp({.op = "act", .action = "breath"});
};

TEST_F(Writes, AnActionIsTheRulesAndSurvivesARestart) {
    Hero expected = Rules::New("阿栗", 0, now);
    now += 100;
    const Reply reply = player.Post(breath);
    // Act also changes `expected`, so this has to run before the heroes are compared below.
    EXPECT_EQ(reply.message, Rules::Act(expected, "breath", 0, now));
    EXPECT_TRUE(reply.compact && !reply.shop);
    Restart();
    EXPECT_EQ(ToJson(player.Sync().hero.value()), ToJson(expected));
}

TEST_F(Writes, AReadTicksTheHeroButNotTheRevision) {
    now += 600;
    // This is an act that only reads, so Stamp does not ask for a compact reply and the revision
    // stays at 1, though the time that passed is saved.
    const Reply reply = player.Act("sync");
    EXPECT_THAT(reply.message, testing::StartsWith("静修 10 分钟"));
    EXPECT_EQ(reply.rev, 1);
    EXPECT_FALSE(reply.compact);
    EXPECT_EQ(station->HeroOf(1, "阿栗").last, now);
}

TEST_F(Writes, ARefreshSpeaksOnlyWhenItHasNews) {
    EXPECT_EQ(player.Sync().message, "");
    now += 600;
    EXPECT_THAT(player.Sync().message, testing::StartsWith("静修 10 分钟"));
}

TEST_F(Writes, RefusalsChangeNothing) {
    const Hero before = player.hero;
    Request badRid = breath;
    badRid.rid = "x";
    EXPECT_THAT(player.Send({.op = "act", .action = "feed", .arg = 3}), RefusedWith("RULE"));
    EXPECT_THAT(player.Send({.op = "nonsense"}), RefusedWith("INPUT"));
    // The body names world 2 but is sent to world 1.
    EXPECT_THAT(player.Send({.op = "act", .action = "breath", .world = 2}), RefusedWith("INPUT"));
    EXPECT_THAT(player.Post(badRid), RefusedWith("INPUT"));
    // A body cut short, a field of the wrong type, and a valid write padded with spaces. The last
    // is still good JSON, so only its size can be the reason to refuse it.
    for (const std::string& body :
         {std::string("{"), std::string(R"({"op":7})"), ToJson(breath) + std::string(20000, ' ')}) {
        EXPECT_THAT(FromJson<Reply>(*station->Handle(1, "/api", body, LocalStation::kLoopback)), RefusedWith("INPUT"));
    }
    EXPECT_EQ(player.Sync().rev, 1);
    // The clock has not moved, so the sync brings no gains that would hide a change.
    EXPECT_TRUE(player.hero == before);
    EXPECT_EQ(Book(0).total, 0);
}

TEST_F(Writes, AStaleWriteBringsTheFreshState) {
    // A second sign-in to the same account moves the revision to 2 without `player` knowing.
    LogIn("阿栗").Act("breath");
    const Reply reply = player.Post(breath);
    EXPECT_THAT(reply, RefusedWith("STALE"));
    EXPECT_FALSE(reply.compact);
    EXPECT_EQ(reply.rev, 2);
    EXPECT_EQ(player.hero.breath, 3);
}

TEST_F(Writes, CopiesOfAWriteAreAppliedOnce) {
    std::vector<std::future<Reply>> copies;
    // Uses the fixture's Post, because the Caller's would write `rev` and `hero` from eight
    // threads at once.
    for (int i = 0; i < 8; ++i) copies.push_back(std::async(std::launch::async, [&] { return Post("/api", breath); }));
    for (auto& copy : copies) {
        const Reply reply = copy.get();
        EXPECT_THAT(reply.message, testing::StartsWith("吐纳山气"));
        EXPECT_EQ(reply.rev, 2);
        EXPECT_EQ(reply.hero.value().breath, 3);
    }
}

TEST_F(Writes, ResolveFindsAnAppliedWrite) {
    player.Post(breath);
    Breathe(1);
    const ReceiptBook book = Resolve(breath).receiptBook.value();
    EXPECT_EQ(book.status, "applied");
    EXPECT_EQ(book.match.value().rev, 2);
    EXPECT_EQ(book.match->title, "吐纳");
    EXPECT_EQ(book.rows.size(), 2u);
}

TEST_F(Writes, ResolveFencesAnAbsentWrite) {
    // The first question moves the revision to 2, which shuts out the write should it still
    // arrive. Asking again must not move it further.
    for (int asked = 0; asked < 2; ++asked) {
        const Reply reply = Resolve(breath);
        EXPECT_EQ(reply.receiptBook.value().status, "absent");
        EXPECT_EQ(reply.rev, 2);
    }
    EXPECT_THAT(player.Post(breath), RefusedWith("STALE"));
    EXPECT_EQ(player.hero.breath, 4);
}

TEST_F(Writes, TheBookKeepsTheLatest128) {
    player.Post(breath);
    // The book is now exactly full, with revisions 2 to 129. One more write pushes out revision 2,
    // and the station can then no longer tell what became of it.
    Breathe(127);
    EXPECT_EQ(Resolve(breath).receiptBook.value().status, "applied");
    Breathe(1);
    EXPECT_EQ(Resolve(breath).receiptBook.value().status, "unknown");
    EXPECT_THAT(player.Post(breath), RefusedWith("STALE"));
    EXPECT_EQ(Book(0).total, 128);
    EXPECT_EQ(Book(0).rows.at(0).rev, 130);
    // A page holds 8 rows, newest first, so this is row 15 * 8 + 7 = 127, and 130 - 127 = 3.
    EXPECT_EQ(Book(15).rows.at(7).rev, 3);
    // A page far past the end must be empty, and working out where it starts must not overflow.
    EXPECT_TRUE(Book(INT32_MAX).rows.empty());
}

TEST_F(Writes, AReceiptListsWhatChanged) {
    player.Act("brew", 2);
    const ReceiptEntry row = Book(0).rows.at(0);
    std::map<std::string, int> changes;
    for (size_t i = 0; i < Rules::Items.size(); ++i) {
        // `items` runs in the order of Rules::Items, with 0 for what did not change.
        if (row.items.at(i) != 0) changes[Rules::Items[i].id] = row.items[i];
    }
    EXPECT_EQ(changes, (std::map<std::string, int>{{"coins", -10}, {"herbs", -2}, {"food", 3}}));
    EXPECT_EQ(row.at, now);
}

TEST_F(Writes, GoodsArePaidWhollyOrNotAtAll) {
    player.Edit([](Hero& hero) { hero.ore = Rules::InventoryCap - 3; });
    // There is room for 3 ore. Each 2 would fit alone, but the sum of 4 does not, and the jade
    // listed before them must not be paid either.
    EXPECT_THROW(player.Within([](Context& c) { Give(c, {{kJade, 5}, {"ore", 2}, {"ore", 2}}, "礼"); }), Refusal);
    // Also shows that the 5 jade of the refused gift did not stay.
    EXPECT_THROW(player.Within([](Context& c) { ChangeJade(c, -1, "买"); }), Refusal);
    EXPECT_THROW(player.Within([](Context& c) { Take(c, "coins", 151); }), Refusal);
    player.Within([](Context& c) { Give(c, {{kJade, 5}, {"ore", 3}}, "礼"); });
    for (int i = 0; i < 40; ++i) player.GiveJade(1);

    const Shop shop = player.Sync().shop.value();
    EXPECT_EQ(player.hero.ore, Rules::InventoryCap);
    EXPECT_EQ(shop.jade, 45);
    // There were 41 changes, the gift of 5 and forty of 1, and the ledger keeps the newest 40.
    ASSERT_EQ(shop.ledger.size(), 40u);
    EXPECT_EQ(shop.ledger.front().balance, 45);
}

TEST_F(Writes, ATripIsOneWriteAndItsResendTellsTheSameStory) {
    player.Edit([](Hero& hero) {
        hero.level = 20;
        hero.stage = 1;
    });
    Request run{.op = "journey", .action = "run", .text = std::to_string(Today() - 1), .target = 2};
    EXPECT_THAT(player.Send(run), RefusedWith("RULE"));

    run.text = std::to_string(Today());
    // Stamped once and posted twice, so the second is a resend. The stage goes from 1 to 3 in two
    // legs and must not move again.
    run = player.Stamp(run);
    for (int sent = 0; sent < 2; ++sent) {
        const Reply reply = player.Post(run);
        EXPECT_EQ(reply.journey.value().legs.size(), 2u);
        EXPECT_EQ(reply.journeys.size(), 1u);
        EXPECT_EQ(player.hero.stage, 3);
    }
    // The trip's story outlasts 63 later writes and is gone after the 64th.
    Breathe(63);
    EXPECT_EQ(player.Do({.op = "journey", .action = "show"}).journeys.size(), 1u);
    Breathe(1);
    EXPECT_TRUE(player.Do({.op = "journey", .action = "show"}).journeys.empty());
}

TEST_F(Writes, APreparationIsAppliedOnlyAsPlanned) {
    player.Edit([](Hero& hero) {
        hero.coins = hero.ore = 5000;
        hero.stage = 1;
    });
    const auto plan = Rules::PlanPreparation(player.hero, 0, 0, 3, now);
    Request apply{.op = "prepare", .action = "apply", .target = static_cast<int>(plan.steps.size())};
    apply.text = std::to_string(Today()) + "|other";
    EXPECT_THAT(player.Send(apply), RefusedWith("RULE"));
    // The client sends back the day, the plan's code and its number of steps. The same request
    // with another code was refused above.
    apply.text = std::to_string(Today()) + "|" + plan.code;
    player.Do(apply);
    EXPECT_LT(player.hero.coins, 5000);
}

TEST_F(Writes, ALanternCostsAWick) {
    player.Edit([](Hero& hero) {
        hero.stage = hero.level = 24;
        hero.decisions = {1, 1, 1, 1};
        hero.coins = hero.ore = 5000;
        hero.lights = LightsState{.credits = 2};
    });
    player.Do({.op = "lights", .action = "build", .target = kMonday});
    EXPECT_EQ(Book(0).rows.at(0).wicks, -1);
}

}  // namespace
}  // namespace jichuan::localstation
