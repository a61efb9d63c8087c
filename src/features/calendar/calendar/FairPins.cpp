/*
 * Keeps the marked rows as a set of keys in memory and writes the whole set to the settings after
 * a change. The settings key is made from the session's address, world and id, so Load has to run
 * again when one of them changes, before anything is stored. A write that fails leaves the change
 * in memory.
 */
#include "features/calendar/calendar/FairPins.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Hash.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr size_t kMostPins = 40;

}  // namespace

std::string FairPins::PinKey() const {
    return "noted." + KeyHash(fmt::format("{}/{}/{}", session.url, session.net->world, session.net->id));
}

void FairPins::Load() {
    const std::vector<std::string> keys = Split(engine.settings.GetString(PinKey()), '|');
    fairPins = {keys.begin(), keys.end()};
    fairPins.erase("");
}

bool FairPins::Store() {
    engine.settings.SetString(PinKey(), Join({fairPins.begin(), fairPins.end()}, "|"));
    return engine.settings.TryFlush();
}

void FairPins::RememberFair(const CalendarRow& row) {
    const bool removed = fairPins.erase(Pin(row)) > 0;
    if (!removed) {
        if (fairPins.size() >= kMostPins) return shell.Tell("已记下 40 项，先取消几项吧");
        fairPins.insert(Pin(row));
    }
    const bool stored = Store();
    shell.Draw();
    if (!stored) return shell.Tell("本机空间不足，标记未保存");
    shell.Tell(removed ? "已取消标记" : "已记在本机，日程里会优先显示");
}

void FairPins::Prune(const FairRows& rows) {
    const auto over = [&rows](const std::string& key) {
        // Only pins of these two kinds are dropped, and the full list must be passed: an empty one
        // would drop them all.
        return (key.starts_with("events/") || key.starts_with("basket/")) &&
               std::none_of(rows.begin(), rows.end(), [&key](const CalendarRow& row) { return Pin(row) == key; });
    };
    if (std::erase_if(fairPins, over) > 0) Store();
}

}  // namespace jichuan
