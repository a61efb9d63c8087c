/*
 * Words and pictures shared by the pages that show a trip, and the check that a trip can be shown.
 * The title and result functions use the mode as a table index without testing it, so a trip has
 * to satisfy IsSoundTrip before it reaches them.
 */
#include "features/journey/trips/Travel.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Table.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Beyond.h"
#include "rules/Road.h"
#include "rules/RoadTables.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// An index of at least 1 keeps index - 1 from going below 0. Only the road and the lamps have an
// upper limit, since their titles and stories are looked up by index; elsewhere it is merely
// printed. A leg without moves passes.
bool IsSoundLeg(int mode, const JourneyLeg& leg) {
    if (leg.index < 1 || !HasIndex(Rules::Enemies, leg.enemy)) return false;
    if (mode == JourneyMode::Road && leg.index > Rules::MaxStage) return false;
    if (mode == JourneyMode::Beyond && leg.index > Rules::kBeyondLamps) return false;
    return std::all_of(leg.moves.begin(), leg.moves.end(),
                       [](int move) { return move >= Move::Strike && move <= Move::Recover; });
}

}  // namespace

std::string TravelTitle(int mode, int index) {
    switch (mode) {
    case JourneyMode::Road: return fmt::format("第 {} 关 · {}", index, Rules::RoadName(index));
    case JourneyMode::Tower: return fmt::format("望灯塔 · 第 {} 层", index);
    // Legs count from 1 and lamps from 0, so leg 1 names lamp 0.
    case JourneyMode::Beyond: return BeyondName(index - 1);
    default: return fmt::format("{} · 第 {}{}", Rules::JourneyNames[mode], index, TravelUnits[mode]);
    }
}

std::string TripResult(const JourneySlip& trip) {
    if (trip.mode == JourneyMode::Sweep) return fmt::format("已扫荡 {} 次", trip.breaths);
    std::string result = fmt::format("{}  {} 胜 / {} 场", Rules::JourneyNames[trip.mode], trip.wins, trip.legs.size());
    if (trip.mode == JourneyMode::Beyond) result += fmt::format("   {} 星", trip.stars);
    return result;
}

std::string TripDate(const JourneySlip& trip) {
    return FairTime(trip.at, "M/d HH:mm");
}

bool IsSoundTrip(const JourneySlip& trip) {
    // The test for an empty trip is needed because all_of accepts an empty list.
    return HasIndex(TravelUnits, trip.mode) && HasIndex(tacticNames, trip.tactic) && !trip.legs.empty() &&
           std::all_of(trip.legs.begin(), trip.legs.end(),
                       [&trip](const JourneyLeg& leg) { return IsSoundLeg(trip.mode, leg); });
}

void TravelPainting(Kit& ui, std::string_view painting, float y, bool arrived) {
    ui.Raw(ui.ReadPainting(painting), 0, y, 720, 201, {0, arrived ? 0.003f : 0.503f, 1, 0.494f});
    ui.Box(0, y + 200, 720, 2, Rule, 0);
}

}  // namespace jichuan
