#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Version.h"
#include "rules/Hero.h"
#include "wire/Reply.h"

namespace jichuan {

class Clock;

// What every part of the client shares: who is signed in where, the last word from the station, and the page shown.
class Session {
public:
    explicit Session(const Clock& clock) : clock(clock) {}

    std::shared_ptr<Reply> net;  // the last accepted reply; replaced whole, so copy what an action needs
    std::optional<Hero> h;       // the repaired working copy of its hero, whose meters run on between replies
    int adoptions = 0;           // raised whenever `net` is replaced: equal counts mean "still the same reply"
    std::string url;             // the station's base address
    std::string token;
    std::string postBox;  // names the account's pending-write ticket
    int64_t clockOffset = 0;
    bool busy = false;  // a request is in flight: taps, the back key and page ticks wait

    std::string page = "title";
    bool returning = false;  // the back stack itself is changing the page
    double nextTick = 0;     // frame time of the page's next slow tick; entering a page resets it

    bool autoPlay = false;  // the fight plays itself
    double nextStep = 0;    // frame time of its next move
    bool fightFast = false;
    bool stillFight = false;  // reduced motion, on every page

    int retryAfterStage = -1;    // the main-road stage at which the last fight was lost
    bool following = false;      // the tutorial is leading the player
    bool MentorVisible = false;  // its overlay is on the screen

    // --- The station's clock ---

    int64_t UTC() const;  // the device's own
    int64_t Now() const { return UTC() + clockOffset; }
    int Today() const;
    // Lets breath, cultivation and the daily counters of `h` catch up with the clock.
    void PreviewStationClock();

    // --- What the station offers ---

    bool InStation() const { return net && net->id > 0 && h && !token.empty(); }
    // False without a reply, and when its version does not parse.
    bool VersionAtLeast(const Version& least) const;
    bool HasCanteen() const { return VersionAtLeast({1, 5, 1}); }
    bool SeasonSix() const { return VersionAtLeast({1, 6}); }
    bool HasKettle() const { return VersionAtLeast({1, 9}); }
    bool BeyondStation() const { return InStation() && VersionAtLeast({1, 10}); }
    bool NextStation() const { return VersionAtLeast({1, 11}); }
    bool FairStation() const { return VersionAtLeast({1, 12}); }
    bool JourneyStation() const { return VersionAtLeast({1, 13}); }
    bool CanPrepare() const { return VersionAtLeast({1, 14}); }
    bool CanLight() const { return InStation() && VersionAtLeast({1, 15}); }
    bool ReceiptStation() const { return InStation() && VersionAtLeast({1, 16}); }
    bool HasHelp() const { return InStation() && VersionAtLeast({1, 17}); }
    bool CanMural() const;
    static bool ValidBox(std::string_view box);

    // --- Where the player stands; these need `h` ---

    int Jade() const { return net && net->shop ? net->shop->jade : 0; }
    bool InParty() const { return net && net->party && net->party->room > 0; }
    bool PartyIs(std::string_view state) const { return net && net->party && net->party->state == state; }
    int Chapter() const;  // the volume being walked, 0 to 3
    std::string BookTitle() const;
    int RoamSeconds() const;
    bool GardenRipe() const { return h->garden > 0 && Now() >= h->gardenAt; }
    bool CanBreak() const;
    bool CanEtch() const;
    bool FittingGift() const;
    bool HasTrialGifts() const;

private:
    const Clock& clock;
};

}  // namespace jichuan
