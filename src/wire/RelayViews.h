// The lamp relay between the two linked worlds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct RelayRoute {
    int id = 0;
    int cost = 0;
    int points = 0;
    int coins = 0;
    int ore = 0;
    std::string name;
    std::string quote;
    bool windy = false;
    bool available = false;

    JICHUAN_RECORD(id, cost, points, coins, ore, name, quote, windy, available)
};

// Has its own cost, points and name besides the id of the route, so a leg can be shown without
// looking it up in `routes`.
struct RelayLeg {
    int slot = 0;
    int route = 0;
    int cost = 0;
    int points = 0;
    std::string name;

    JICHUAN_RECORD(slot, route, cost, points, name)
};

struct RelaySide {
    int world = 0;
    int people = 0;
    int points = 0;
    std::string name;
    std::string leader;

    JICHUAN_RECORD(world, people, points, name, leader)
};

struct RelayPlayer {
    // Read it together with `owner`: it tells which world the player of this row belongs to.
    int world = 0;
    int owner = 0;
    int points = 0;
    int rank = 0;
    int outfit = 0;
    std::string name;

    JICHUAN_RECORD(world, owner, points, rank, outfit, name)
};

// RelayView uses this shape for both the current and the previous board, so a change here affects
// the two alike.
struct RelayBoard {
    int week = 0;
    int mine = 0;
    int trips = 0;
    int rank = 0;
    std::string title;
    bool complete = false;  // both worlds are counted
    // An absent side is not the same as one with 0 points, so test for it before reading.
    std::optional<RelaySide> home;
    std::optional<RelaySide> away;
    std::vector<RelayPlayer> players;

    JICHUAN_RECORD(week, mine, trips, rank, title, complete, home, away, players)
};

struct RelayGift {
    int id = 0;
    // The gift names its own week, so a reader need not assume that it belongs to RelayView::week.
    int week = 0;
    int need = 0;  // legs
    int itemCount = 0;
    std::string name;
    std::string item;
    bool ready = false;
    bool claimed = false;

    JICHUAN_RECORD(id, week, need, itemCount, name, item, ready, claimed)
};

// A usable view has all four optional parts, even if they are empty.
struct RelayView {
    bool enabled = false;
    bool online = false;
    bool canRun = false;
    int world = 0;
    int day = 0;
    int week = 0;
    int used = 0;
    int limit = 0;
    int oil = 0;
    int capacity = 0;
    int pending = 0;
    int64_t ends = 0;
    std::string title;
    std::string intro;
    std::string notice;
    // This list and `routes` are not optional, so when one is empty the view cannot tell whether
    // it was left out.
    std::vector<std::string> forecast;
    std::vector<RelayRoute> routes;
    // An empty list means that there are no legs, and the view stays usable; an absent one makes
    // it unusable.
    std::optional<std::vector<RelayLeg>> legs;
    std::optional<RelayBoard> current;
    std::optional<RelayBoard> previous;
    std::optional<std::vector<RelayGift>> gifts;

    JICHUAN_RECORD(enabled, online, canRun, world, day, week, used, limit, oil, capacity, pending, ends, title, intro,
                   notice, forecast, routes, legs, current, previous, gifts)
};

}  // namespace jichuan
