// The trail book and the ranking of the weekly trial.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct TrailGoal {
    int id = 0;
    int cycle = 0;
    int day = 0;
    int have = 0;
    int need = 0;
    int icon = 0;
    std::string kind;  // the section of the book
    std::string label;
    std::string prize;
    std::string route;  // the page that advances it
    bool ready = false;
    bool claimed = false;
    int64_t unlock = 0;

    JICHUAN_RECORD(id, cycle, day, have, need, icon, kind, label, prize, route, ready, claimed, unlock)
};

struct TrailbookView {
    int day = 0;
    int pending = 0;
    int cycle = 0;
    bool fresh = false;
    bool active = false;  // a return period is running
    int64_t starts = 0;
    int64_t returned = 0;  // start of the last return period; 0 for never
    int64_t ends = 0;
    std::vector<TrailGoal> goals;

    JICHUAN_RECORD(day, pending, cycle, fresh, active, starts, returned, ends, goals)
};

struct TrialRow {
    int rank = 0;
    int id = 0;
    int points = 0;
    int seal = 0;
    std::string name;
    std::vector<int> best;  // one score for each tier

    JICHUAN_RECORD(rank, id, points, seal, name, best)
};

struct TrialView {
    int week = 0;  // Monday's day number
    std::vector<TrialRow> current;
    std::vector<TrialRow> previous;
    std::optional<TrialRow> mine;
    std::optional<TrialRow> last;

    JICHUAN_RECORD(week, current, previous, mine, last)
};

}  // namespace jichuan
