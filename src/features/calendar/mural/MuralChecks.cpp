/*
 * Decides whether a mural reply can be believed, first by itself and then against what the session
 * holds. ValidMural runs its checks in a fixed order, since later ones shift and index by values
 * whose ranges earlier ones have proved. MuralStale and ValidMuralWrite build on it and compare
 * the reply with the session's current one, so they must be called before the new reply takes its
 * place.
 */
#include "features/calendar/mural/MuralChecks.h"

#include <algorithm>
#include <numeric>

#include "base/Days.h"
#include "rules/Catalogs.h"
#include "rules/Trial.h"
#include "rules/Wicks.h"
#include "station/ReplyChecks.h"
#include "station/Times.h"
#include "ui/Session.h"
#include "wire/MuralBlock.h"
#include "wire/Request.h"

namespace jichuan {
namespace {

bool DatesFit(const MuralView& view, int64_t now) {
    // `week` is the day number on which the week starts. Keeping it above 6 lets the page reach
    // back to week - 7 for last week's tale without going below 0.
    return now > 0 && now <= kLatestTime && view.week > 6 && view.week == Rules::TrialWeek(now) &&
           view.day == FairDate(now) && view.season == Rules::MuralSeason(view.week);
}

bool DaysFit(const MuralView& view) {
    // One bit a day, from the week's first. On the third day `today` is 1 << 2 = 4, so the mask
    // must be below 8, which rules out future days, and bit 4 is set exactly when a topic was
    // chosen today. DatesFit must have passed, or the shift could be negative.
    const int today = 1 << (view.day - view.week);
    return view.mask >= 0 && view.mask < 2 * today && view.choice >= 0 && view.choice <= kMuralTopics &&
           ((view.mask & today) != 0) == (view.choice != 0);
}

bool CountsFit(const std::vector<int>& votes) {
    return std::ssize(votes) == kMuralTopics && std::all_of(votes.begin(), votes.end(), [](int n) { return n >= 0; });
}

// Everyone who counts has painted at least once, and at most once a day.
bool VotesFit(const MuralView& view) {
    if (view.people < 0 || !CountsFit(view.votes) || !CountsFit(view.previous)) return false;
    // Summed in 64 bits, as the counts are only known to be non-negative and could overflow an
    // int.
    const int64_t strokes = std::accumulate(view.votes.begin(), view.votes.end(), int64_t{0});
    // With 5 people on the third day, the strokes must lie between 5 and 15.
    return strokes >= view.people && strokes <= int64_t{view.people} * (view.day - view.week + 1) &&
           strokes >= PaintedDays(view) && (view.choice == 0 || view.votes[view.choice - 1] > 0);
}

bool AlbumFits(const MuralView& view) {
    // One bit a season: with four seasons, `owned` runs from 0 to 15.
    if (view.owned < 0 || view.owned >= 1 << kMuralSeasons || std::ssize(view.ranks) != kMuralSeasons) return false;
    for (int season = 0; season < kMuralSeasons; ++season) {
        const int highest = OwnsScene(view, season) ? Rules::MuralMaxRank : 0;
        if (view.ranks[season] < 0 || view.ranks[season] > highest) return false;
    }
    // Gilding this week needs the full count of painted days. Reaching that count must also have
    // unlocked the season's scene, and a gilding must have left it a rank above 0.
    if (PaintedDays(view) < Rules::MuralDays) return !view.gilded;
    return OwnsScene(view, view.season) && (!view.gilded || view.ranks[view.season] > 0);
}

bool BackdropFits(const MuralView& view, int scene, int rank) {
    // Scene 0 is the plain village and scene n is season n - 1, hence the test for a positive
    // scene before ownership is looked up.
    return (scene == kPlainVillage || (scene > 0 && OwnsScene(view, scene - 1))) && rank == SceneRank(view, scene);
}

bool PaidExactly(const Hero& before, const Hero& after, bool gilding) {
    // The difference must match to the coin. For a stroke or a change of scene it must be 0, so a
    // gain fails as well as a loss.
    const auto fell = [gilding](int64_t from, int64_t to, int price) { return from - to == (gilding ? price : 0); };
    return fell(before.coins, after.coins, Rules::MuralCoins) && fell(before.ore, after.ore, Rules::MuralOre) &&
           fell(Rules::Wicks(before), Rules::Wicks(after), Rules::MuralWicks);
}

}  // namespace

bool MuralVersion(std::string_view version) {
    return VersionAtLeast(version, {1, 18});
}

bool ValidMural(const Reply& reply) {
    if (!reply.mural || reply.compact || !MuralVersion(reply.version)) return false;
    const MuralView& view = *reply.mural;
    return DatesFit(view, reply.now) && DaysFit(view) && VotesFit(view) && AlbumFits(view) &&
           BackdropFits(view, reply.muralDisplay, reply.muralRank);
}

bool MuralStale(const Session& session, const Reply& reply) {
    return session.CanMural() && !reply.ok && OwnStale(session, reply) && reply.token == session.token &&
           reply.rev > session.net->rev && ValidMural(reply);
}

bool ValidMuralWrite(const Session& session, const Request& request, const Reply& reply) {
    if (!session.CanMural() || !ValidMural(reply) || !ValidMural(*session.net)) return false;
    const Reply& current = *session.net;
    const MuralView& view = *reply.mural;
    // The state must still be the one the request was made from, or the differences in price and
    // rank would mean nothing.
    if (request.world != current.world || request.rev != current.rev) return false;
    if (request.target != current.mural->week || request.target != view.week) return false;
    if (!reply.hero || !PaidExactly(*current.hero, *reply.hero, request.action == "gild")) return false;

    // Leaves before the next test, because this is the one write that may change the backdrop.
    if (request.action == "display") return reply.muralDisplay == request.arg;
    if (reply.muralDisplay != current.muralDisplay) return false;
    if (request.action == "gild") {
        return view.gilded && view.season == request.arg && view.ranks[view.season] == request.path + 1;
    }
    return request.action == "paint" && view.day == request.path && view.choice == request.arg + 1;
}

}  // namespace jichuan
