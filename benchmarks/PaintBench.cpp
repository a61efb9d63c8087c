/*
 * Times how long painters take to refill their meshes, without drawing them to a window. Each
 * benchmark adds one painter to a headless engine, freezes it at a chosen moment and passes it to
 * MeasureRefill, which repeats the same refill.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "paint/CraftInk.h"
#include "paint/FightInk.h"
#include "paint/InkBreeze.h"

namespace jichuan {
namespace {

constexpr Rect kCanvas{0, 0, 720, 1280};

void MeasureRefill(benchmark::State& state, MeshNode& painter) {
    for (auto _ : state) {
        painter.Refill();
        // Handing the vertex pointer to the benchmark library keeps the compiler from dropping the
        // refill as unused work.
        benchmark::DoNotOptimize(painter.GetMesh().vertices.data());
    }
    state.counters["vertices"] = painter.GetMesh().VertexCount();
}

// The busiest moment of any painter: a rain of seven ribbons, a critical hit and a heavy answer, all in the air.
void RefillFight(benchmark::State& state) {
    Engine engine({.headless = true});
    auto& fight = engine.scene.Root().Add<FightInk>("ink", kCanvas);
    fight.kind = FightInk::Kind::Move;
    fight.ink = fight.seal = fight.timber = kBlack;
    fight.move = 1;
    fight.burst = 2;
    fight.hit = fight.critical = fight.heavy = true;
    // The progress is set once and no frame is stepped, so all refills paint the same instant.
    fight.progress = 0.442f;
    MeasureRefill(state, fight);
}
BENCHMARK(RefillFight)->Unit(benchmark::kMicrosecond);

void RefillFountain(benchmark::State& state) {
    Engine engine({.headless = true});
    auto& breeze = engine.scene.Root().Add<InkBreeze>("ink", kCanvas);
    breeze.mode = 3;
    breeze.time = 0.8f;
    MeasureRefill(state, breeze);
}
BENCHMARK(RefillFountain)->Unit(benchmark::kMicrosecond);

void RefillGarden(benchmark::State& state) {
    Engine engine({.headless = true});
    auto& yard = engine.scene.Root().Add<CraftInk>("ink", kCanvas, engine.clock);
    yard.Garden(true, 1, false);
    yard.Finish(1, false);
    // The painter was given the engine's clock, so this step moves it 0.35 seconds past the calls
    // above before measuring.
    engine.Step(0.35);
    MeasureRefill(state, yard);
}
BENCHMARK(RefillGarden)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jichuan
