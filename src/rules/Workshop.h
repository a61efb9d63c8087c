#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Records.h"
#include "rules/Tables.h"

// The two benches: an order is paid for at once, its units finish one by one, and some turn out fine.
namespace jichuan::Rules {

int WorkLevel(int xp);
int WorkChance(int xp);  // percent of fine units

// Why the recipe is locked, or empty.
std::string WorkGate(const Hero& h, const WorkshopRecipe& r);
// Why an order of `count` units cannot start, or empty.
std::string WorkBlock(const Hero& h, const WorkshopRecipe& r, int count);

// Units that are finished and not yet collected.
int WorkDue(const Workbench& bench, int64_t now);
bool WorkshopReady(const Hero& h, int64_t now);

void EndOrder(Workbench& bench);
// "workStart" (recipe * 100 + units), "workClaim" and "workCancel" (a bench); `made` receives the units collected.
std::string WorkshopAct(Hero& h, std::string_view action, int arg, int64_t now, int& made);

}  // namespace jichuan::Rules
