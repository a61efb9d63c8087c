// The festival and the gift tray.
#include "localstation/Deeds.h"
#include "localstation/StationTest.h"
#include "rules/Parcels.h"

namespace jichuan::localstation {
namespace {

// Every helper goes through a view or a report, so tests never hold a stale key unless they keep
// one on purpose.
class FestivalTest : public StationTest {
protected:
    static FestivalView View(Caller& player) { return *player.Do({.op = "festival", .action = "show"}).festival; }

    // Looks up the current key first. A test that wants an outdated key has to build its request
    // by hand.
    static Reply Send(Caller& player, std::string action, int arg) {
        return player.Send({.op = "festival", .action = std::move(action), .text = View(player).key, .arg = arg});
    }

    // Matches the start of the kind: "last" finds both lastFree and lastExtra, while "extra" does
    // not find lastExtra.
    static std::vector<std::string> Ready(Caller& player, std::string_view prefix) {
        std::vector<std::string> ready;
        for (const FestivalGift& gift : View(player).gifts) {
            if (gift.ready && gift.kind.starts_with(prefix)) ready.push_back(gift.kind + std::to_string(gift.index));
        }
        return ready;
    }

    static void Does(Caller& player, Deed deed, int times) {
        player.Within([=](Context& context) { Report(context, deed, times); });
    }

    // The quote and day pin the claim to the tray as seen, and each bit of the mask picks one
    // source.
    static Request Claim(const ParcelView& tray, int mask) {
        return {.op = "parcel", .action = "claim", .text = tray.quote, .arg = mask, .target = tray.day};
    }

    static ParcelView Tray(Caller& player) { return *player.Do({.op = "parcel", .action = "show"}).parcel; }

    // A season is 28 days long, so this lands on the first day of the next one.
    void PassToNextSeason(Caller& player) { PassDays(View(player).cycle + 28 - Today()); }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(FestivalTest, DeedsScoreAsThePagePromisesUpToFortyADay) {
    Caller player = Register("阿栗");
    const int ceiling = View(player).ceiling;
    EXPECT_EQ(ceiling, (View(player).cycle + 28 - Today()) * 40);
    // The day's visit is already worth 10, and the deeds bring it to 15, 19, 21 and 24. A hundred
    // more wins stop at 40.
    int score = 10;
    for (const auto& [deed, points] : {std::pair{Deed::Win, 5}, {Deed::Brew, 4}, {Deed::Breath, 2}, {Deed::Duel, 3}}) {
        Does(player, deed, 1);
        EXPECT_EQ(View(player).score, score += points);
    }
    Does(player, Deed::Win, 100);
    EXPECT_EQ(View(player).score, 40);
    EXPECT_EQ(View(player).ceiling, ceiling);

    PassDays(2);
    // The new visit adds 10 to the 40. One day went by unused, so the ceiling falls by that day's
    // 40.
    EXPECT_EQ(View(player).score, 50);
    EXPECT_EQ(View(player).ceiling, ceiling - 40);
    EXPECT_THAT(Ready(player, "week"), ElementsAre("week1"));
    PassDays(3);  // Monday
    // An unclaimed weekly gift lapses with its week. The welcome gifts count days visited, three
    // so far, not days passed.
    EXPECT_THAT(Ready(player, "week"), IsEmpty());
    EXPECT_THAT(Ready(player, "welcome"), ElementsAre("welcome0", "welcome1", "welcome2"));
}

TEST_F(FestivalTest, TheUpgradeReleasesReachedTiersAndTheyOutliveTheSeasonByOne) {
    Caller player = Register("阿栗");
    Does(player, Deed::Win, 6);
    const FestivalView before = View(player);
    EXPECT_THAT(Send(player, "extra", 0), RefusedWith("RULE"));
    EXPECT_THAT(Send(player, "unlock", before.price), RefusedWith("RULE"));
    // Twice the price, so the second unlock is refused for being a repeat and not for lack of
    // jade.
    player.GiveJade(2 * before.price);
    // The price the player agreed to must match the real one.
    EXPECT_THAT(Send(player, "unlock", 1), RefusedWith("RULE"));
    EXPECT_EQ(Send(player, "unlock", before.price).shop->jade, before.price);
    EXPECT_THAT(Send(player, "unlock", before.price), RefusedWith("RULE"));
    EXPECT_EQ(View(player).score, before.score);
    // The tier was reached before the upgrade and opens at once.
    EXPECT_THAT(Ready(player, "extra"), ElementsAre("extra0"));

    EXPECT_TRUE(Send(player, "free", 0).ok);
    EXPECT_THAT(Send(player, "free", 0), RefusedWith("RULE"));
    EXPECT_THAT(Send(player, "free", 1), RefusedWith("RULE"));
    EXPECT_THAT(Send(player, "free", 32), RefusedWith("INPUT"));
    EXPECT_THAT(Send(player, "lastFree", 0), RefusedWith("INPUT"));

    PassToNextSeason(player);
    EXPECT_FALSE(View(player).upgraded);
    EXPECT_THAT(player.Send({.op = "festival", .action = "welcome", .text = before.key}), RefusedWith("RULE"));
    // The free gift of that tier was already taken, so only the extra one is carried over.
    EXPECT_THAT(Ready(player, "last"), ElementsAre("lastExtra0"));
    EXPECT_THAT(Ready(player, "welcome"), ElementsAre("welcome0", "welcome1"));
    // Reaches a tier in the new season too. It is left unclaimed, so the jump of two seasons below
    // shows that it lapses.
    Does(player, Deed::Win, 6);
    EXPECT_EQ(Send(player, "lastExtra", 0).shop->jade, before.price + 10);
    EXPECT_THAT(Ready(player, "last"), IsEmpty());

    PassDays(56);
    EXPECT_THAT(Ready(player, "last"), IsEmpty());
}

TEST_F(FestivalTest, TheTrayPaysExactlyItsLinesFromAllFiveSources) {
    Caller player = Register("阿栗");
    Does(player, Deed::Win, 6);
    // Together with the wins this gives every source something to pay. Mask 31 is 1 + 2 + 4 + 8 +
    // 16, all five bits.
    player.Edit([](Hero& h) {
        h.stage = 6;
        h.dailyWins = 3;
        h.dailyCrafts = 2;
        h.trial.week = kMonday;
        h.trial.best[0] = 150;
    });
    const ParcelView tray = Tray(player);
    ASSERT_EQ(Rules::ParcelMask(tray.lines), 31);

    const Hero before = player.hero;
    const Reply paid = player.Do(Claim(tray, 31));
    for (const auto& [key, amount] : Rules::ParcelTotal(tray.lines, 31)) {
        // Jade and bonds are read separately from the other amounts. The jade gain is the whole
        // purse, since the player began with none.
        const int gain = key == "jade"    ? paid.shop->jade
                         : key == "bonds" ? player.hero.bonds[0] - before.bonds[0]
                                          : Rules::Amount(player.hero, key) - Rules::Amount(before, key);
        EXPECT_EQ(gain, amount) << key;
    }
    EXPECT_THAT(paid.parcel->lines, IsEmpty());
    EXPECT_EQ(paid.festival->pending + paid.events->pending + paid.trailPending, 0);
}

TEST_F(FestivalTest, TheTrayIsAllOrNothingAndOnlyAsQuoted) {
    Caller player = Register("阿栗");
    const ParcelView old = Tray(player);
    Does(player, Deed::Win, 6);
    // The wins changed the tray after it was quoted, so the old quote no longer holds.
    EXPECT_THAT(player.Send(Claim(old, Rules::ParcelDaily)), RefusedWith("RULE"));

    const ParcelView tray = Tray(player);
    // No source, bits outside the five, and a source with nothing to pay are all refused.
    for (const int mask : {0, -1, 32, Rules::ParcelTrial})
        EXPECT_THAT(player.Send(Claim(tray, mask)), RefusedWith("RULE"));
    // The purse is found full only after the daily gifts have been paid.
    player.GiveJade(Rules::InventoryCap);
    EXPECT_THAT(player.Send(Claim(tray, Rules::ParcelMask(tray.lines))), RefusedWith("RULE"));
    // An unchanged quote shows that the daily gifts paid before the failure were taken back.
    EXPECT_EQ(Tray(player).quote, tray.quote);

    const ParcelView rest = *player.Do(Claim(tray, Rules::ParcelDaily)).parcel;
    EXPECT_EQ(Rules::ParcelMask(rest.lines), Rules::ParcelMask(tray.lines) & ~Rules::ParcelDaily);
    PassDays(1);
    // The rest was quoted yesterday, and a quote does not outlast its day.
    EXPECT_THAT(player.Send(Claim(rest, Rules::ParcelTrail)), RefusedWith("RULE"));
}

}  // namespace
}  // namespace jichuan::localstation
