#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Errors.h"
#include "rules/Hero.h"
#include "rules/Tables.h"

// The spine of the rules: actions, time, repair and goods. Nothing here reads a clock; `now` is Unix seconds.
// A function that takes a `const Hero&` expects one that Normalize has seen.
namespace jichuan::Rules {

// Told of each action that a journey or a preparation applies. May be empty.
using ActionObserver = std::function<void(std::string_view action, int arg)>;

// Applies one action and returns its result line, or throws Refusal. A refused hero may already have been ticked.
std::string Act(Hero& h, std::string_view action, int arg, int64_t now);
// The page whose option list holds the action.
std::string_view Page(std::string_view action);

[[noreturn]] void Refuse(std::string_view hint);
void Ensure(bool condition, std::string_view hint);

Hero New(std::string_view name, int path, int64_t now);

// Completes a received hero and brings every value into its range, so that nothing indexes past a table.
void Normalize(Hero& h);
void NormalizeRoaming(Hero& h);
void NormalizeWorkshop(Hero& h);
void NormalizeTrial(Hero& h);
void NormalizePlans(Hero& h);
// Lengthens, never shortens.
void Slots(std::vector<int>& values, size_t size);

int Day(int64_t now);
// The daily reset and what the time since the last tick has earned. The line is empty when there is little to tell.
std::string Tick(Hero& h, int64_t now);
void PreviewMeters(Hero& display, int64_t now);
// Returns the points actually added.
int RewardXp(Hero& h, int amount);

// Null for an id that is not in Items.
const Item* Lookup(std::string_view id);
int Amount(const Hero& h, std::string_view item);
const std::string& ItemName(std::string_view item);
bool CanGrant(const Hero& h, std::string_view item, int amount);
void Grant(Hero& h, std::string_view item, int amount);
// The sum, cut at InventoryCap.
int Add(int value, int amount);
// Keepsakes for every companion.
void Gift(Hero& h, int amount);

// Steps one of the generators kept in the hero and returns its new state.
int Step(int& state, int increment);
// A draw of the battle generator, in 0..max-1.
int Roll(Hero& h, int max);

}  // namespace jichuan::Rules
