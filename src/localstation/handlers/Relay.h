#pragma once

#include "localstation/Context.h"

namespace jichuan::localstation {

// The relay as the player sees it now. On a world without a twin it is not `enabled`, and empty. Otherwise `canRun`
// says whether a leg is open, and last week's `gifts` that are `ready` (`pending` of them) can be claimed until `ends`,
// when this week ends too.
RelayView ReadRelay(Context& context);

// Pays a ready gift, or refuses.
void ClaimRelayGift(Context& context, int week, int id);

}  // namespace jichuan::localstation
