#pragma once

#include <string_view>
#include <vector>

#include "updates/events/EventPagePlan.h"
#include "updates/events/Sandbox.h"

namespace jichuan {

// One loaded event script. It sees no globals and runs on a budget, and nothing that it answers is believed until it
// has been checked against the banners it was given. Every failure is InvalidData.
class LuaEvents {
public:
    // Loads the script and tries it on two sample banners.
    explicit LuaEvents(std::string_view source);

    // `selected` is the position of the banner on show, or -1 to let the script choose banner and page.
    EventPagePlan Plan(const std::vector<EventBanner>& banners, int selected, int page);

private:
    void SelfTest();

    Sandbox vm;
    int render = 0;  // the planner, in the interpreter's registry
};

}  // namespace jichuan
