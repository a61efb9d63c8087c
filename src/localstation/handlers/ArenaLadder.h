// The arena's seasons: scores, tiers, ranks and awards.
#pragma once

#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

inline constexpr int kSeasonDays = 28;

// Filed under `{account, season}` by the first fight of a season.
struct ArenaSeat {
    static constexpr char kKind[] = "arenaSeat";
    static constexpr int kLowestScore = 900;

    int score = 1000;
    int wins = 0;
    int played = 0;
    bool claimed = false;

    JICHUAN_RECORD(score, wins, played, claimed)
};

// The Monday on which the season that holds `day` opened.
int ArenaSeason(int day);
const char* TierName(int score);
// The score at which the next tier begins; 0 in the highest.
int NextTier(int score);

// Everyone who fought in that season, the best first.
std::vector<ArenaStanding> ArenaLadder(World& world, int season);
// The player's row in it; absent without a fight.
std::optional<ArenaStanding> OwnStanding(Context& context, int season);
// The past seasons whose award the player has not claimed, the latest first.
std::vector<int> UnclaimedSeasons(Context& context);

}  // namespace jichuan::localstation
