/*
 * Checks what the station keeps in its database and how it wakes those who wait for news. Changes
 * are made inside an edit of one world, then read back in a later edit, often after a restart or a
 * refusal, to see what was really stored. The watch tests open a Service of their own on the same
 * data folder and ring its bells through a Line, so the bells they listen to must be those of that
 * same Service.
 */
#include <future>

#include "localstation/Line.h"
#include "localstation/Service.h"
#include "localstation/StationTest.h"

namespace jichuan::localstation {
namespace {

using namespace std::chrono_literals;

struct Score {
    static constexpr char kKind[] = "test-score";
    int points = 0;

    JICHUAN_RECORD(points)
};

std::vector<int> Points(const std::vector<Filed<Score>>& scores) {
    std::vector<int> points;
    for (const auto& score : scores) points.push_back(score->points);
    return points;
}

using Stored = StationTest;

// The key is an owner and a number: Numbered(7) finds {1, 7} and {4, 7}, while OwnedBy(2) finds
// {2, 8}. Worlds 1 and 2 are each other's twin, so the 99 written through the twin of world 1 is
// the only score that world 2 lists.
TEST_F(Stored, DocumentsAreListedWithTheirPendingChanges) {
    station->Edit(1, [](World& world) {
        world.Edit<Score>({1, 7}).points = 17;
        world.Edit<Score>({2, 7}).points = 27;
        world.Edit<Score>({2, 8}).points = 28;
        world.Twin().Edit<Score>({1, 7}).points = 99;
    });
    station->Edit(1, [](World& world) {
        // Reading an absent document gives the default and must not create one, which the Find
        // below confirms.
        EXPECT_EQ(world.Read<Score>({3, 7}).points, 0);
        EXPECT_FALSE(world.Find<Score>({3, 7}));
        Score& held = world.Edit<Score>({1, 7});
        world.Erase<Score>({2, 7});
        world.Edit<Score>({4, 7}).points = 47;
        EXPECT_THAT(Points(world.Numbered<Score>(7)), testing::ElementsAre(17, 47));
        // The listing above has already seen this document as 17. A reference from Edit stays
        // usable after it, and the 18 must still reach the database.
        held.points = 18;
    });
    Restart();
    station->Edit(2, [](World& world) {
        EXPECT_THAT(Points(world.All<Score>()), testing::ElementsAre(99));
        EXPECT_THAT(Points(world.Twin().All<Score>()), testing::ElementsAre(18, 28, 47));
        EXPECT_THAT(Points(world.Twin().OwnedBy<Score>(2)), testing::ElementsAre(28));
    });
}

// The step changes its own hero, another account and a document before it refuses, and the fresh
// edit must find no score and both heroes at their first 150 coins.
TEST_F(Stored, ARefusalUndoesEverything) {
    Caller player = Register("阿栗");
    const int other = Register("青禾").id;
    const auto meddle = [&](Context& context) {
        context.hero.coins = context.world.EditAccount(other).hero.coins = 1;
        context.EditMine<Score>().points = 1;
        context.world.All<Score>();  // a listing has already written it
        Rules::Refuse("不行");
    };
    EXPECT_THROW(player.Within(meddle), Refusal);
    station->Edit(1, [](World& world) {
        EXPECT_TRUE(world.All<Score>().empty());
        for (const Account* account : world.Accounts()) EXPECT_EQ(account->hero.coins, 150);
    });
}

TEST_F(Stored, ADamagedOrNewerDatabaseIsRefused) {
    // The file must be closed before it is altered. A failed Restart leaves `station` empty again,
    // so the second half needs no reset.
    station.reset();
    Database(data.Path("station.db"), false).Run("PRAGMA user_version = 99");
    EXPECT_THROW(Restart(), StorageError);
    Disk().Write(data.Path("station.db"), std::string(4096, 'x'));
    EXPECT_THROW(Restart(), StorageError);
}

TEST_F(Stored, AWatchWakesOnNewsAndGivesUpWithout) {
    const Request request = Register("阿栗").Stamp({});
    Options options = StationOptions();
    options.watchPatience = 200ms;
    Service service(options);
    Line line(service, 1, LocalStation::kLoopback);
    std::atomic<int> looks = 0;
    const auto hasNews = [&](Context& context) {
        ++looks;
        return context.Mine<Score>().points > 0;
    };

    now += 100;
    EXPECT_TRUE(line.Watch(request, 5, hasNews).ok);
    // Looks made while waiting out the 200 ms do not count towards the last check.
    looks = 0;
    EXPECT_EQ(station->HeroOf(1, "阿栗").last, now - 100) << "a poll should not write";

    // An announcement belongs to its step: when the step is refused, the bell's count must stay
    // where it was.
    const uint64_t rung = service.storage.bells.Rung(5);
    line.AsPlayer(request, [](Context& context) {
        context.Announce(5);
        Rules::Refuse("不行");
    });
    EXPECT_EQ(service.storage.bells.Rung(5), rung);

    // The sleeper names the count it last heard, so it does not matter whether the bell rings
    // before or after the thread starts to wait. With ten minutes of patience, a prompt return
    // means that the bell woke it.
    auto sleeper = std::async(std::launch::async, [&] { return service.storage.bells.Wait(5, rung, 10min); });
    line.AsPlayer(request, [](Context& context) {
        context.EditMine<Score>().points = 1;
        context.Announce(5);
    });
    EXPECT_TRUE(sleeper.get());
    EXPECT_TRUE(line.Watch(request, 5, hasNews).ok);
    EXPECT_EQ(looks, 1);
}

TEST_F(Stored, AHeldWatchLooksOnceAndItsBellCallsItsHolderOnce) {
    const Request request = Register("阿栗").Stamp({});
    Service service(StationOptions());
    Bells& bells = service.storage.bells;
    Line line(service, 1, LocalStation::kLoopback);
    Patience patience;
    // With a Patience attached, Watch comes back at once and leaves in it what the holder needs in
    // order to listen.
    line.patience = &patience;
    const auto noNews = [](Context&) { return false; };
    const auto announce = [&] { line.AsPlayer(request, [](Context& context) { context.Announce(5); }); };

    EXPECT_TRUE(line.Watch(request, 5, noNews).ok);
    ASSERT_TRUE(patience.waiting);
    EXPECT_LE(patience.lookAgain, patience.deadline);
    int calls = 0;
    const auto wake = std::make_shared<const Bells::Waker>([&] { ++calls; });
    bells.Listen(patience.topic, patience.heard, wake);
    announce();
    // The first ring uses up the listener, so the second calls nobody.
    announce();
    EXPECT_EQ(calls, 1);

    bells.Listen(patience.topic, patience.heard, wake);  // rung since it last looked
    EXPECT_EQ(calls, 2);
    // Looking again brings `heard` up to date; otherwise the next Listen would call back
    // immediately, as the one above did.
    line.Watch(request, 5, noNews);
    // The caller's pointer is the only one kept to a waker. This one dies at the end of the
    // statement, before the bell rings.
    bells.Listen(patience.topic, patience.heard, std::make_shared<const Bells::Waker>([&] { ++calls; }));
    announce();
    EXPECT_EQ(calls, 2) << "a holder that has gone is not called";

    bells.Listen(patience.topic, patience.heard, wake);
    bells.Silence(true);
    EXPECT_EQ(calls, 3);
    line.Watch(request, 5, noNews);
    EXPECT_FALSE(patience.waiting);
}

}  // namespace
}  // namespace jichuan::localstation
