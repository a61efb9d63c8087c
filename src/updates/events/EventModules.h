#pragma once

#include <climits>
#include <memory>

#include "updates/events/LuaEvents.h"
#include "updates/events/LuaPatch.h"

namespace jichuan {

// Chooses the script that plans the events page: the newest cached release that works, else the built-in one, else
// none. A script that has failed is not tried again until a new release is installed.
class EventModules {
public:
    using Bundled = std::function<std::optional<std::string>()>;

    EventModules(LuaPatch& cache, Bundled bundled) : cache(cache), bundled(std::move(bundled)) {}

    std::optional<EventPagePlan> Plan(const std::vector<EventBanner>& banners, int selected, int page);
    // Stores a release that loads and passes its self-test. The next `Plan` uses it.
    bool Install(std::string_view json, std::string_view sig, std::string_view source);
    // Of the script in use; 0 for the built-in one.
    int Release() const { return release; }

private:
    std::optional<EventPagePlan> Load(const std::vector<EventBanner>& banners, int selected, int page);

    LuaPatch& cache;
    Bundled bundled;
    std::unique_ptr<LuaEvents> active;
    bool attempted = false;
    int ceiling = INT_MAX;  // the newest cached release that may be loaded
    int release = 0;
};

}  // namespace jichuan
