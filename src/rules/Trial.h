#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Hero.h"
#include "rules/Records.h"
#include "rules/Tables.h"

// The weekly four-season trial: three tiers, a score for every win, weekly gifts and a seal a week.
namespace jichuan::Rules {

// The day index of the week's Monday; every weekly feature is keyed by it.
int TrialWeek(int64_t now);
int TrialSeason(int week);

// False when the clock was turned back behind a day or a week that the hero has already lived.
bool TrialClockOk(const Hero& h, int64_t now);

int TrialBest(const Hero& h, int week, int tier);
int TrialPoints(const Hero& h, int week);
int TrialBonus(int tier);

TrialCard TrialInfo(const Hero& h, int tier, int64_t now);
Choice TrialGift(const Hero& h, int week, int slot, int64_t now);
Choice TrialSeal(const Hero& h, int64_t now);

// "trialStart" (tier + 10 * week), "trialGift" (slot + 10 * week) and "trialSeal" (the arg of `TrialSeal`).
std::string TrialAct(Hero& h, std::string_view action, int arg, int64_t now);

// Scores the trial fight that has just ended.
std::string TrialEnd(Hero& h, bool won);

}  // namespace jichuan::Rules
