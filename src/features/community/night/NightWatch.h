#pragma once

#include <memory>

#include "engine/Routine.h"
#include "ui/Context.h"

namespace jichuan {

class Bulletin;
class StationLink;

// Keeps the party on the screen in step with the station by a long poll, and its countdown running.
class NightWatch : Context {
public:
    // What the watch asks of the page.
    struct Hooks {
        Action refetch;      // the account has changed elsewhere
        Action closePanels;  // the party has moved on to another room or state
    };

    NightWatch(const Context& context, Bulletin& bulletin, Hooks hooks)
        : Context(context), bulletin(bulletin), hooks(std::move(hooks)) {}

    void NightUpdate();
    void StopNightWatch();
    // Notes a failure and puts the next watch off, a little longer each time.
    void NightBackoff();
    void ClearFaults() { nightFaults = 0; }
    void Reset();

    // Keeps the countdown in this label for as long as it lasts.
    void ShowClockIn(Label& label);

private:
    Routine WatchNight(int room, int64_t serial, int epoch);
    void Receive(const StationLink& link, int room, int64_t serial);
    void Adopt(PartyView view);
    void NightClock();

    Bulletin& bulletin;
    Hooks hooks;

    std::shared_ptr<StationLink> nightLink;  // shared with the routine, which outlasts an abort
    int nightEpoch = 0;                      // raised by every stop, so that a late answer is known as one
    int nightFaults = 0;                     // failures in a row
    double nightPoll = 0;                    // when the next watch may start
    double nightTick = 0;                    // when the countdown is next rewritten
    Handle<Label> nightTime;
};

// Whether the view is of a party that is waiting or fighting, and so has a deadline.
bool UnderWay(const PartyView& view);

}  // namespace jichuan
