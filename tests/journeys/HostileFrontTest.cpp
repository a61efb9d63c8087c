// The real program's front beside strangers who try to hold its places, hide requests in bodies or keep it from
// stopping, while a player plays.
#include <filesystem>
#include <future>
#include <thread>

#include "base/SecureRandom.h"
#include "journeys/HostileStation.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr char kBulletin[] = "GET /bulletin HTTP/1.1\r\nHost: station\r\n\r\n";
constexpr char kLastBulletin[] = "GET /bulletin HTTP/1.1\r\nHost: station\r\nConnection: close\r\n\r\n";

std::string StatusOf(const std::string& answer) {
    return answer.substr(0, answer.find("\r\n"));
}

std::string Framed(std::string_view path, const std::string& body, std::string_view more = "") {
    return fmt::format("POST {} HTTP/1.1\r\nHost: station\r\nContent-Length: {}\r\n{}\r\n{}", path, body.size(), more,
                       body);
}

class HostileFront : public HostileStation {
protected:
    HostileFront() {
        Serve();
        Arrive(99999);

        watcher = Ask("127.0.0.6", {.op = "register", .name = "守夜人", .password = kPassword});
        const Reply opened = Ask("127.0.0.6", {.op = "party",
                                               .token = watcher.token,
                                               .rid = RandomId(),
                                               .action = "create",
                                               .text = "open",
                                               .rev = watcher.rev});
        room = opened.party.value();
        watcher.rev = opened.rev;
    }

    Reply Ask(const std::string& from, const Request& request) {
        Stranger stranger(from, plainPort);
        stranger.Post("/api", ToJson(request));
        const std::string answer = stranger.Answer();
        return answer.empty() ? Reply{} : FromJson<Reply>(answer);
    }

    std::string Watch() const {
        return ToJson(Request{.token = watcher.token, .target = room.room, .rev = room.serial});
    }

    // The room changes, which answers every watch on it.
    void LeaveRoom() {
        const Reply left = Ask("127.0.0.6", {.op = "party",
                                             .token = watcher.token,
                                             .rid = RandomId(),
                                             .action = "leave",
                                             .target = room.room,
                                             .rev = watcher.rev});
        EXPECT_TRUE(left.ok) << left.message;
    }

    int StationSockets() const {
        std::error_code unreadable;
        const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", process->Pid()), unreadable);
        return static_cast<int>(std::distance(begin(files), end(files)));
    }

    // The player buys for as long as the attack lasts, and then the attack says what it saw.
    template <class Result>
    Result PlayDuring(std::future<Result> attack) {
        BuyWhile([&] { return attack.wait_for(0s) != std::future_status::ready; });
        return attack.get();
    }

    Reply watcher;
    PartyView room;
};

// Bodies in a coding other than a lone "chunked", each of them a whole registration of its own.
TEST_F(HostileFront, ARequestHiddenInABodyOfAnotherCodingIsRefusedAndNeverRuns) {
    const std::vector<std::string> codings = {"xchunked", "gzip", "chunked, identity", "identity, chunked",
                                              "gzip\r\nTransfer-Encoding: chunked"};
    const auto hidden = [](size_t row) {
        const std::string name = fmt::format("藏客{}", row);
        return Framed("/api", ToJson(Request{.op = "register", .name = name, .password = kPassword}));
    };
    const std::vector<std::string> answers = PlayDuring(std::async(std::launch::async, [&] {
        std::vector<std::string> answers;
        for (size_t row = 0; row < codings.size(); ++row) {
            Stranger stranger("127.0.0.2", plainPort);
            stranger.Send(fmt::format("POST /api HTTP/1.1\r\nHost: station\r\nTransfer-Encoding: {}\r\n\r\n{}",
                                      codings[row], hidden(row)));
            answers.push_back(stranger.Receive(10s));
            EXPECT_TRUE(stranger.HungUp()) << codings[row];
        }
        return answers;
    }));
    for (size_t row = 0; row < codings.size(); ++row) {
        EXPECT_EQ(StatusOf(answers[row]), "HTTP/1.1 400 Bad Request") << codings[row];
        EXPECT_FALSE(Contains(answers[row], "路引")) << codings[row] << " should not answer the hidden request";
        const Reply login =
            Ask("127.0.0.3", {.op = "login", .name = fmt::format("藏客{}", row), .password = kPassword});
        EXPECT_FALSE(login.ok) << codings[row] << " should have made no account";
    }

    // A lone chunked body is read as the request that it is.
    const std::string registration = ToJson(Request{.op = "register", .name = "明客", .password = kPassword});
    Stranger honest("127.0.0.2", plainPort);
    honest.Send(
        fmt::format("POST /api HTTP/1.1\r\nHost: station\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n"
                    "\r\n{:x}\r\n{}\r\n0\r\n\r\n",
                    registration.size(), registration));
    EXPECT_THAT(honest.Receive(10s), testing::HasSubstr("路引已办妥"));
}

// Long polls whose clients all go at once give their places back at once, and bytes pipelined behind a long poll are
// the request that follows it.
TEST_F(HostileFront, LongPollsWhoseClientsGoGiveTheirPlacesBack) {
    constexpr int kWatches = 400;
    const int before = StationSockets();
    Stranger pipelining("127.0.0.7", plainPort);
    pipelining.Send(Framed("/party/watch", Watch()) + kLastBulletin);

    const int left = PlayDuring(std::async(std::launch::async, [&] {
        std::vector<std::unique_ptr<Stranger>> watches;
        for (int watch = 0; watch < kWatches; ++watch) {
            watches.push_back(std::make_unique<Stranger>(fmt::format("127.0.0.{}", 8 + watch % 2), plainPort));
            watches.back()->Post("/party/watch", Watch());
        }
        const auto until = Steady::now() + 5s;
        while (StationSockets() < before + kWatches && Steady::now() < until) std::this_thread::sleep_for(50ms);
        EXPECT_GE(StationSockets(), before + kWatches) << "every watch should be held";
        watches.clear();
        // Their patience is ten seconds, so those that go unheard would still be held here.
        for (const auto gone = Steady::now() + 6s; StationSockets() > before + 10 && Steady::now() < gone;) {
            std::this_thread::sleep_for(50ms);
        }
        return StationSockets() - before;
    }));
    EXPECT_LE(left, 10);

    LeaveRoom();
    const std::string answers = pipelining.Receive(10s);
    const size_t watched = answers.find("HTTP/1.1 200");
    ASSERT_NE(watched, std::string::npos) << answers;
    EXPECT_THAT(answers.substr(watched + 1), testing::HasSubstr("HTTP/1.1 200")) << "the pipelined bulletin";
    EXPECT_THAT(answers, testing::HasSubstr("\"bulletin\""));
}

// One address opens connections without end, on both kinds of port; another address and the player are still served.
TEST_F(HostileFront, OneAddressKeepsOnlyItsShareOfThePlaces) {
    constexpr int kCrowd = 3000;
    std::vector<std::unique_ptr<Stranger>> crowd;
    struct Seen {
        int kept = 0;
        std::string refusal;
        bool secureClosed = false;
        std::string newcomer;
    };
    const Seen seen = PlayDuring(std::async(std::launch::async, [&] {
        for (int one = 0; one < kCrowd; ++one) {
            crowd.push_back(std::make_unique<Stranger>("127.0.0.2", plainPort));
            crowd.back()->Send(kBulletin);
        }
        Seen seen;
        Stranger secure("127.0.0.2", securePort);
        secure.Send(std::string_view("\x16\x03\x01\x02\x00", 5));
        seen.secureClosed = secure.Receive(10s).empty() && secure.HungUp();
        seen.refusal = crowd.back()->Receive(10s);
        Stranger newcomer("127.0.0.3", plainPort);
        newcomer.Send(kLastBulletin);
        seen.newcomer = newcomer.Receive(10s);
        seen.kept = static_cast<int>(std::ranges::count_if(crowd, [](const auto& one) { return !one->HungUp(); }));
        return seen;
    }));
    EXPECT_GE(seen.kept, 100);
    EXPECT_LE(seen.kept, 300);
    EXPECT_EQ(StatusOf(seen.refusal), "HTTP/1.1 503 Service Unavailable");
    EXPECT_TRUE(seen.secureClosed) << "closed without a handshake";
    EXPECT_EQ(StatusOf(seen.newcomer), "HTTP/1.1 200 OK");

    // Once the crowd has gone, its address is welcome again.
    crowd.clear();
    const auto until = Steady::now() + 5s;
    std::string again;
    while (!again.starts_with("HTTP/1.1 200") && Steady::now() < until) {
        Stranger back("127.0.0.2", plainPort);
        back.Send(kLastBulletin);
        again = back.Receive(5s);
    }
    EXPECT_EQ(StatusOf(again), "HTTP/1.1 200 OK");
}

// Clients that pipeline and never read their answers cannot hold a stop, and a watch that reads still hears it.
TEST_F(HostileFront, AStopEndsSoonBesideClientsWhoNeverRead) {
    constexpr int kDeaf = 8;
    std::string syncs;
    for (int copy = 0; copy < 20; ++copy)
        syncs += Framed("/api", ToJson(Request{.op = "sync", .token = watcher.token}));
    std::vector<std::future<void>> deaf;
    for (int one = 0; one < kDeaf; ++one) {
        deaf.push_back(std::async(std::launch::async, [&] {
            Stranger stranger("127.0.0.2", plainPort, 4096);
            while (stranger.Send(syncs)) continue;
        }));
    }
    Stranger watch("127.0.0.7", plainPort);
    watch.Post("/party/watch", Watch());
    PlayDuring(std::async(std::launch::async, [] { std::this_thread::sleep_for(3s); }));  // their answers back up

    const auto stopped = Steady::now();
    EXPECT_EQ(process->Stop(SIGTERM), 0);
    // Generous beside the second and a half that it takes; a stop that waited for the writes took over 17 s.
    EXPECT_LT(Steady::now() - stopped, 10s);
    EXPECT_THAT(watch.Answer(), testing::HasSubstr("\"party\""));
    for (auto& one : deaf) one.get();
}

}  // namespace
}  // namespace jichuan
