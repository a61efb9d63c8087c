// The real program beside strangers who flood it and starve it from addresses of their own, while a player plays.
#include <fstream>
#include <future>
#include <thread>

#include "base/SecureRandom.h"
#include "journeys/HostileStation.h"
#include "localstation/storage/Database.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;
using localstation::Database;

Reply Ask(const std::string& from, int port, const Request& request) {
    Stranger stranger(from, port);
    EXPECT_TRUE(stranger.Connected()) << from;
    stranger.Post("/api", ToJson(request));
    const std::string answer = stranger.Answer();
    return answer.empty() ? Reply{} : FromJson<Reply>(answer);
}

int ThreadsOf(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return ParseInteger(Trim(line.substr(8))).value_or(0);
    }
    return 0;
}

class HostileClients : public HostileStation {
protected:
    HostileClients() { Serve(); }

    // One header line after another, as long as the station reads them.
    std::future<std::string> FloodHeaders() {
        return std::async(std::launch::async, [this] {
            Stranger stranger("127.0.0.2", plainPort);
            EXPECT_TRUE(stranger.Connected());
            const std::string lines = [] {
                std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n", lines;
                for (int copy = 0; copy < 64; ++copy) lines += line;
                return lines;
            }();
            size_t sent = 0;
            if (stranger.Send("GET /bulletin HTTP/1.1\r\nHost: station\r\n")) {
                while (sent < kFlood && stranger.Send(lines)) sent += lines.size();
            }
            EXPECT_LT(sent, kFlood) << "the station should stop reading";
            return stranger.Receive(5s);
        });
    }

    // Sockets that each send a byte twice a second, as a request that never ends. Returns how many were cut off.
    std::future<int> Trickle(int count) {
        return std::async(std::launch::async, [this, count] {
            std::vector<std::unique_ptr<Stranger>> tricklers;
            // A third knock on the secure port, with a record of the handshake that is never finished. Two addresses,
            // so that each stays within its share of places.
            for (int one = 0; one < count; ++one) {
                const bool secure = one % 3 == 0;
                const std::string from = one % 2 ? "127.0.0.3" : "127.0.0.13";
                tricklers.push_back(std::make_unique<Stranger>(from, secure ? securePort : plainPort));
                EXPECT_TRUE(tricklers.back()->Connected());
                tricklers.back()->Send(secure ? std::string_view("\x16\x03\x01\x02\x00", 5) : "GET /");
            }
            int cut = 0;
            for (const auto until = Steady::now() + 20s; cut < count && Steady::now() < until;) {
                cut = 0;
                for (const auto& trickler : tricklers) {
                    if (trickler->HungUp()) {
                        ++cut;
                    } else {
                        trickler->Send("a");
                    }
                }
                std::this_thread::sleep_for(500ms);
            }
            return cut;
        });
    }

    // Wrong passwords for the player's name, one after another.
    std::future<std::vector<std::string>> Guess(int count) {
        return std::async(std::launch::async, [this, count] {
            std::vector<std::string> codes;
            for (int guess = 0; guess < count; ++guess) {
                const Request login{.op = "login", .name = "阿栗", .password = fmt::format("guess-{:04}", guess)};
                codes.push_back(Ask("127.0.0.4", plainPort, login).code);
            }
            return codes;
        });
    }

    // New accounts from one address. Returns the names that it was given.
    std::future<std::vector<std::string>> Enrol(int count) {
        return std::async(std::launch::async, [this, count] {
            std::vector<std::string> admitted;
            for (int newcomer = 0; newcomer < count; ++newcomer) {
                const std::string name = fmt::format("来客{}", newcomer);
                const Request registration{.op = "register", .name = name, .password = kPassword};
                const Reply reply = Ask("127.0.0.5", plainPort, registration);
                EXPECT_THAT(reply.code, testing::AnyOf("OK", "RATE")) << name;
                if (reply.ok) admitted.push_back(name);
            }
            return admitted;
        });
    }

    static constexpr size_t kFlood = 96 << 20;
};

TEST_F(HostileClients, StrangersWhoFloodAndStarveTheStationNeitherLockOutNorShortchangeItsPlayer) {
    constexpr int kTricklers = 300;
    constexpr int kWatches = 150;
    Arrive(9000);
    const int herbs = player->Hero().herbs;

    // A night watcher from an address of its own, with many long polls open on one room.
    const Reply watcher = Ask("127.0.0.6", plainPort, {.op = "register", .name = "守夜人", .password = kPassword});
    const Reply party = Ask("127.0.0.6", plainPort,
                            {.op = "party",
                             .token = watcher.token,
                             .rid = RandomId(),
                             .action = "create",
                             .text = "open",
                             .rev = watcher.rev});
    ASSERT_TRUE(party.ok) << party.message;
    std::vector<std::unique_ptr<Stranger>> watches;
    for (int watch = 0; watch < kWatches; ++watch) {
        watches.push_back(std::make_unique<Stranger>("127.0.0.6", plainPort));
        ASSERT_TRUE(watches.back()->Connected());
        watches.back()->Post(
            "/party/watch",
            ToJson(Request{.token = watcher.token, .target = party.party->room, .rev = party.party->serial}));
    }

    auto headers = FloodHeaders();
    auto tricklers = Trickle(kTricklers);
    auto guesses = Guess(30);
    auto newcomers = Enrol(12);

    int mostThreads = 0;
    ASSERT_NO_FATAL_FAILURE(
        BuyWhile([&] { return tricklers.wait_for(0s) != std::future_status::ready && bought < 200; },
                 [&] {
                     ASSERT_EQ(Operate().coins, coins);
                     mostThreads = std::max(mostThreads, ThreadsOf(process->Pid()));
                 }));
    EXPECT_LT(mostThreads, 32) << "waiting connections should not hold a thread each";

    // The room empties, and every watch hears of it at once.
    EXPECT_TRUE(Ask("127.0.0.6", plainPort,
                    {.op = "party",
                     .token = watcher.token,
                     .rid = RandomId(),
                     .action = "leave",
                     .target = party.party->room,
                     .rev = party.rev})
                    .ok);
    int told = 0;
    for (const auto& watch : watches) {
        const std::string answer = watch->Answer();
        told += !answer.empty() && FromJson<Reply>(answer).party.value().room != party.party->room;
    }
    EXPECT_EQ(told, kWatches);

    EXPECT_EQ(tricklers.get(), kTricklers);
    EXPECT_THAT(headers.get(), testing::StartsWith("HTTP/1.1 431"));
    const std::vector<std::string> codes = guesses.get();
    EXPECT_NE(codes.front(), "RATE");
    EXPECT_EQ(codes.back(), "RATE");
    const std::vector<std::string> admitted = newcomers.get();
    EXPECT_THAT(admitted.size(), testing::AllOf(testing::Ge(1u), testing::Lt(12u)));

    player->Restart().Login("阿栗", kPassword);
    EXPECT_EQ(player->Page(), "home") << "the owner's password should still open the account";
    EXPECT_EQ(process->Stop(SIGTERM), 0);

    EXPECT_EQ(Operate().herbs, herbs + 6 * bought) << "each purchase once";
    Database database(data + "/station.db", false);
    for (int newcomer = 0; newcomer < 12; ++newcomer) {
        const std::string name = fmt::format("来客{}", newcomer);
        EXPECT_EQ(database.Number("SELECT count(*) FROM accounts WHERE name = ?", {name}),
                  std::ranges::count(admitted, name))
            << name;
    }
    Database::Rows check = database.Query("PRAGMA integrity_check");
    ASSERT_TRUE(check.Next());
    EXPECT_EQ(check.Text(0), "ok");
}

}  // namespace
}  // namespace jichuan
