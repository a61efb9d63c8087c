/*
 * Times the building of pages and of whole clients in this process, and reads the memory they take
 * from Linux's /proc. Traveller supplies a registered mid-game player; Open brings it to a page
 * and Rebuild repeats the work of redrawing it. The rebuild benchmarks open the page once and then
 * time Rebuild alone, while FirstVisits uses a new client per iteration so that nothing is loaded
 * yet. The last ones time start-up and the frames of a running fight.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include "app/Trail.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "support/Playground.h"

namespace jichuan {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0;
    // The first number in statm is the total size and the second the resident size, both in pages;
    // reading twice into one variable keeps the second. With 4096-byte pages, 25000 of them give
    // 102.4.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE) / 1e6;
}

double MegabytesOfEmptyWindow() {
    Engine empty({.headless = true});
    empty.Screenshot();
    // The figure is read while the engine is still alive, after a screenshot has made it draw.
    return ResidentMegabytes();
}

// A hero half-way along the road.
class Traveller : public Playground {
public:
    // The player reference below is already bound here, since member initialisers run before the
    // constructor's body.
    Traveller() { Edit(player, MidGame); }

    // A running fight is given up first, then the way leads through home, so a page is entered
    // from the same place whatever was open before. The fight page needs a fight to be started
    // before going there.
    void Open(const std::string& page) {
        if (player.Hero().fighting) player.Trail().Act("retreat", 0);
        player.Settle().Go("home");
        if (page == "fight") player.Trail().Act("fight", FightMode::Road);
        player.Settle().Go(page);
    }

    // From throwing the old page away to the finished draw list.
    void Rebuild() {
        // Draw replaces the page, FreeDestroyed then removes the old nodes, and the scene is
        // written into a list that is kept between calls, so its storage can be reused.
        player.Trail().Draw();
        player.Engine().scene.FreeDestroyed();
        player.Engine().scene.Draw(list);
    }

    Player& player = Register("阿栗");
    DrawList list;
};

void RebuildPage(benchmark::State& state, const std::string& page) {
    Traveller traveller;
    traveller.Open(page);
    // One rebuild before the loop keeps the costs of the first drawing out of the timing.
    traveller.Rebuild();
    for (auto _ : state) traveller.Rebuild();
}

// The page names come from a call, not from constants a macro could take, so the benchmarks are
// registered while statics are initialised, before main. The variable exists to make the lambda
// run.
[[maybe_unused]] const bool kPagesRegistered = [] {
    for (const std::string& page : Trail::PageKeys()) {
        benchmark::RegisterBenchmark(("RebuildPage/" + page).c_str(), RebuildPage, page)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(300);
    }
    return true;
}();

// The heavier state that one tap on a page leads to.
void RebuildPanel(benchmark::State& state, const char* page, const char* button) {
    Traveller traveller;
    traveller.Open(page);
    traveller.player.Tap(button);
    traveller.Rebuild();
    for (auto _ : state) traveller.Rebuild();
}
BENCHMARK_CAPTURE(RebuildPanel, puzzle, "lights", "点亮下一路")->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(RebuildPanel, soup_run, "kettle", "出发送汤")->Unit(benchmark::kMicrosecond)->Iterations(300);

// Includes the entry request, reading the page's pictures and setting its glyphs; leaves out the cost of one frame.
double FirstVisit(Traveller& traveller, const std::string& page) {
    Player& player = traveller.player;
    traveller.Open("home");
    player.Wait(1);
    auto start = Stopwatch::now();
    if (page == "fight") player.Trail().Act("fight", FightMode::Road);
    player.Trail().Go(page);
    // Waits for the reply only if the visit sent a request; that wait counts towards the visit.
    if (player.Session().busy) player.Settle();
    player.Engine().Screenshot();
    const double first = MillisecondsSince(start);
    // The second screenshot repeats the frame with everything already loaded, so its time stands
    // for the frame alone. A first visit of 180 ms and a repeat of 40 ms give 140 ms.
    start = Stopwatch::now();
    player.Engine().Screenshot();
    return first - MillisecondsSince(start);
}

// A frame drawn in software varies by tens of milliseconds, so each page's figure is the median of five fresh clients.
void FirstVisits(benchmark::State& state) {
    // Read before the first client exists, so that the later difference shows what a client adds.
    const double emptyWindow = MegabytesOfEmptyWindow();
    std::map<std::string, std::vector<double>> visits;
    for (auto _ : state) {
        Traveller traveller;
        // Draws a first frame before the visits, so that its one-off costs do not fall on the
        // first page in the list.
        traveller.player.Engine().Screenshot();
        for (const std::string& page : Trail::PageKeys()) visits[page].push_back(FirstVisit(traveller, page));
        // try_emplace keeps the value from the first iteration. Later readings could include
        // memory left behind by earlier clients.
        state.counters.try_emplace("MB_over_empty", ResidentMegabytes() - emptyWindow);
    }
    std::pair<double, std::string> slowest;
    for (auto& [page, times] : visits) {
        std::sort(times.begin(), times.end());
        // With five times the median is index 2. Pairs compare by time first, and the name decides
        // only between equal times.
        slowest = std::max(slowest, {times[times.size() / 2], page});
    }
    state.SetLabel("slowest: " + slowest.second);
    state.counters["slowest_ms"] = slowest.first;
}
BENCHMARK(FirstVisits)->Unit(benchmark::kMillisecond)->Iterations(5);

void GrowthOver10000Rebuilds(benchmark::State& state) {
    Traveller traveller;
    // A hundred rebuilds let buffers and caches reach their working size, so that the growth
    // measured afterwards is not merely warming up.
    for (int i = 0; i < 100; ++i) traveller.Rebuild();
    const double before = ResidentMegabytes();
    for (auto _ : state) traveller.Rebuild();
    state.counters["grown_MB"] = ResidentMegabytes() - before;
}
BENCHMARK(GrowthOver10000Rebuilds)->Unit(benchmark::kMicrosecond)->Iterations(10000);

void StartToEmptyWindow(benchmark::State& state) {
    // The engine is a temporary, so its destruction is timed together with its start.
    for (auto _ : state) Engine({.headless = true}).Screenshot();
}
BENCHMARK(StartToEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void StartToTitle(benchmark::State& state) {
    for (auto _ : state) Player({}).Engine().Screenshot();
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One frame of a fight that plays itself, up to the finished draw list.
void FightFrame(benchmark::State& state) {
    Traveller traveller;
    for (auto _ : state) {
        // Holds on the first pass and again whenever automatic play has stopped; opening the next
        // fight is kept off the clock. "auto" is a toggle in ReplyDispatch::Act and "fight" clears
        // the flag there, so the order here leaves it switched on.
        if (!traveller.player.Session().autoPlay) {
            state.PauseTiming();
            traveller.Open("fight");
            traveller.player.Trail().Act("auto", 0);
            state.ResumeTiming();
        }
        traveller.player.Engine().Step(1.0 / 60);
        traveller.player.Engine().scene.Draw(traveller.list);
    }
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace jichuan
