/*
 * Counts how many frames a player waits between asking for a purchase and having the page back. A
 * single client talks to a station in the same process through the secure front, and steps at 60
 * frames a second for as long as its session is busy.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Trail.h"
#include "base/Disk.h"
#include "drive/Player.h"
#include "engine/Engine.h"
#include "localstation/LocalStation.h"
#include "localstation/front/HttpFront.h"

namespace jichuan {
namespace {

constexpr std::chrono::microseconds kFrame{16667};

// Frames at 60 a second from asking for a write to the redrawn page: ticket, HTTPS on loopback and both commits.
void TapToRedrawnPage(benchmark::State& state) {
    const TemporaryFolder folder;
    localstation::LocalStation station({.data = folder.Path("station"), .scryptCost = 2});
    const localstation::HttpFront front(station, {.data = folder.Path("station")});
    Player player({.data = folder.Path("device"),
                   .deployment = {.publicStation = front.SecureUrl(), .trustedCertificate = front.CertificateFile()}});
    player.Register("阿栗", "password");
    station.EditHero(1, "阿栗", [](Hero& hero) { hero.coins = 100000; });
    // The coins were added on the station without the client's knowledge. Logging in again
    // refreshes its copy of the hero before the herbs are noted.
    player.Login("阿栗", "password");

    std::vector<int> frames;
    const int herbs = player.Hero().herbs;
    for (auto _ : state) {
        auto due = std::chrono::steady_clock::now();
        player.Trail().Act("buy", 0);
        // Each tap starts a new count at 0, raised once per step until the session is free again.
        for (frames.push_back(0); player.Session().busy; ++frames.back()) {
            std::this_thread::sleep_until(due += kFrame);
            player.Engine().Step(1.0 / 60);
        }
    }
    // One purchase adds 6 herbs, so 120 iterations must end with 720 more; anything else means the
    // frames were counted for writes that did not take effect.
    if (player.Hero().herbs != herbs + 6 * state.iterations()) state.SkipWithError("a write was not applied");

    std::sort(frames.begin(), frames.end());
    state.counters["median_frames"] = frames[frames.size() / 2];
    state.counters["worst_frames"] = frames.back();
}
BENCHMARK(TapToRedrawnPage)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jichuan
