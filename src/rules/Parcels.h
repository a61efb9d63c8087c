#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/Hero.h"
#include "rules/Records.h"
#include "rules/Tables.h"

// The gift tray: rewards of several sources in one list, claimed by any set of groups at once.
//
// Beside item ids a line may name "bonds" (a keepsake of each companion) and "jade" (kept outside the hero).
namespace jichuan::Rules {

// Keys with their amounts, in the order in which the keys first appear.
using ParcelSums = std::vector<std::pair<std::string, int>>;

std::string ParcelName(std::string_view key);
std::string ParcelText(const ParcelLine& row);
int ParcelMask(const std::vector<ParcelLine>& lines);
// Throws `std::overflow_error` when a sum leaves the 32-bit range; such a tray is unusable.
ParcelSums ParcelTotal(const std::vector<ParcelLine>& lines, int mask);
// Why the selection cannot be claimed, or empty. `jade` is the player's balance. Throws as `ParcelTotal` does.
std::string ParcelBlock(const Hero& h, const std::vector<ParcelLine>& lines, int mask, int jade);

// The login day, 1..7, that the next login claim counts as.
int Streak(const Hero& h);
// What a "login", "main" or "claim" action pays.
ParcelLine DailyGift(const Hero& h, std::string_view action, int arg, std::string_view title);
// The daily and trial lines that can be claimed now.
std::vector<ParcelLine> LocalParcels(const Hero& h, int64_t now);

}  // namespace jichuan::Rules
