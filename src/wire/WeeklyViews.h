// The guild feast, the night soup run and the mural.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "rules/Records.h"

namespace jichuan {

struct FeastView;

struct FeastDish {
    std::string name;
    std::string item;
    int id = 0;
    int cost = 0;
    int bowls = 0;

    // The offer as the player saw it, so that the station can refuse one that has changed.
    std::string Quote(const FeastView& view) const;

    JICHUAN_RECORD(name, item, id, cost, bowls)
};

struct FeastGift {
    int id = 0;
    int week = 0;
    int mine = 0;
    int total = 0;
    int needMine = 0;
    int needTotal = 0;
    int amount = 0;
    std::string team;
    std::string name;
    std::string item;
    bool ready = false;
    bool claimed = false;

    JICHUAN_RECORD(id, week, mine, total, needMine, needTotal, amount, team, name, item, ready, claimed)
};

struct FeastCook {
    int owner = 0;
    int bowls = 0;
    std::string name;

    JICHUAN_RECORD(owner, bowls, name)
};

struct FeastView {
    int day = 0;
    int week = 0;
    int clan = 0;
    int bound = 0;  // not 0 once this week's first pot is cooked
    int used = 0;
    int limit = 0;
    int people = 0;
    int maximum = 0;
    int mine = 0;
    int total = 0;
    std::string clanName;
    std::string teamName;
    std::string title;
    std::string intro;
    int64_t ends = 0;
    bool eligible = false;
    std::vector<FeastDish> dishes;
    std::vector<FeastGift> gifts;
    std::vector<FeastGift> previous;
    std::vector<FeastCook> cooks;

    JICHUAN_RECORD(day, week, clan, bound, used, limit, people, maximum, mine, total, clanName, teamName, title, intro,
                   ends, eligible, dishes, gifts, previous, cooks)
};

struct KettlePeer {
    int id = 0;
    int rank = 0;
    int points = 0;
    int days = 0;
    int outfit = 0;
    std::string name;

    JICHUAN_RECORD(id, rank, points, days, outfit, name)
};

struct KettleGift {
    int slot = 0;
    int need = 0;
    int count = 0;
    std::string item;
    std::string title;
    bool ready = false;
    bool claimed = false;

    JICHUAN_RECORD(slot, need, count, item, title, ready, claimed)
};

struct KettleWeek {
    int week = 0;
    int total = 0;
    int points = 0;
    int rank = 0;
    int days = 0;
    std::vector<KettlePeer> leaders;
    std::vector<KettleGift> gifts;

    JICHUAN_RECORD(week, total, points, rank, days, leaders, gifts)
};

struct KettleView {
    int day = 0;
    int week = 0;
    int used = 0;
    int left = 0;
    int best = 0;
    int pending = 0;
    int64_t ends = 0;
    int64_t reset = 0;
    bool active = false;
    bool canStart = false;
    std::string reason;
    std::string quote;  // sent back with a start or a pick
    std::optional<KettleRun> run;
    std::optional<KettleScene> scene;
    std::optional<KettleWeek> current;
    std::optional<KettleWeek> previous;

    JICHUAN_RECORD(day, week, used, left, best, pending, ends, reset, active, canStart, reason, quote, run, scene,
                   current, previous)
};

struct MuralView {
    int week = 0;  // Monday's day number
    int day = 0;   // today's day number
    int season = 0;
    int mask = 0;    // the days painted, bit 0 for Monday
    int choice = 0;  // today's subject + 1; 0 for none
    int owned = 0;   // a bit for each scene
    int people = 0;
    bool paused = false;
    bool gilded = false;
    std::vector<int> votes;
    std::vector<int> previous;
    std::vector<int> ranks;

    JICHUAN_RECORD(week, day, season, mask, choice, owned, people, paused, gilded, votes, previous, ranks)
};

}  // namespace jichuan
