/*
 * Keeps the three strongholds and the weekly boards that fights and passing nights feed.
 * ScoreNights brings the shared field up to today, crediting holders through EditRow and emptying
 * the sites when the week has turned, so it has to run before the field is read for the day.
 * GarrisonOf is the filtered reading of a site, and Survey builds on it to show one fighter what
 * they would face. Ranks are not stored but worked out by LeagueStandings at each reading.
 */
#include "localstation/handlers/LeagueField.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "localstation/handlers/Guilds.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

// This station's own numbers.
struct Site {
    int nightPoints;
    int puppetPercent;  // of the fighter's power
};
// Against a hero with a power of 1000 the puppets have 850, 1000 and 1150 before tactics are
// weighed.
constexpr Site kSiteTable[kSites] = {{10, 85}, {15, 100}, {20, 115}};

}  // namespace

// It runs before every request, so a guild's nights are on the board before its last member can leave.
void ScoreNights(Context& context) {
    World& world = context.world;
    if (world.Read<LeagueField>().day >= context.day) return;

    LeagueField& field = world.Edit<LeagueField>();
    const int week = field.day - Weekday(field.day);
    // Nights count up to the end of the week last scored, as the field is emptied after that. From
    // a Friday to the next Tuesday this gives 7 - 4 = 3 nights, not 4.
    const int nights = std::min(context.day, week + 7) - field.day;
    for (int site = 0; site < kSites; ++site) {
        const int holder = GarrisonOf(world, site).guild;
        if (holder == 0) continue;
        LeagueRank& row = EditRow(world, week, holder);
        // `bonus` records the share of `points` that came from holding sites, so both grow by the
        // same amount.
        row.bonus += nights * kSiteTable[site].nightPoints;
        row.points += nights * kSiteTable[site].nightPoints;
    }
    // Clearing must wait until the loop has paid the last nights of the old week to its holders.
    if (week != context.week) field.sites = {};
    field.day = context.day;
}

Garrison GarrisonOf(World& world, int site) {
    const Garrison& garrison = world.Read<LeagueField>().sites[site];
    // The stored garrison of a dissolved guild stays as it is and merely reads as open. The next
    // capture overwrites it.
    return FindGuild(world, garrison.guild) ? garrison : Garrison{};
}

// An open stronghold is watched by a puppet, and so is one's own when it is to be reinforced.
LeagueSite Survey(Context& context, int site, int guild) {
    const Garrison garrison = GarrisonOf(context.world, site);
    LeagueSite view{.id = site,
                    .holder = garrison.guild,
                    .bonus = kSiteTable[site].nightPoints,
                    .fort = garrison.fort,
                    .heldPower = garrison.Strength(),
                    .heldStance = garrison.stance,
                    .title = LeagueRules::Sites[site]};
    view.guard = garrison.guild != 0 && garrison.guild == guild;
    view.npc = garrison.guild == 0 || view.guard;
    if (view.npc) {
        // The puppet's stance moves on by one tactic a day and is shifted by the site's index.
        view.stance = static_cast<int>((context.day + site) % std::ssize(LeagueRules::Tactics));
        // Multiplying before dividing keeps the precision: 1234 at 85 % gives 1048.
        view.power = Rules::Power(context.hero) * kSiteTable[site].puppetPercent / 100;
        view.defender = view.guard ? "巡山纸偶" : "守关纸偶";
    } else {
        view.stance = garrison.stance;
        view.power = garrison.Strength();
        view.defender = FindGuild(context.world, garrison.guild)->name;
    }
    // Holds what the fighter's choice rested on, so a change in one of these makes a different
    // ticket. A rival's fort is covered through `power`.
    view.ticket = fmt::format("{}.{}.{}.{}.{}", context.day, guild, view.holder, view.stance, view.power);
    return view;
}

// Adding a row can move the others in memory, so a reference from an earlier call must not be used
// after a call that adds one. The name is copied when the row is made, which requires the guild to
// exist then and keeps it readable after the guild dissolves.
LeagueRank& EditRow(World& world, int week, int guild) {
    std::vector<LeagueRank>& rows = world.Edit<LeagueBoard>({0, week}).guilds;
    const auto row = std::ranges::find(rows, guild, &LeagueRank::clan);
    if (row != rows.end()) return *row;
    return rows.emplace_back(LeagueRank{.clan = guild, .week = week, .name = FindGuild(world, guild)->name});
}

std::vector<LeagueRank> LeagueStandings(World& world, int week) {
    std::vector<LeagueRank> rows = world.Read<LeagueBoard>({0, week}).guilds;
    // Points come first, then captures, then the lower guild number, so no two guilds share a
    // rank. Ranks are set on a copy and the stored board keeps its order.
    std::ranges::sort(rows, {}, [](const LeagueRank& row) { return std::tuple(-row.points, -row.captures, row.clan); });
    int rank = 0;
    for (LeagueRank& row : rows) {
        row.rank = ++rank;
        row.dissolved = !FindGuild(world, row.clan);
    }
    return rows;
}

}  // namespace jichuan::localstation
