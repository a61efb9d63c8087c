#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "wire/CalendarViews.h"

namespace jichuan {

// What the events page shows: which banner, which page of its goals, and in what words. Positions count from 0.
struct EventPagePlan {
    static constexpr int PageSize = 5;

    struct Row {
        std::string prefix;  // goes before the goal's label
        std::string action;  // "done", "claim" or "visit"
        std::string text;    // of the button, or of the mark that replaces it
    };

    int index = 0;
    int previous = 0;
    int following = 0;
    int page = 0;
    std::string title;
    std::string hint;
    std::vector<Row> rows;
};

inline int LastPage(const EventBanner& banner) {
    return std::max<int>(0, std::ssize(banner.goals) - 1) / EventPagePlan::PageSize;
}

inline int GoalsOnPage(const EventBanner& banner, int page) {
    return std::min<int>(std::ssize(banner.goals) - page * EventPagePlan::PageSize, EventPagePlan::PageSize);
}

inline const char* GoalAction(const EventGoal& goal) {
    return goal.claimed ? "done" : goal.ready ? "claim" : "visit";
}

}  // namespace jichuan
