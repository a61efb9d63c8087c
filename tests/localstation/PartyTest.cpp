/*
 * Checks the two-player lantern party from lobby to prize. Open creates a room and stores its
 * number in the fixture, and Ask puts that number into later requests, so a test must open a room
 * before it sends the others. SetOut takes both players into the fight, Lock makes one move, and
 * Win plays rounds until the fight ends. Time matters too, since lobbies and rounds run out by the
 * test clock.
 */
#include <future>

#include "localstation/StationTest.h"
#include "rules/Tables.h"

namespace jichuan::localstation {
namespace {

using namespace LanternBattle;
using testing::IsEmpty;
using testing::SizeIs;

class PartyTest : public StationTest {
protected:
    static PartyView View(Caller& caller) { return caller.Do({.op = "party", .action = "show"}).party.value(); }

    Request Ask(std::string action, int arg = 0, std::string text = {}) const {
        return {.op = "party", .action = std::move(action), .text = std::move(text), .arg = arg, .target = room};
    }

    void Open(std::string kind = "open") { room = leader.Do(Ask("create", 0, std::move(kind))).party->room; }

    void SetOut() {
        Open();
        guest.Do(Ask("join"));
        guest.Do(Ask("ready", 1));
        leader.Do(Ask("start"));
    }

    // Plays the lamp when this seat can, and otherwise the bell. The round number is sent as text,
    // so a move made for another round is refused.
    void Lock(Caller& caller) {
        const PartyView view = View(caller);
        const int move = Can(*view.duel, view.seat, kLamp) ? kLamp : kBell;
        caller.Do(Ask("step", move, std::to_string(view.duel->round)));
    }

    // The assertion leaves only this helper when it fails, not the test that called it.
    void Win() {
        SetOut();
        while (View(leader).state == "fight") {
            Lock(leader);
            Lock(guest);
        }
        ASSERT_EQ(View(leader).state, "win");
    }

    // Posts directly instead of through Caller, and the rev field carries the party's serial here,
    // not the hero's revision.
    Reply Watch(const Caller& caller, int64_t serial) {
        return Post("/party/watch", Request{.token = caller.token, .target = room, .rev = serial});
    }

    Caller leader = Register("阿栗");
    Caller guest = Register("青禾");
    Caller stranger = Register("路人");
    int room = 0;
};

TEST_F(PartyTest, OnlyTheCodeOpensAnInviteParty) {
    Open("invite");
    const std::string code = View(leader).code;
    EXPECT_THAT(View(guest).rooms, IsEmpty());
    EXPECT_THAT(guest.Send(Ask("join")), RefusedWith("RULE"));
    // A watcher who is not in the party gets its state but not the code.
    EXPECT_EQ(Watch(guest, 0).party->code, "");
    EXPECT_THAT(Register("对岸", 2).Send(Ask("join", 0, code)), RefusedWith("RULE"));

    EXPECT_EQ(guest.Do(Ask("join", 0, code)).party->seat, 1);
    EXPECT_THAT(stranger.Send(Ask("join", 0, code)), RefusedWith("RULE"));
    guest.Do(Ask("ready", 1));
    guest.Do(Ask("leave"));
    // The second seat was ready when the guest left. The next one to sit there has to begin as not
    // ready, or the leader could start without their consent.
    EXPECT_FALSE(stranger.Do(Ask("join", 0, code)).party->ready);
}

TEST_F(PartyTest, EachSeatHasItsOwnRights) {
    EXPECT_THAT(leader.Send(Ask("create", 1, "open")), RefusedWith("RULE"));
    EXPECT_THAT(leader.Send(Ask("create", 3, "open")), RefusedWith("INPUT"));
    Open();
    EXPECT_THAT(leader.Send(Ask("join")), RefusedWith("RULE"));
    guest.Do(Ask("join"));
    EXPECT_THAT(View(stranger).rooms, IsEmpty());
    EXPECT_THAT(leader.Send(Ask("start")), RefusedWith("RULE"));
    EXPECT_THAT(leader.Send(Ask("ready", 1)), RefusedWith("RULE"));
    guest.Do(Ask("ready", 1));
    EXPECT_THAT(guest.Send(Ask("start")), RefusedWith("RULE"));
    leader.Do(Ask("start"));

    // While round 1 is being fought, leaving, claiming and dismissing are closed. The three steps
    // fail for a wrong round, a lamp that cannot be played yet and a move that does not exist.
    for (const Request& wrong : {Ask("leave"), Ask("claim"), Ask("dismiss"), Ask("step", kBell, "2"),
                                 Ask("step", kLamp, "1"), Ask("step", -1, "1")}) {
        EXPECT_THAT(guest.Send(wrong), RefusedWith("RULE")) << wrong.action << wrong.arg;
    }
    EXPECT_THAT(stranger.Send(Ask("retreat")), RefusedWith("RULE"));
    guest.Do(Ask("step", kUmbrella, "1"));
    EXPECT_THAT(guest.Send(Ask("step", kBell, "1")), RefusedWith("RULE"));
    // The leader learns that the other seat has locked a move, while the leader's own choice is
    // still open.
    EXPECT_EQ(View(leader).choice, kNoMove);
    EXPECT_TRUE(View(leader).members[1].locked);
}

TEST_F(PartyTest, DeadlinesPassWithNobodyLooking) {
    Open();
    // A lobby is listed for 600 seconds. After that others can neither see nor join it, but it
    // remains the leader's own party, still in the lobby state.
    now += 599;
    EXPECT_THAT(View(stranger).rooms, SizeIs(1));
    now += 1;
    EXPECT_THAT(View(stranger).rooms, IsEmpty());
    EXPECT_THAT(guest.Send(Ask("join")), RefusedWith("RULE"));
    EXPECT_EQ(leader.Sync().party->state, "lobby");

    SetOut();
    // A round lasts 25 seconds. After 60 seconds two have run out, at 25 and 50, so round 3 is on
    // and ends at 75, which is 15 from now. The restart shows that this follows from stored data.
    now += 60;
    Restart();
    EXPECT_EQ(View(guest).duel->round, 3);
    EXPECT_EQ(View(guest).deadline, now + 15);
    PassDays(1);
    EXPECT_EQ(guest.Sync().party->duel->result, kLost);
    guest.Do(Ask("dismiss"));
    // Dismissing is done by each player alone, so the leader keeps the finished party.
    EXPECT_EQ(View(leader).room, room);
}

TEST_F(PartyTest, ThreePrizesADayEachKeptWhileTheBagIsFull) {
    for (int run = 0; run < 3; ++run) {
        Win();
        guest.Edit([](Hero& h) { h.relic = Rules::InventoryCap; });
        // With a full bag the prize can be neither taken nor thrown away by a dismissal, so it
        // waits until there is room.
        EXPECT_THAT(guest.Send(Ask("claim")), RefusedWith("RULE"));
        EXPECT_THAT(guest.Send(Ask("dismiss")), RefusedWith("RULE"));
        leader.Do(Ask("claim"));
        guest.Edit([](Hero& h) { h.relic = 0; });
        EXPECT_EQ(guest.Do(Ask("claim")).party->remaining, 2 - run);
        EXPECT_THAT(guest.Send(Ask("claim")), RefusedWith("RULE"));
    }
    // The fourth win comes after three prizes and brings none. Passing midnight renews the
    // allowance to 3 but does not add a prize to a fight already won.
    Win();
    PassDays(1);
    EXPECT_EQ(View(leader).prize, "");
    EXPECT_EQ(leader.Do(Ask("dismiss")).party->remaining, 3);
}

TEST_F(PartyTest, WhoNeverMovesEarnsNothing) {
    // The top level lets the leader win alone, and the 25 seconds in each turn of the loop close
    // the round for the idle guest.
    leader.Edit([](Hero& h) { h.level = Rules::MaxLevel; });
    SetOut();
    while (View(leader).state == "fight") {
        Lock(leader);
        now += 25;
    }
    EXPECT_NE(View(leader).prize, "");
    EXPECT_EQ(View(guest).state, "win");
    EXPECT_THAT(guest.Send(Ask("claim")), RefusedWith("RULE"));
    EXPECT_EQ(View(guest).remaining, 3);
}

TEST_F(PartyTest, AWatchSleepsUntilThePartnerMovesAndLeavesTheRevisionAlone) {
    Options patient = StationOptions();
    // The wait must far outlast the check below, or the watch could return by itself before the
    // leader moves.
    patient.watchPatience = std::chrono::seconds(60);
    station.emplace(patient);
    SetOut();
    const int64_t serial = View(guest).serial;
    auto watch = std::async(std::launch::async, [&] { return Watch(guest, serial); });
    EXPECT_EQ(watch.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    Lock(leader);
    const Reply news = watch.get();
    EXPECT_GT(news.party->serial, serial);
    EXPECT_TRUE(news.party->members[0].locked);
    // The reply has the revision that the guest already holds, so the guest's next request is not
    // stale after watching.
    EXPECT_EQ(news.rev, guest.rev);
}

}  // namespace
}  // namespace jichuan::localstation
