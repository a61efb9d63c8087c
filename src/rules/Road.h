#pragma once

#include <cstdint>
#include <string>

#include "rules/Core.h"
#include "rules/Records.h"

// The main road's story, and journeys: up to five fights or sweeps in one request.
namespace jichuan::Rules {

// Stages count from 1. The text is empty outside the road.
std::string RoadName(int index);
std::string RoadPage(int index);
std::string RoadEcho(int part, int choice);
std::string Place(const Hero& h);
// Whether the choice that ends a volume is due.
bool Pending(const Hero& h);
std::string Story(const Hero& h);

int JourneyIndex(const Hero& h, int mode);
int JourneyLimit(const Hero& h, int mode, int64_t now);
// Why one more leg's rewards would not fit; empty when they do.
std::string JourneyRoom(const Hero& h, int mode);
// Why the journey cannot go on now; empty when it can.
std::string JourneyBlock(const Hero& h, int mode, int64_t now);
JourneySlip RunJourney(Hero& h, int mode, int limit, int tactic, int64_t now, const ActionObserver& track = {});

struct TacticKind {
    enum : int { Steady, Swift, Nurturing };
};

struct AdvisedMove {
    int move = Move::Strike;
    std::string reason;
};
// The next move of a running fight under a tactic.
AdvisedMove JourneyMove(const Hero& h, int plan);
std::string JourneyAdvice(const Hero& h, bool heavy, int suggestion);

}  // namespace jichuan::Rules
