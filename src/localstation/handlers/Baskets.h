// The peddler's weekly offers: one basket out of three, for jade.
#pragma once

#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// This week's, with why the player cannot take each.
std::vector<BasketOffer> BasketOffers(Context& context);
// arg: the offer; target: the basket, from 1; path: the price that was shown.
void HandleBasket(Context& context);

}  // namespace jichuan::localstation
