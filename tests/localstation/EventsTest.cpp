/*
 * Checks that event goals count deeds, pay once and reset on time. Wins are reported directly to
 * the station instead of being fought, and a claim is built from a banner, whose key ties it to
 * the goal as it was shown.
 */
#include "localstation/handlers/Events.h"

#include "localstation/Deeds.h"
#include "localstation/StationTest.h"

namespace jichuan::localstation {
namespace {

// Positions in the goals of the first event listed.
constexpr int kDailyWins = 0;
constexpr int kFiveWins = 3;

class Events : public StationTest {
protected:
    EventBanner Weekly() { return ali.Do({.op = "events", .action = "show"}).events.value().list.at(0); }
    void Win(int times) {
        ali.Within([=](Context& context) { Report(context, Deed::Win, times); });
    }
    // Takes the key from the banner given, so a banner kept from earlier makes an outdated claim.
    static Request Claim(const EventBanner& banner, int slot) {
        return {.op = "events", .action = "claim", .text = banner.goals.at(slot).key, .arg = slot, .target = banner.id};
    }

    Caller ali = Register("阿栗");
};

TEST_F(Events, AFinishedGoalPaysOnce) {
    Win(1);
    EXPECT_THAT(ali.Send(Claim(Weekly(), kDailyWins)), RefusedWith("RULE"));
    Win(4);
    // Five wins complete the daily goal and the goal of five at once.
    EXPECT_EQ(ali.Sync().events->pending, 2);

    const int coins = ali.hero.coins;
    EXPECT_EQ(ali.Do(Claim(Weekly(), kDailyWins)).events->pending, 1);
    // The claim must be remembered in storage, not just in the running station.
    Restart();
    EXPECT_THAT(ali.Send(Claim(Weekly(), kDailyWins)), RefusedWith("RULE"));
    EXPECT_EQ(ali.Sync().hero->coins, coins + 60);
}

TEST_F(Events, DailyGoalsResetAtMidnightAndTheRestWhenTheEventEnds) {
    Win(5);
    const EventBanner before = Weekly();
    PassDays(1);
    EXPECT_EQ(Weekly().goals[kDailyWins].have, 0);
    EXPECT_TRUE(Weekly().goals[kFiveWins].ready);
    // New wins give today's goal progress again, so it is the old key that is refused.
    Win(2);
    EXPECT_THAT(ali.Send(Claim(before, kDailyWins)), RefusedWith("RULE")) << "yesterday's button";

    std::vector<EventBanner> coming;
    // The forecast is taken before time moves, then compared with the event that really follows.
    ali.Within([&](Context& context) { coming = EventsWithin(context, 15); });
    now = before.ends;
    ali = LogIn("阿栗");
    EXPECT_THAT(ali.Send(Claim(before, kFiveWins)), RefusedWith("RULE"));
    EXPECT_EQ(Weekly().pending, 0);
    EXPECT_EQ(Weekly().id, coming.at(1).id);
    EXPECT_EQ(coming.at(1).pending, 0);
}

TEST_F(Events, ArgumentsAreChecked) {
    const int id = Weekly().id;
    // Naming the first pair fixes the type of the list, so the others can be plain braces.
    for (const auto& [target, slot] : {std::pair{id, -1}, {id, 99}, {-1, 0}, {id + 9, 0}}) {
        EXPECT_THAT(ali.Send({.op = "events", .action = "claim", .arg = slot, .target = target}), RefusedWith("INPUT"));
    }
}

}  // namespace
}  // namespace jichuan::localstation
