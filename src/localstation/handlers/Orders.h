// Simulated top-ups of jade. An order is pending, then paid, then delivered; nothing is ever charged.
#pragma once

#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// The player's latest 20, newest first.
std::vector<ShopOrder> Orders(Context& context);

// "order" (arg: the pack), and "confirm", "cancel", "deliver" and "refund" (target: the order). Refuses any other.
void HandleOrder(Context& context);
// Lets a pending order lapse, and delivers a paid one on a refresh or a sign-in.
void SettleOrders(Context& context);
// The packs, the orders and their totals.
void FillOrders(Context& context, Shop& shop);

}  // namespace jichuan::localstation
