// The league's strongholds and its weekly boards.
#pragma once

#include <array>
#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

inline constexpr int kSites = 3;

struct Garrison {
    static constexpr int kMostLayers = 2;
    static constexpr int kMostBreaches = 3;

    int guild = 0;  // 0: the stronghold lies open
    int stance = 0;
    int power = 0;
    int fort = 0;  // layers of 10 %; negative when breached

    int Strength() const { return power * (10 + fort) / 10; }

    JICHUAN_RECORD(guild, stance, power, fort)
};

// One for the world.
struct LeagueField {
    static constexpr char kKind[] = "leagueField";
    int day = 0;  // the midnights up to its start have been scored
    std::array<Garrison, kSites> sites;

    JICHUAN_RECORD(day, sites)
};

// Filed under `{0, week}` by the first fight of a week.
struct LeagueBoard {
    static constexpr char kKind[] = "leagueBoard";
    std::vector<LeagueRank> guilds;

    JICHUAN_RECORD(guilds)
};

// Scores the midnights that have passed, and clears the field for a new week.
void ScoreNights(Context& context);

// Who holds the stronghold now. A guild that has dissolved holds nothing.
Garrison GarrisonOf(World& world, int site);
// The stronghold as a fighter of that guild finds it.
LeagueSite Survey(Context& context, int site, int guild);

// The guild's row of that week, which is added when it has none.
LeagueRank& EditRow(World& world, int week, int guild);
// Every guild that fought in that week, the best first.
std::vector<LeagueRank> LeagueStandings(World& world, int week);

}  // namespace jichuan::localstation
