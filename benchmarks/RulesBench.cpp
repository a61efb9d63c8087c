/*
 * Times the game rules alone, without engine or station. Both benchmarks start from the hero made
 * by Contender at a fixed time, so that runs can be compared; one rehearses fights for a prepared
 * plan, the other plays a fixed list of actions.
 */
#include <benchmark/benchmark.h>

#include "rules/Rules.h"

namespace jichuan {
namespace {

constexpr int64_t kNow = 1767758400;

// Evenly matched with the next foe, so that fights are long.
Hero Contender() {
    Hero h = Rules::New("阿栗", Rules::PathKind::Heal, kNow);
    h.level = 20;
    h.stage = 17;
    h.tower = 24;
    h.decisions = {1, 2, 0, 0};
    h.gear = {3, 8, 8};
    std::fill_n(h.beyond.stars.begin(), 26, 2);
    // Large stocks of all items keep the actions from failing for want of material.
    for (const Rules::Item& item : Rules::Items) item.Write(h, 2000);
    return h;
}

// The hearth page runs this inside a frame. Target: 8 ms.
void Rehearse72Fights(benchmark::State& state) {
    const Hero h = Contender();
    const int goal = static_cast<int>(state.range(0));
    const PreparationPlan plan = Rules::PlanPreparation(h, goal, 0, 5, kNow);
    int rounds = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows the rounds of one rehearsal and not a sum
        // over the run.
        rounds = 0;
        for (int slotRounds : Rules::Rehearse(h, goal, 0, plan, kNow).rounds) rounds += slotRounds;
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(Rehearse72Fights)->ArgName("goal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One action of a typical mix. Target: 10 µs.
void OneAction(benchmark::State& state) {
    constexpr std::pair<const char*, int> kMix[] = {
        {"sync", 0},  {"login", 0}, {"breath", 0}, {"brew", 0},  {"forge", 0}, {"refine", 0}, {"open", 5},
        {"study", 0}, {"buy", 0},   {"sweep", 0},  {"fight", 0}, {"move", 0},  {"move", 2},   {"auto", 0},
    };
    const Hero start = Contender();
    Hero h;
    // A pass counts as 14 iterations, one per entry of the list, so the reported time is per
    // action.
    while (state.KeepRunningBatch(std::size(kMix))) {
        // The actions change the hero, so each pass begins from a fresh copy. The copying is timed
        // too, but shared among 14 actions. Time moves on 5 per action, from kNow + 5 to kNow +
        // 70.
        h = start;
        int64_t now = kNow;
        for (const auto& [action, arg] : kMix) benchmark::DoNotOptimize(Rules::Act(h, action, arg, now += 5));
    }
}
BENCHMARK(OneAction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jichuan
