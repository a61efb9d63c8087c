#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Core.h"
#include "rules/Records.h"

// The hearth: plans up to five improvements on a copy of the hero, and rehearses the next fight before and after them.
// A purse (0..2) chooses how much is kept in reserve.
namespace jichuan::Rules {

struct PrepGoal {
    enum : int { Road, Tower, Beyond };
};

int ReserveCoins(int purse);
int ReserveOre(int purse);

// Only what planning and fighting depend on; everything else is as in a blank hero.
Hero PrepCopy(const Hero& h);
std::optional<PreparationStep> NextPrep(const Hero& h, int goal, int purse, int64_t now);
std::string PrepMark(std::string_view action);
PreparationPlan PlanPreparation(const Hero& h, int goal, int purse, int limit, int64_t now);
// Plans again, and refuses unless that gives the plan the player saw.
std::string ApplyPreparation(Hero& h, int goal, int purse, int count, std::string_view code, int64_t now,
                             const ActionObserver& after = {});

int PracticeSeed(int sample);
Rehearsal Rehearse(const Hero& h, int goal, int purse, const PreparationPlan& plan, int64_t now);

}  // namespace jichuan::Rules
