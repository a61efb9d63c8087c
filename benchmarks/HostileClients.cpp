#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "base/Disk.h"
#include "base/SecureRandom.h"
#include "base/Text.h"
#include "support/SignInCrowd.h"
#include "support/StationProcess.h"
#include "support/Stranger.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The real program, as a friend would start it, with its own memory to measure.
struct Served {
    explicit Served(const std::string& options = "")
        : process(fmt::format("serve --port 0 --data '{}' {}", data.Path(), options)) {
        const StationProcess::Addresses addresses = process.AwaitReady();
        url = addresses.firstWorld;
        port = ParseInteger(Split(url, ':').back()).value();
        securePort = ParseInteger(Split(addresses.secure, ':').back()).value();
    }

    double ResidentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process.Pid()));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                return ParseInteger<long>(Split(Trim(line.substr(6)), ' ')[0]).value() / 1000.0;
        }
        return 0;
    }

    int Descriptors() const {
        std::error_code unreadable;
        const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process.Pid()), unreadable);
        return static_cast<int>(std::distance(begin(files), end(files)));
    }

    bool Serves() {
        httplib::Client client(url);
        const auto result = client.Get("/bulletin");
        return result && result->status == 200;
    }

    TemporaryFolder data;
    StationProcess process;
    std::string url;
    int port = 0;
    int securePort = 0;
};

// 96 MiB of header lines on one connection, offered as fast as the station takes them.
void HeaderFlood(benchmark::State& state) {
    constexpr size_t kFlood = 96 << 20;
    Served station;
    const double before = station.ResidentMegabytes();
    double most = before;
    size_t sent = 0;
    for (auto _ : state) {
        Stranger stranger("127.0.0.2", station.port);
        std::string lines;
        for (int copy = 0; copy < 64; ++copy) lines += "X-Filler: " + std::string(1000, 'a') + "\r\n";
        if (!stranger.Send("GET /bulletin HTTP/1.1\r\nHost: station\r\n")) continue;
        while (sent < kFlood && stranger.Send(lines)) {
            sent += lines.size();
            most = std::max(most, station.ResidentMegabytes());
        }
    }
    most = std::max(most, station.ResidentMegabytes());
    state.counters["grown_mb"] = most - before;
    state.counters["taken_mib"] = static_cast<double>(sent) / (1 << 20);
    state.counters["serves_after"] = station.Serves();
}
BENCHMARK(HeaderFlood)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 1,200 sockets trickle a byte a second into a world's port, and come back when cut off; a player syncs beside them.
void SyncBesideTricklers(benchmark::State& state) {
    constexpr int kTricklers = 1200;
    AllowAllDescriptors();
    Served station;
    httplib::Client client(station.url);
    const Request registration{.op = "register", .name = "阿栗", .password = "password"};
    const auto registered = client.Post("/api", ToJson(registration), "application/json");
    if (!registered) return state.SkipWithError("cannot register");
    const Request sync{.op = "sync", .token = FromJson<Reply>(registered->body).token};

    std::atomic<bool> done = false;
    auto tricklers = std::async(std::launch::async, [&] {
        std::vector<std::unique_ptr<Stranger>> sockets(kTricklers);
        for (auto due = Steady::now(); !done; std::this_thread::sleep_until(due += 1s)) {
            // Some hundreds at a time, so that they are not all cut off in the same second.
            int knocks = 0;
            for (auto& socket : sockets) {
                if ((!socket || socket->HungUp()) && ++knocks <= kTricklers / 4) {
                    // From several addresses, so that each stays within its share of places.
                    const auto from = fmt::format("127.0.3.{}", (&socket - sockets.data()) % 6 + 1);
                    socket = std::make_unique<Stranger>(from, station.port);
                    socket->Send("GET /");
                } else if (socket) {
                    socket->Send("a");
                }
            }
        }
    });
    std::this_thread::sleep_for(6s);  // all in, and some cut off already

    std::vector<double> waits;
    std::vector<double> held;
    for (auto _ : state) {
        std::this_thread::sleep_for(500ms);
        held.push_back(station.Descriptors());
        // On a new connection, as a player who comes back to the game would.
        httplib::Client newcomer(station.url);
        newcomer.set_read_timeout(10s);
        const auto sent = Steady::now();
        const auto result = newcomer.Post("/api", ToJson(sync), "application/json");
        waits.push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
        if (!result || !FromJson<Reply>(result->body).ok) state.SkipWithError("a sync failed");
    }
    done = true;
    tricklers.get();
    std::ranges::sort(waits);
    state.counters["median_ms"] = waits[waits.size() / 2];
    state.counters["worst_ms"] = waits.back();
    std::ranges::sort(held);
    state.counters["station_fds"] = held[held.size() / 2];
}
BENCHMARK(SyncBesideTricklers)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

// 200 clients ask for a published file of 4 MiB and read none of it; a player downloads it whole beside them.
void UnreadFiles(benchmark::State& state) {
    constexpr int kClients = 200;
    constexpr size_t kSize = 4 << 20;
    AllowAllDescriptors();
    const TemporaryFolder site;
    Disk().MakeFolder(site.Path("updates-v2"));
    const std::string path = "/updates-v2/" + std::string(64, 'a') + ".png";
    Disk().Write(site.Path(path.substr(1)), std::string(kSize, 'x'));
    Served station("--updates '" + site.Path() + "'");
    const double before = station.ResidentMegabytes();
    double most = before;
    std::vector<double> downloads;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Stranger>> clients;
        for (int client = 0; client < kClients; ++client) {
            // A few addresses, since one may hold only so many connections.
            clients.push_back(std::make_unique<Stranger>(fmt::format("127.0.0.{}", 2 + client % 4), station.port));
            clients.back()->Send(fmt::format("GET {} HTTP/1.1\r\nHost: station\r\n\r\n", path));
        }
        for (const auto until = Steady::now() + 2s; Steady::now() < until; std::this_thread::sleep_for(100ms)) {
            most = std::max(most, station.ResidentMegabytes());
        }
        httplib::Client player(station.url);
        const auto asked = Steady::now();
        const auto result = player.Get(path);
        downloads.push_back(std::chrono::duration<double, std::milli>(Steady::now() - asked).count());
        if (!result || result->body.size() != kSize) state.SkipWithError("the player's download failed");
        most = std::max(most, station.ResidentMegabytes());
    }
    state.counters["grown_mb"] = most - before;
    state.counters["download_ms"] = *std::ranges::max_element(downloads);

    // Its last byte, asked again and again: only that byte should be read.
    httplib::Client player(station.url);
    player.set_keep_alive(true);
    std::vector<double> tails;
    for (int ask = 0; ask < 100; ++ask) {
        const auto asked = Steady::now();
        const auto result = player.Get(path, {{"Range", "bytes=-1"}});
        tails.push_back(std::chrono::duration<double, std::milli>(Steady::now() - asked).count());
        if (!result || result->body != "x") return state.SkipWithError("a span went wrong");
    }
    std::ranges::sort(tails);
    state.counters["last_byte_ms"] = tails[tails.size() / 2];
}
BENCHMARK(UnreadFiles)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Clients that pipeline syncs and never read their answers, so that every answer to them waits to be written; the
// station is stopped beside them. Aim: it ends within 3 s.
void StopBesideDeafClients(benchmark::State& state) {
    constexpr int kDeaf = 8;
    double longest = 0;
    for (auto _ : state) {
        Served station;
        httplib::Client client(station.url);
        const Request registration{.op = "register", .name = "阿栗", .password = "password"};
        const auto registered = client.Post("/api", ToJson(registration), "application/json");
        if (!registered) return state.SkipWithError("cannot register");
        const std::string sync = ToJson(Request{.op = "sync", .token = FromJson<Reply>(registered->body).token});
        std::string requests;
        for (int copy = 0; copy < 20; ++copy) {
            requests +=
                fmt::format("POST /api HTTP/1.1\r\nHost: station\r\nContent-Length: {}\r\n\r\n{}", sync.size(), sync);
        }
        std::vector<std::future<void>> deaf;
        for (int one = 0; one < kDeaf; ++one) {
            deaf.push_back(std::async(std::launch::async, [port = station.port, &requests] {
                Stranger stranger("127.0.0.2", port, 4096);
                while (stranger.Send(requests)) continue;
            }));
        }
        std::this_thread::sleep_for(3s);  // their answers pile up
        const auto stopped = Steady::now();
        if (station.process.Stop(SIGTERM) != 0) state.SkipWithError("the station failed to stop");
        longest = std::max(longest, std::chrono::duration<double>(Steady::now() - stopped).count());
        for (auto& one : deaf) one.get();
    }
    state.counters["stop_s"] = longest;
}
BENCHMARK(StopBesideDeafClients)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// 1,000 long polls on one room from a few addresses, whose clients then go at once. Aim: 1.5 s later, under 100 of
// their sockets remain.
void WatchersWhoGo(benchmark::State& state) {
    constexpr int kWatchers = 1000;
    constexpr int kAddresses = 5;
    AllowAllDescriptors();
    Served station;
    httplib::Client client(station.url);
    const auto post = [&](const Request& request) {
        const auto result = client.Post("/api", ToJson(request), "application/json");
        return result ? FromJson<Reply>(result->body) : Reply{};
    };
    const Reply watcher = post({.op = "register", .name = "守夜人", .password = "password"});
    const Reply party = post({.op = "party",
                              .token = watcher.token,
                              .rid = RandomId(),
                              .action = "create",
                              .text = "open",
                              .rev = watcher.rev});
    if (!party.party) return state.SkipWithError("cannot open a room");
    const std::string watch =
        ToJson(Request{.token = watcher.token, .target = party.party->room, .rev = party.party->serial});
    const int before = station.Descriptors();
    double left = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Stranger>> watchers;
        for (int one = 0; one < kWatchers; ++one) {
            watchers.push_back(
                std::make_unique<Stranger>(fmt::format("127.0.1.{}", one % kAddresses + 1), station.port));
            watchers.back()->Post("/party/watch", watch);
        }
        std::this_thread::sleep_for(1s);  // all waiting
        state.counters["waiting"] = station.Descriptors() - before;
        watchers.clear();
        std::this_thread::sleep_for(1500ms);
        left = std::max(0, station.Descriptors() - before);
    }
    state.counters["left_after_1500ms"] = left;
}
BENCHMARK(WatchersWhoGo)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// 4,000 kept connections from one address, each asking for the bulletin; then a newcomer from another address asks
// too. Aim: the one address keeps at most 300, and the newcomer is answered within 1 s.
void OneAddressTakesThePlaces(benchmark::State& state) {
    constexpr int kCrowd = 4000;
    AllowAllDescriptors();
    Served station;
    int kept = 0;
    double newcomerMs = 0;
    bool answered = false;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Stranger>> crowd;
        for (int one = 0; one < kCrowd; ++one) {
            crowd.push_back(std::make_unique<Stranger>("127.0.0.2", station.port));
            crowd.back()->Send("GET /bulletin HTTP/1.1\r\nHost: station\r\n\r\n");
        }
        const auto asked = Steady::now();
        Stranger newcomer("127.0.0.3", station.port);
        newcomer.Send("GET /bulletin HTTP/1.1\r\nHost: station\r\nConnection: close\r\n\r\n");
        answered = newcomer.Receive(5s).starts_with("HTTP/1.1 ");
        newcomerMs = std::chrono::duration<double, std::milli>(Steady::now() - asked).count();
        std::this_thread::sleep_for(500ms);
        kept = static_cast<int>(std::ranges::count_if(crowd, [](const auto& one) { return !one->HungUp(); }));
    }
    state.counters["kept"] = kept;
    state.counters["newcomer_answered"] = answered;
    state.counters["newcomer_ms"] = newcomerMs;
}
BENCHMARK(OneAddressTakesThePlaces)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Rounds of connections to the HTTPS port, 200 from each address, that never say a word or stop after the first byte
// of a handshake: what the station grows by while they wait, over each of them, and what it still holds 3 s after the
// last round has hung up.
void TlsCrowd(benchmark::State& state) {
    const auto crowd = static_cast<int>(state.range(0));
    const std::string_view first = state.range(1) ? "\x16" : "";
    AllowAllDescriptors();
    Served station;
    const double before = station.ResidentMegabytes();
    double grown = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        for (int one = 0; one < crowd; ++one) {
            const std::string from = fmt::format("127.0.2.{}", 1 + one / 200);
            strangers.push_back(std::make_unique<Stranger>(from, station.securePort));
            strangers.back()->Send(first);
        }
        // All taken in, and well before their handshakes are due.
        for (int look = 0; look < 10; ++look) {
            std::this_thread::sleep_for(100ms);
            grown = std::max(grown, station.ResidentMegabytes() - before);
        }
    }
    std::this_thread::sleep_for(3s);
    state.counters["grown_mb"] = grown;
    state.counters["kb_each"] = grown * 1000 / crowd;
    state.counters["kept_mb"] = station.ResidentMegabytes() - before;
    state.counters["serves_after"] = station.Serves();
}
BENCHMARK(TlsCrowd)
    ->ArgNames({"crowd", "speaks"})
    ->Args({2000, 0})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TlsCrowd)
    ->ArgNames({"crowd", "speaks"})
    ->Args({3900, 0})
    ->Iterations(6)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TlsCrowd)
    ->ArgNames({"crowd", "speaks"})
    ->Args({2000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

Reply SignIn(const std::string& from, int port, const Request& request) {
    Stranger stranger(from, port);
    stranger.Post("/api", ToJson(request));
    const std::string answer = stranger.Answer(10s);
    return answer.empty() ? Reply{} : FromJson<Reply>(answer);
}

// While a crowd signs in: the owner tries 12 times, a quarter of a second apart, and once more when the crowd has gone;
// and ten others each sign up and then sign in, each from an address of its own.
void SignInsBesideACrowd(benchmark::State& state, const std::function<std::unique_ptr<SignInCrowd>(int)>& gather) {
    Served station;
    const Request owner{.op = "login", .name = "阿栗", .password = "password"};
    if (!SignIn("127.0.0.1", station.port, {.op = "register", .name = "阿栗", .password = "password"}).ok)
        return state.SkipWithError("cannot register");
    for (auto _ : state) {
        const auto crowd = gather(station.port);
        std::this_thread::sleep_for(2s);  // in full swing
        auto others = std::async(std::launch::async, [&station] {
            int admitted = 0;
            for (int one = 0; one < 10; ++one) {
                const std::string from = fmt::format("127.3.0.{}", one + 1);
                Request mine{.op = "register", .name = fmt::format("邻{}", one), .password = "password"};
                admitted += SignIn(from, station.port, mine).ok;
                mine.op = "login";
                admitted += SignIn(from, station.port, mine).ok;
            }
            return admitted;
        });
        int in = 0;
        for (int attempt = 0; attempt < 12; ++attempt) {
            in += SignIn("127.0.0.1", station.port, owner).ok;
            std::this_thread::sleep_for(250ms);
        }
        state.counters["owner_of_12"] = in;
        state.counters["others_of_20"] = others.get();
        crowd->Dismiss();
        state.counters["owner_after"] = SignIn("127.0.0.1", station.port, owner).ok;
        int asked = 0;
        for (const auto& [code, count] : crowd->Codes()) asked += count;
        state.counters["crowd_rate"] = static_cast<double>(crowd->Codes()["RATE"]) / std::max(asked, 1);
    }
}
BENCHMARK_CAPTURE(SignInsBesideACrowd, MadeUpNames, [](int port) { return SignInCrowd::MadeUpNames(port); })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SignInsBesideACrowd, OneHog, [](int port) { return SignInCrowd::OneHog(port); })
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Which names have an account must not show in how long a miss takes. Each miss comes from an address of its own, so
// that no limit is met.
void MissTiming(benchmark::State& state) {
    Served station;
    const Request owner{.op = "login", .name = "阿栗", .password = "password"};
    if (!SignIn("127.0.0.1", station.port, {.op = "register", .name = "阿栗", .password = "password"}).ok)
        return state.SkipWithError("cannot register");
    if (state.range(0)) {
        // Right passwords from four addresses keep every lane waited for: what they waited must not linger afterwards
        // in the answer at a made-up name.
        std::vector<std::future<void>> crowd;
        for (int one = 0; one < 8; ++one) {
            crowd.push_back(std::async(std::launch::async, [&station, &owner, one] {
                for (int again = 0; again < 4; ++again)
                    SignIn(fmt::format("127.5.0.{}", 1 + one / 2), station.port, owner);
            }));
        }
        for (auto& one : crowd) one.get();
    }
    std::vector<double> known;
    std::vector<double> unknown;
    int address = 0;
    for (auto _ : state) {
        for (auto [name, times] : {std::pair{"阿栗", &known}, std::pair{"无此人", &unknown}}) {
            const auto sent = Steady::now();
            const Request miss{.op = "login", .name = name, .password = "wrong one"};
            if (SignIn(fmt::format("127.4.0.{}", ++address), station.port, miss).code != "INPUT")
                state.SkipWithError("a miss was not answered as one");
            times->push_back(std::chrono::duration<double, std::milli>(Steady::now() - sent).count());
        }
    }
    // The first miss at a made-up name is the one that a crowd just gone would lengthen.
    const double first = unknown.front();
    std::ranges::sort(known);
    std::ranges::sort(unknown);
    state.counters["first_ratio"] = first / known[known.size() / 2];
    state.counters["known_ms"] = known[known.size() / 2];
    state.counters["unknown_ms"] = unknown[unknown.size() / 2];
    state.counters["ratio"] = unknown[unknown.size() / 2] / known[known.size() / 2];
}
BENCHMARK(MissTiming)
    ->ArgName("after_a_crowd")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(15)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jichuan
