/*
 * Answers the pages' questions by putting together the last reply, the hero's working copy and the
 * station's clock. Offers are judged by the reply's version, readiness by the rules applied to `h`
 * at `Now()`. Apart from `PreviewStationClock`, which moves `h` forward, the methods here only
 * read.
 */
#include "ui/Session.h"

#include <algorithm>

#include "base/Days.h"
#include "base/Table.h"
#include "engine/Clock.h"
#include "rules/Rules.h"
#include "ui/Names.h"

namespace jichuan {

int64_t Session::UTC() const {
    return clock.UtcSeconds();
}

int Session::Today() const {
    return FairDate(Now());
}

void Session::PreviewStationClock() {
    if (InStation()) Rules::PreviewMeters(*h, Now());
}

bool Session::VersionAtLeast(const Version& least) const {
    return net && jichuan::VersionAtLeast(net->version, least);
}

// `InStation` must come first: it proves that `net` is set before the later terms read through it.
bool Session::CanMural() const {
    return InStation() && net->protocol > 1 && (net->world == 1 || net->world == 2) && net->rev > 0 &&
           ValidBox(postBox) && VersionAtLeast({1, 18});
}

// Exactly 64 hex digits in capitals; a lower-case digit fails.
bool Session::ValidBox(std::string_view box) {
    return box.size() == 64 && box.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

// Six stages make a volume, and a pending stage does not count yet: stage 6 gives 5 / 6 = 0 while
// pending and 6 / 6 = 1 after. From stage 24 on the clamp holds it at 3, the last title.
int Session::Chapter() const {
    return std::clamp((h->stage - (Rules::Pending(*h) ? 1 : 0)) / 6, 0, 3);
}

std::string Session::BookTitle() const {
    constexpr std::array kVolumes{"卷一", "卷二", "卷三", "卷四"};
    return std::string(kVolumes[Chapter()]) + "   " + Chapters[Chapter()];
}

int Session::RoamSeconds() const {
    const RoamState& roam = h->roam;
    if (roam.site < 0) return 0;
    // A start that lies in the future counts as 0, so the stored seconds are never reduced.
    const int64_t camped = std::max<int64_t>(0, Now() - roam.since);
    return static_cast<int>(std::min<int64_t>(Rules::RoamLimit, camped + At(roam.seconds, roam.site)));
}

bool Session::CanBreak() const {
    return h->level < Rules::MaxLevel && Rules::Options(*h, "home", Now())[1].ready;
}

bool Session::CanEtch() const {
    for (int area = 0; area < 4; ++area) {
        if (Rules::EtchInfo(*h, area).ready) return true;
    }
    return false;
}

// Outfit 3 is bought, not given.
bool Session::FittingGift() const {
    return SeasonSix() && (Rules::OutfitReady(*h, 1) || Rules::OutfitReady(*h, 2) || Rules::OutfitReady(*h, 4));
}

bool Session::HasTrialGifts() const {
    if (!h || h->trial.week <= 0) return false;
    const int64_t now = Now();
    // Gifts can still be waiting from the week before, whose number is 7 lower.
    for (const int week : {Rules::TrialWeek(now), Rules::TrialWeek(now) - 7}) {
        const int points = Rules::TrialPoints(*h, week);
        for (int slot = 0; slot < std::ssize(Rules::TrialNeeds); ++slot) {
            if (points >= Rules::TrialNeeds[slot] && Rules::TrialGift(*h, week, slot, now).ready) return true;
        }
    }
    return false;
}

}  // namespace jichuan
