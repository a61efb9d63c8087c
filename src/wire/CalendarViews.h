// The calendar, the events page and the festival.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct CalendarRow {
    std::string kind;
    std::string sub;
    std::string title;
    std::string summary;
    std::string detail;
    std::string prize;
    int id = 0;
    int tab = 0;
    int ready = 0;  // rewards to claim
    int64_t starts = 0;
    int64_t ends = 0;
    bool today = false;   // listed only today
    bool future = false;  // listed only on later days
    bool paid = false;
    bool done = false;

    JICHUAN_RECORD(kind, sub, title, summary, detail, prize, id, tab, ready, starts, ends, today, future, paid, done)
};

struct CalendarView {
    int day = 0;
    int days = 0;
    int pending = 0;
    std::vector<CalendarRow> rows;

    JICHUAN_RECORD(day, days, pending, rows)
};

struct EventGoal {
    int slot = 0;
    int have = 0;
    int need = 0;
    int icon = 0;
    std::string kind;
    std::string label;
    std::string prize;
    std::string key;  // sent back with a claim
    bool daily = false;
    bool claimed = false;
    bool ready = false;

    JICHUAN_RECORD(slot, have, need, icon, kind, label, prize, key, daily, claimed, ready)
};

struct EventBanner {
    int id = 0;
    int pending = 0;
    std::string title;
    std::string text;
    int64_t starts = 0;
    int64_t ends = 0;
    std::vector<EventGoal> goals;

    JICHUAN_RECORD(id, pending, title, text, starts, ends, goals)
};

struct EventsView {
    int pending = 0;
    std::vector<EventBanner> list;

    JICHUAN_RECORD(pending, list)
};

struct FestivalGift {
    int index = 0;
    int have = 0;
    int need = 0;
    int icon = 0;
    std::string kind;
    std::string title;
    std::string prize;
    bool claimed = false;
    bool ready = false;

    JICHUAN_RECORD(index, have, need, icon, kind, title, prize, claimed, ready)
};

struct FestivalView {
    std::string name;
    std::string weekTheme;
    std::string key;  // sent back with every write
    int day = 0;      // today's day number
    int cycle = 0;    // the day on which the season opened
    int week = 0;
    int score = 0;
    int price = 0;
    int pending = 0;
    int arrivals = 0;
    int ceiling = 0;  // the highest score still within reach
    bool upgraded = false;
    std::vector<FestivalGift> gifts;

    JICHUAN_RECORD(name, weekTheme, key, day, cycle, week, score, price, pending, arrivals, ceiling, upgraded, gifts)
};

}  // namespace jichuan
