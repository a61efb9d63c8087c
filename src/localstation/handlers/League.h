#pragma once

#include "localstation/Context.h"

namespace jichuan::localstation {

// The player's place in the league, without the lists: the week (`week`, `ends`), whether they may fight (`clan`,
// `eligible`, `used`, `limit`), the standing, and the prizes to claim (`pending`, and `prize` for the next).
LeagueView LeagueSummary(Context& context);

}  // namespace jichuan::localstation
