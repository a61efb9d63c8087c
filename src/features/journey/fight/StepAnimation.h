#pragma once

#include "engine/Routine.h"
#include "ui/Context.h"

namespace jichuan {

// One round of a fight, as the station resolved it. A negative `loss` or `hit` is healing.
struct Exchange {
    int move = Move::Strike;
    int loss = 0;  // the hero's
    int hit = 0;   // the foe's
    bool heavy = false;
    bool critical = false;
};

// Plays the exchange over the freshly drawn fight page, in a little less than `step` seconds. Nothing waits for it, and
// any rebuild cuts it short.
Routine Motion(Context context, Exchange exchange, float step);

// How far a figure struck at `impact` has been knocked back at `t`, both as shares of the step. Peaks near 1.16.
float Recoil(float t, float impact);

}  // namespace jichuan
