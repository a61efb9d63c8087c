#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Records.h"

// Loadouts, each stored as one number in 1..PlanMax.
namespace jichuan::Rules {

// 0 when a part of the plan is out of range.
int PlanCode(const OutfitPlan& plan);
std::optional<OutfitPlan> ReadPlan(int code);
// Why the plan cannot be used now; empty when it can.
std::string PlanBlock(const Hero& h, const OutfitPlan& plan);
// "planSave", "planUse" and "planClear", with arg = 3 * code + slot.
std::string PlanAct(Hero& h, std::string_view action, int arg, int64_t now);

}  // namespace jichuan::Rules
