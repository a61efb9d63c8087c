/*
 * Puts a steady load on a station over HTTP and reports how long writes wait. Brew registers each
 * player and prepares a request; then one thread per player runs WriteEverySecond, with the starts
 * spread over the first second. The waits of all threads are gathered and ranked at the end, and a
 * missing wait is the sign that some write failed.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <future>

#include "base/Disk.h"
#include "base/SecureRandom.h"
#include "localstation/LocalStation.h"
#include "localstation/front/HttpFront.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan::localstation {
namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 200;
constexpr int kSeconds = 10;

// Registers a rich player and returns a write that can be repeated.
Request Brew(LocalStation& station, int player) {
    const Request registration{.op = "register", .name = "旅人" + std::to_string(player), .password = "password"};
    const auto reply =
        FromJson<Reply>(station.Handle(1, "/api", ToJson(registration), LocalStation::kLoopback).value());
    station.EditHero(1, registration.name, [](Hero& hero) { hero.coins = hero.herbs = 100000; });
    // The hero was edited after the reply was made, so the first write needs the revision after
    // the one in that reply.
    return {.op = "act", .token = reply.token, .action = "brew", .arg = 2, .rev = reply.rev + 1, .compact = true};
}

// Each wait counts from when the write was due, so a slow reply cannot hide the delay of the next. None on a failure.
std::vector<double> WriteEverySecond(std::string url, Request request, Steady::time_point due) {
    httplib::Client client(url);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> waits;
    for (int second = 0; second < kSeconds; ++second, ++request.rev, due += std::chrono::seconds(1)) {
        // Returns at once when the previous reply came too late. A write due at 3.0 s but sent at
        // 3.4 s and answered at 3.5 s therefore counts as 500 ms, not 100.
        std::this_thread::sleep_until(due);
        request.rid = RandomId();
        const auto result = client.Post("/api", ToJson(request), "application/json");
        // Giving up the whole list makes the total fall short, which is how the caller learns of
        // the failure.
        if (!result || !FromJson<Reply>(result->body).ok) return {};
        waits.push_back(Milliseconds(Steady::now() - due).count());
    }
    return waits;
}

// 200 signed-in players each write once a second; every commit waits for the disk.
void StationUnderLoad(benchmark::State& state) {
    const TemporaryFolder data;
    LocalStation station({.data = data.Path(), .scryptCost = 2, .registrationsPerMinute = 1000});
    const HttpFront front(station, {.data = data.Path()});
    std::vector<Request> requests;
    for (int player = 0; player < kPlayers; ++player) requests.push_back(Brew(station, player));

    std::vector<double> waits;
    for (auto _ : state) {
        // A lead of 200 ms lets the threads start before the first write is due.
        auto due = Steady::now() + std::chrono::milliseconds(200);
        std::vector<std::future<std::vector<double>>> players;
        for (const Request& request : requests) {
            players.push_back(std::async(std::launch::async, WriteEverySecond, front.Url(1), request, due));
            // 1000000 / 200 is 5000 microseconds, so the last player starts 995 ms after the first
            // and the writes do not arrive in one burst.
            due += std::chrono::microseconds(1000000 / kPlayers);
        }
        // get() blocks until that player's thread has finished, so nothing is still writing when
        // the waits are counted.
        for (auto& player : players) std::ranges::copy(player.get(), std::back_inserter(waits));
    }
    // 200 players with 10 writes give 2000 waits, and p99 is then index 1980. The check also keeps
    // an empty list from being indexed.
    if (waits.size() != kPlayers * kSeconds) return state.SkipWithError("a write failed");
    std::ranges::sort(waits);
    state.counters["median_ms"] = waits[waits.size() / 2];
    state.counters["p99_ms"] = waits[waits.size() * 99 / 100];
}
// One iteration fits the total expected above, and the prepared requests keep their starting
// revision, which a second round would send again.
BENCHMARK(StationUnderLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace jichuan::localstation
