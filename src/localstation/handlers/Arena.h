#pragma once

#include "localstation/Context.h"

namespace jichuan::localstation {

// The player's place in the arena, without the lists: the season (`season` is its first day, `ends`), today's fights
// (`used`, `limit`), the standing, and the next award to claim (`available`, `reward`).
ArenaView ArenaSummary(Context& context);
// The past seasons whose award is still to be claimed.
int ArenaAwards(Context& context);

}  // namespace jichuan::localstation
