/*
 * Works out seasons, tiers, ranks and awards from the stored ArenaSeat records. Nothing here is
 * written back: ArenaLadder sorts a season's seats and derives each rank and award anew on every
 * call. OwnStanding searches that same ladder, and UnclaimedSeasons lists the ended seasons whose
 * award is still open.
 */
#include "localstation/handlers/ArenaLadder.h"

#include <algorithm>
#include <tuple>

namespace jichuan::localstation {
namespace {

constexpr int kFirstMonday = 4;

struct Tier {
    const char* name;
    int from;
};
constexpr Tier kTiers[] = {{"山雀", 0}, {"青竹", 1050}, {"云松", 1200}, {"晴岚", 1450}, {"明月", 1900}, {"星河", 2500}};

int TierOf(int score) {
    return static_cast<int>(std::ranges::count_if(kTiers, [score](const Tier& tier) { return score >= tier.from; })) -
           1;
}

// Score 1200 is tier 2, so second place gets 40 + 50 + 60 = 150.
int Award(int score, int rank) {
    return 40 + 25 * TierOf(score) + (rank == 1 ? 100 : rank <= 3 ? 60 : rank <= 10 ? 30 : 0);
}

}  // namespace

// Seasons start on day 4 and every 28 days after it: day 40 gives 40 - 36 % 28 = 32.
int ArenaSeason(int day) {
    return day - (day - kFirstMonday) % kSeasonDays;
}

const char* TierName(int score) {
    return kTiers[TierOf(score)].name;
}

int NextTier(int score) {
    const int next = TierOf(score) + 1;
    return next < std::ssize(kTiers) ? kTiers[next].from : 0;
}

std::vector<ArenaStanding> ArenaLadder(World& world, int season) {
    std::vector<ArenaStanding> ladder;
    for (const Filed<ArenaSeat>& seat : world.Numbered<ArenaSeat>(season)) {
        ladder.push_back({.id = seat.key.owner,
                          .season = season,
                          .score = seat->score,
                          .wins = seat->wins,
                          .played = seat->played,
                          .claimed = seat->claimed,
                          .name = world.FindAccount(seat.key.owner)->hero.name,
                          .tier = TierName(seat->score)});
    }
    // Negated, so higher scores and then more wins come first; the id settles the rest, so the
    // order is the same on each call.
    std::ranges::sort(ladder, {}, [](const ArenaStanding& row) { return std::tuple(-row.score, -row.wins, row.id); });
    int rank = 0;
    for (ArenaStanding& row : ladder) {
        row.rank = ++rank;
        row.award = Award(row.score, row.rank);
    }
    return ladder;
}

std::optional<ArenaStanding> OwnStanding(Context& context, int season) {
    if (!context.world.Find<ArenaSeat>({context.id, season})) return std::nullopt;
    const std::vector<ArenaStanding> ladder = ArenaLadder(context.world, season);
    // The seat found above guarantees a row.
    return *std::ranges::find(ladder, context.id, &ArenaStanding::id);
}

std::vector<int> UnclaimedSeasons(Context& context) {
    std::vector<int> seasons;
    for (const Filed<ArenaSeat>& seat : context.world.OwnedBy<ArenaSeat>(context.id)) {
        const int season = static_cast<int>(seat.key.number);
        if (!seat->claimed && season < ArenaSeason(context.day)) seasons.insert(seasons.begin(), season);
    }
    return seasons;
}

}  // namespace jichuan::localstation
