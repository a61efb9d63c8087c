#pragma once

#include <array>
#include <string>

#include "ui/Choose.h"
#include "ui/Context.h"

// What the trip book and the hearth have in common.
namespace jichuan {

struct JourneySlip;

// By JourneyMode.
inline constexpr std::array TravelUnits{"关", "层", "场", "盏", "次"};
inline constexpr std::array<int, 5> RouteIcon{Art::Road, Art::Tower, Art::Herb, Art::FestivalLamp, Art::Stall};

// Legs count from 1.
std::string TravelTitle(int mode, int index);
std::string TripResult(const JourneySlip& trip);
std::string TripDate(const JourneySlip& trip);
// Whether it has a leg, and every number that the report looks something up by is in range.
bool IsSoundTrip(const JourneySlip& trip);

// One band of a two-band painting: setting out above, arrived below.
void TravelPainting(Kit& ui, std::string_view painting, float y, bool arrived);

// The paper of a list's rows.
constexpr Color Stripe(int row) {
    return row % 2 == 0 ? Rice : Pale;
}

}  // namespace jichuan
