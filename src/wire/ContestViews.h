// The arena and the guild league.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct ArenaOpponent {
    int id = 0;
    int style = 0;
    int score = 0;
    int power = 0;
    int gain = 0;
    int loss = 0;
    std::string name;
    std::string ticket;  // sent back with the challenge
    bool npc = false;

    JICHUAN_RECORD(id, style, score, power, gain, loss, name, ticket, npc)
};

struct ArenaFight {
    // Static, so it is no field of the record. `rounds` is one string instead of a list, and this
    // text, a dot with two spaces on either side, stands between its rounds: three rounds take two
    // of them.
    static constexpr char kBetweenRounds[] = "  ·  ";

    int id = 0;
    int foe = 0;
    int season = 0;
    int mine = 0;  // the player's power
    int power = 0;
    int style = 0;
    int rivalStyle = 0;
    int delta = 0;
    int coins = 0;
    int score = 0;
    int64_t at = 0;
    bool won = false;
    std::string name;
    std::string rounds;

    JICHUAN_RECORD(id, foe, season, mine, power, style, rivalStyle, delta, coins, score, at, won, name, rounds)
};

// One shape for four uses in ArenaView: the rows of both leader lists and the optional `previous`
// and `reward`. A field added here appears in all of them.
struct ArenaStanding {
    int id = 0;
    int season = 0;  // the day on which the season opened
    int score = 0;
    int rank = 0;
    int wins = 0;
    int played = 0;
    int award = 0;
    bool claimed = false;
    std::string name;
    std::string tier;

    JICHUAN_RECORD(id, season, score, rank, wins, played, award, claimed, name, tier)
};

struct ArenaGood {
    int id = 0;
    int cost = 0;
    int amount = 0;
    int icon = 0;
    int used = 0;
    int limit = 0;
    std::string name;

    JICHUAN_RECORD(id, cost, amount, icon, used, limit, name)
};

struct ArenaView {
    int season = 0;
    int day = 0;  // today's day number
    int score = 0;
    // Test for 0 before working out the distance to the next tier: at the top, with a score of
    // 1500, `next - score` would give -1500.
    int next = 0;  // the next tier's mark; 0 at the top
    int wins = 0;
    int played = 0;
    int rank = 0;
    int coins = 0;
    int used = 0;
    int limit = 0;
    int rolls = 0;
    int maxRolls = 0;
    // Unix seconds, like the other times of a Reply, whereas `day` counts days, so the two cannot
    // be compared directly.
    int64_t ends = 0;
    bool full = false;       // the lists are filled in
    bool available = false;  // an award waits
    std::string tier;
    // While `full` is false, an empty list here does not tell whether there are rivals, fights or
    // goods, so check the flag first.
    std::vector<ArenaOpponent> rivals;
    std::vector<ArenaFight> fights;
    std::vector<ArenaStanding> leaders;
    std::vector<ArenaStanding> lastLeaders;
    std::optional<ArenaStanding> previous;
    std::optional<ArenaStanding> reward;
    std::vector<ArenaGood> goods;

    JICHUAN_RECORD(season, day, score, next, wins, played, rank, coins, used, limit, rolls, maxRolls, ends, full,
                   available, tier, rivals, fights, leaders, lastLeaders, previous, reward, goods)
};

struct LeagueSite {
    int id = 0;
    int holder = 0;
    int stance = 0;
    int power = 0;
    int bonus = 0;
    int used = 0;
    int fort = 0;
    int heldPower = 0;
    int heldStance = 0;
    std::string title;
    std::string defender;
    std::string ticket;
    bool npc = false;
    // Depends on who asks: the same site has true for a member of the holding guild and false for
    // other players, so a row made for one player may not fit another.
    bool guard = false;  // held by the player's own guild

    JICHUAN_RECORD(id, holder, stance, power, bonus, used, fort, heldPower, heldStance, title, defender, ticket, npc,
                   guard)
};

// A guild's place in one week. The row has its own `week` because LeagueView::previous puts
// several weeks into one list.
struct LeagueRank {
    int clan = 0;
    int rank = 0;
    int points = 0;
    int bonus = 0;
    int captures = 0;
    int members = 0;
    int week = 0;
    std::string name;
    bool dissolved = false;

    JICHUAN_RECORD(clan, rank, points, bonus, captures, members, week, name, dissolved)
};

struct LeagueMember {
    int id = 0;
    int contribution = 0;
    int plays = 0;
    std::string name;
    // Former members can stand in the list, so its length need not be the size of the present
    // guild.
    bool departed = false;

    JICHUAN_RECORD(id, contribution, plays, name, departed)
};

struct LeagueRecord {
    int id = 0;
    int owner = 0;
    int clan = 0;
    int site = 0;
    int foe = 0;
    int stance = 0;
    int counter = 0;
    int mine = 0;
    int power = 0;
    int contribution = 0;
    int64_t at = 0;
    std::string name;
    std::string clanName;
    std::string defender;
    bool won = false;
    bool npc = false;
    bool guard = false;

    JICHUAN_RECORD(id, owner, clan, site, foe, stance, counter, mine, power, contribution, at, name, clanName, defender,
                   won, npc, guard)
};

// Has no `claimed` flag, unlike ArenaStanding. LeagueView holds it as an optional, so having no
// prize differs from a prize of zeroes.
struct LeaguePrize {
    int week = 0;
    int rank = 0;
    int points = 0;
    int contribution = 0;
    int coins = 0;
    int ore = 0;
    int chest = 0;
    std::string clanName;

    JICHUAN_RECORD(week, rank, points, contribution, coins, ore, chest, clanName)
};

struct LeagueView {
    int pending = 0;
    int week = 0;
    int day = 0;
    int used = 0;
    int limit = 0;
    int clan = 0;    // the player's present guild
    // Can differ from `clan`: a player who first fought for guild 7 and then moved to guild 9 has
    // 7 here and 9 there.
    int locked = 0;  // the guild that this week's first fight bound the player to
    int contribution = 0;
    int plays = 0;
    int rank = 0;
    int points = 0;
    int64_t ends = 0;
    bool full = false;
    bool eligible = false;
    bool rosterFull = false;
    std::string clanName;
    std::string lockedName;
    std::vector<LeagueSite> sites;
    std::vector<LeagueRank> board;
    std::vector<LeagueRank> previous;  // the rows of all `historyWeeks`
    // Tells which weeks to look for in `previous`: for 12 and 11, pick the rows whose `week` is
    // 12, then those with 11.
    std::vector<int> historyWeeks;
    std::vector<LeagueMember> members;
    std::vector<LeagueRecord> records;
    std::optional<LeaguePrize> prize;

    JICHUAN_RECORD(pending, week, day, used, limit, clan, locked, contribution, plays, rank, points, ends, full,
                   eligible, rosterFull, clanName, lockedName, sites, board, previous, historyWeeks, members, records,
                   prize)
};

}  // namespace jichuan
