#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "base/Disk.h"
#include "base/Text.h"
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
};

void AllowAllDescriptors() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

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
                    socket = std::make_unique<Stranger>("127.0.0.3", station.port);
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

}  // namespace
}  // namespace jichuan
