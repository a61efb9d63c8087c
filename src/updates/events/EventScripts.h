#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "updates/events/EventPagePlan.h"

namespace jichuan {

class Engine;
class EventModules;
class LuaPatch;
class UpdateServer;

// The event scripts as the rest of the client sees them: set up on first use, and renewed from the update server.
class EventScripts {
public:
    EventScripts(Engine& engine, const UpdateServer& server);
    ~EventScripts();

    // Absent when no script works, or the platform runs none.
    std::optional<EventPagePlan> PlanEvents(const std::vector<EventBanner>& banners, int selected, int page);
    // Downloads and installs that release, unless it is no longer wanted by then. The player sees nothing of it.
    Routine CheckEventModule(int release, std::function<bool()> stillWanted);

private:
    bool EnsureEventModules();

    Engine& engine;
    const UpdateServer& server;
    std::unique_ptr<LuaPatch> eventCache;
    std::unique_ptr<EventModules> eventModules;
};

}  // namespace jichuan
