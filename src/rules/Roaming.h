#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Hero.h"
#include "rules/Tables.h"

// Roaming: twelve sites to explore, and one camp that produces in ticks while the player is away.
namespace jichuan::Rules {

// Positions in the list that `RoamOptions` returns.
enum RoamOption { kRoamVisit, kRoamLeft, kRoamRight, kRoamCollect, kRoamUpgrade, kRoamCancel };

struct RoamLoot {
    int tokens = 0;  // stamps
    int amount = 0;  // of `item`
    int boxes = 0;   // chests
    int ticks = 0;
    std::string item;

    std::string Short() const;
    // Why the loot does not fit, or empty.
    std::string FullReason(const Hero& h) const;
    void GrantAll(Hero& h) const;
};

void CheckSite(int i);
int RoamCount(const Hero& h);
// Why the site may not be explored yet, or empty.
std::string Lock(const Hero& h, int i);

// What a site makes in one tick; one item takes twenty units for each step of the site's interval.
int Units(const RoamState& r, int i);
int Stamps(const RoamState& r, int i);
// Camp seconds that count now, and ticks already collected today.
int Elapsed(const RoamState& r, int64_t now);
int Daily(const RoamState& r, int64_t now);
// True when exploring the site now would complete its season's album.
bool SetFinished(const RoamState& r, int i);

RoamLoot RoamReward(int i, int amount, int tokens, int boxes, int ticks);
RoamLoot Discovery(const RoamState& r, int i, int side);
RoamLoot Harvest(const RoamState& r, int64_t now);

std::string RoamStatus(const Hero& h, int i);
std::string RoamGoal(const Hero& h);
std::string RoamYield(const Hero& h, int i);
std::string RoamPending(const Hero& h, int64_t now);
std::vector<Choice> RoamOptions(const Hero& h, int index, int64_t now);

// Moves the camp; the site it leaves keeps its seconds.
void CampAt(RoamState& r, int next, int64_t now);
// "roamVisit" and "roamUpgrade" (a site), "roamChoose" (1 or 2), "roamCollect" and "roamCancel" (0).
std::string RoamAct(Hero& h, std::string_view action, int arg, int64_t now);

}  // namespace jichuan::Rules
