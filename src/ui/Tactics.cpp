/*
 * Keeps tactics in the device's settings under keys made from station address, world and account
 * id, so accounts do not share them.
 */
#include "ui/Tactics.h"

#include <fmt/core.h>

#include "base/Hash.h"
#include "base/Text.h"
#include "engine/Settings.h"
#include "ui/Session.h"

namespace jichuan {

std::string TacticKey(const Session& session, int mode) {
    // Needs `net`, and `h` too when `mode` is negative. Trimming the slash gives both spellings of
    // an address one key.
    const std::string account = fmt::format("{}|{}|{}", TrimEnd(session.url, '/'), session.net->world, session.net->id);
    return fmt::format("lantern.tactic.v1.{}.{}", KeyHash(account), mode >= 0 ? mode : session.h->mode);
}

int SavedTactic(const Settings& settings, std::string_view key) {
    // A stored number outside the known tactics reads as 0.
    const int tactic = settings.GetInt(key);
    return tactic >= 0 && tactic < kTactics ? tactic : 0;
}

bool StoreTactics(Settings& settings, const std::vector<TacticChoice>& choices) {
    std::vector<TacticChoice> before;
    for (const auto& [key, tactic] : choices) {
        before.push_back({key, SavedTactic(settings, key)});
        settings.SetInt(key, tactic);
    }
    if (settings.TryFlush()) return true;
    for (const auto& [key, tactic] : before) settings.SetInt(key, tactic);
    return false;
}

}  // namespace jichuan
