/*
 * Keeps the craft yard's state and decides when its picture is rebuilt. Callers set the state or
 * begin a beat, Step ages it by the clock, and Fill hands it to the painters. Beats and the bench
 * clock share one start time, so starting either restarts the count for both.
 */
#include "paint/CraftInk.h"

#include "base/Table.h"
#include "engine/Clock.h"
#include "paint/CraftPen.h"

namespace jichuan {
namespace {

using Beat = CraftInk::Beat;

constexpr float kBeatSeconds = 1.1f;
constexpr Beat kFinishOfSlot[] = {Beat::Picking, Beat::Pill, Beat::Dew, Beat::Nuts};

}  // namespace

CraftInk::CraftInk(const Placement& placement, const Clock& clock) : MeshNode(placement), clock(clock) {
    update = [this](float) { Step(); };
}

void CraftInk::Garden(bool occupied, float amount, bool reduced) {
    if (occupied == state.planted && amount == state.growth && reduced == state.still) return;
    // Must run before the assignments below, as it compares with the old state: growth from 0.98
    // to 1 blooms, but a crop first seen ripe does not.
    if (occupied && !reduced && state.planted && amount >= 1 && state.growth < 1) Begin(Beat::Bloom);
    state.planted = occupied;
    state.growth = amount;
    state.still = reduced;
    Refill();
}

void CraftInk::WaitForReply(int slot) {
    if (!HasIndex(kFinishOfSlot, slot)) return;
    state.recipe = slot;
    Begin(Beat::Waiting);
}

void CraftInk::Finish(int slot, bool sow) {
    if (HasIndex(kFinishOfSlot, slot)) Begin(slot == kGardenSlot && sow ? Beat::Sowing : kFinishOfSlot[slot]);
}

void CraftInk::Bench(int job, bool working, bool hasFinished, bool reduced) {
    state.bench = job;
    state.running = working;
    state.ready = hasFinished;
    state.still = reduced;
    start = clock.Time();
    Refill();
}

void CraftInk::Collect() {
    Begin(Beat::Collect);
}

void CraftInk::Begin(Beat beat) {
    state.beat = beat;
    state.age = 0;
    start = nextFrame = clock.Time();
    Refill();
}

void CraftInk::Step() {
    if (state.still || (state.beat == Beat::Rest && !state.running) || clock.Time() < nextFrame) return;
    state.age = static_cast<float>(clock.Time() - start);
    // Waiting has no end of its own and lasts until another beat begins. For the others, the
    // refill below draws the rest picture before Step goes idle.
    if (state.age >= kBeatSeconds && state.beat != Beat::Waiting) state.beat = Beat::Rest;
    nextFrame = clock.Time() + (state.beat == Beat::Rest ? 1.0 / 15 : 1.0 / 30);
    Refill();
}

void CraftInk::Fill(Mesh& mesh) {
    const ink::CraftPen pen(mesh, state);
    // The garden view also takes the else branch below, so the stove is painted after the bed.
    if (state.bench < 0) PaintHerbBed(pen);
    if (state.bench == kGrindstoneBench) {
        PaintGrindstone(pen);
    } else {
        PaintStove(pen);
    }
    if (state.bench >= 0) PaintBenchGlow(pen);
}

}  // namespace jichuan
