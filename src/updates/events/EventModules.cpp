/*
 * Answers the events page from one active script and falls back to another when it throws. `Plan`
 * asks the active script; if that fails, or none has been tried yet, `Load` walks the cache
 * downwards from `ceiling` and ends at the built-in script. `Install` reopens that search once a
 * new release is stored.
 */
#include "updates/events/EventModules.h"

#include "base/Log.h"

namespace jichuan {

std::optional<EventPagePlan> EventModules::Plan(const std::vector<EventBanner>& banners, int selected, int page) {
    if (!active) return attempted ? std::nullopt : Load(banners, selected, page);
    try {
        return active->Plan(banners, selected, page);
    } catch (const std::exception&) {
        Log::Warning("Events: switching to a compatible module.");
    }
    active.reset();
    // Release 0 is the built-in script, with nothing below it. `attempted` stays set, so later
    // calls return at once.
    if (release == 0) return std::nullopt;
    ceiling = release - 1;
    return Load(banners, selected, page);
}

// A script is taken on only when it can answer this very question.
std::optional<EventPagePlan> EventModules::Load(const std::vector<EventBanner>& banners, int selected, int page) {
    attempted = true;
    std::optional<EventPagePlan> plan;
    const auto accept = [&](const std::string& text) {
        try {
            auto candidate = std::make_unique<LuaEvents>(text);
            plan = candidate->Plan(banners, selected, page);
            active = std::move(candidate);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    release = cache.TryLoad(accept, ceiling).value_or(0);
    if (release == 0 && !accept(bundled().value_or(""))) {
        Log::Warning("Events: no module works. Using the built-in page layout from now on.");
    }
    return plan;
}

bool EventModules::Install(std::string_view json, std::string_view sig, std::string_view source) {
    const auto loads = [](const std::string& text) {
        const LuaEvents trial(text);
        return true;
    };
    if (!cache.Install(json, sig, source, loads)) return false;
    // If release 7 has failed, `ceiling` is 6 and would hide a newly stored 8, so it is lifted
    // along with the other two marks.
    active.reset();
    attempted = false;
    ceiling = INT_MAX;
    return true;
}

}  // namespace jichuan
