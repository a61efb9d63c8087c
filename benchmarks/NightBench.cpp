/*
 * Measures two delays on a station that runs in the same process behind real sockets: how long a
 * leader's move takes to show on the guest's page, and how long a write to /api takes beside held
 * watches. Both benchmarks build a fresh Inn, prepare players before the timed loop, collect one
 * wait per iteration and hand the list to Report. The first drives two clients frame by frame; the
 * second sets up through direct station calls but times its writes over HTTP.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <future>

#include "app/Trail.h"
#include "base/Disk.h"
#include "base/SecureRandom.h"
#include "drive/Player.h"
#include "engine/Engine.h"
#include "localstation/LocalStation.h"
#include "localstation/front/HttpFront.h"

namespace jichuan {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::microseconds kFrame{16667};

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Takes the waits by value because it sorts them. Ranks are plain indices: 300 waits give the
// median at index 150 and p95 at index 285. The list must hold at least one wait, since the
// indexing and back() have no check for an empty one.
void Report(benchmark::State& state, std::vector<double> waits) {
    std::ranges::sort(waits);
    state.counters["median_ms"] = waits[waits.size() / 2];
    state.counters["p95_ms"] = waits[waits.size() * 95 / 100];
    state.counters["worst_ms"] = waits.back();
}

// A station on real sockets whose commits wait for the disk.
struct Inn {
    // The order of these members matters: the station and the front take their data path from the
    // folder, and the front is built on the station. Destruction runs backwards, so the folder is
    // the last to go.
    TemporaryFolder folder;
    localstation::LocalStation station{
        {.data = folder.Path("station"), .scryptCost = 2, .registrationsPerMinute = 1000}};
    localstation::HttpFront front{station, {.data = folder.Path("station")}};

    Player Enter(const std::string& name) {
        // The client gets the front's own certificate file as its trusted one, so that HTTPS to
        // this local front can be accepted.
        Player player(
            {.data = folder.Path(name),
             .deployment = {.publicStation = front.SecureUrl(), .trustedCertificate = front.CertificateFile()}});
        player.Register(name, "password").Go("party");
        return player;
    }

    // Skips HTTP and calls the station directly, which keeps set-up short. value() throws if the
    // station gives no reply.
    Reply Ask(const Request& request) {
        return FromJson<Reply>(
            station.Handle(1, "/api", ToJson(request), localstation::LocalStation::kLoopback).value());
    }
};

// From one player's tap on a move to the redrawn page of the other: two real clients at 60 frames a second, over HTTPS.
void PartnerMoveShows(benchmark::State& state) {
    Inn inn;
    Player leader = inn.Enter("阿栗");
    Player guest = inn.Enter("青禾");
    // Each frame's due time is the last one plus 16.667 ms, not the present time plus it, so a
    // slow frame is followed by shorter sleeps and the average rate holds. The condition is tested
    // before each pass, and both clients step in turn on this one thread.
    const auto playUntil = [&](const std::function<bool()>& done) {
        for (auto due = Steady::now(); !done();) {
            std::this_thread::sleep_until(due += kFrame);
            guest.Engine().Step(1.0 / 60);
            leader.Engine().Step(1.0 / 60);
        }
    };
    // The deadline is fixed when the inner lambda is made, so each call plays its own 300 ms,
    // about 18 frames.
    const auto think = [&] { playUntil([until = Steady::now() + 300ms] { return Steady::now() > until; }); };
    leader.Tap("公开组队");
    guest.Tap("刷新").Tap("加入").Tap("就绪");
    think();
    leader.Tap("出发");

    std::vector<double> waits;
    for (auto _ : state) {
        think();
        // The card is located before the clock starts, so the search is not part of the wait.
        const Vec2 card = leader.Find("撑伞");
        const auto tapped = Steady::now();
        leader.Engine().input.Click(card);
        playUntil([&] { return guest.Sees("已锁招"); });
        waits.push_back(MillisecondsSince(tapped));
        // The guest answers after the wait is recorded, which keeps this tap out of the figure.
        guest.Tap("撑伞");
    }
    Report(state, waits);
}
// An iteration plays one move from each side, so the count is tied to the battle's limit on
// rounds.
BENCHMARK(PartnerMoveShows)->Iterations(LanternBattle::MaxRounds)->UseRealTime()->Unit(benchmark::kMillisecond);

// A write to /api every 10 ms while that many waiting leaders each hold a watch open.
void WriteBesideWatches(benchmark::State& state) {
    Inn inn;
    const auto enrol = [&](int number) {
        return inn.Ask({.op = "register", .name = "旅人" + std::to_string(number), .password = "password"});
    };
    std::vector<std::future<void>> watches;
    // Numbers start at 1 because the writer below enrols as 0. With an argument of 0 no watch is
    // opened, which gives the figure to compare with.
    for (int i = 1; i <= state.range(0); ++i) {
        const Reply player = enrol(i);
        const Reply party = inn.Ask({.op = "party",
                                     .token = player.token,
                                     .rid = RandomId(),
                                     .action = "create",
                                     .text = "open",
                                     .rev = player.rev});
        const Request watch{.token = player.token, .target = party.party->room, .rev = party.party->serial};
        // The thread outlives this pass of the loop, so it owns copies of the address and the body
        // instead of referring to locals.
        watches.push_back(std::async(std::launch::async, [url = inn.front.Url(1), body = ToJson(watch)] {
            httplib::Client client(url);
            client.set_read_timeout(13s);
            client.Post("/party/watch", body, "application/json");
        }));
    }

    const Reply writer = enrol(0);
    inn.station.EditHero(1, writer.hero->name, [](Hero& hero) { hero.coins = 100000; });
    Request write{.op = "act", .token = writer.token, .action = "buy", .rev = writer.rev, .compact = true};
    httplib::Client client(inn.front.Url(1));
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::vector<double> waits;
    for (auto _ : state) {
        std::this_thread::sleep_for(10ms);
        write.rid = RandomId();
        // The hero was edited after the reply that gave writer.rev, so the first write carries
        // that number plus one and the next plus two. Each write also has its own rid.
        ++write.rev;
        const auto sent = Steady::now();
        const auto result = client.Post("/api", ToJson(write), "application/json");
        waits.push_back(MillisecondsSince(sent));
        if (!result || !FromJson<Reply>(result->body).ok) state.SkipWithError("a write failed");
    }
    // A future that is not ready after a zero wait belongs to a request still held open, so this
    // has to be counted before the release below.
    state.counters["watches_open"] = std::ranges::count_if(
        watches, [](const auto& watch) { return watch.wait_for(0s) == std::future_status::timeout; });
    // Futures from std::async block in their destructor until the thread ends. Releasing the
    // watchers first keeps the function from waiting there for the held requests.
    inn.station.ReleaseWatchers(true);
    Report(state, waits);
}
BENCHMARK(WriteBesideWatches)->Arg(0)->Arg(100)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jichuan
