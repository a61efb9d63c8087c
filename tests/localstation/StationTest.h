#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "base/Days.h"
#include "base/Disk.h"
#include "localstation/Context.h"
#include "localstation/LocalStation.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan::localstation {

// A signed-in player who talks to the station as the client does.
class Caller {
public:
    Caller(LocalStation& station, const Reply& signIn);

    // Gives the request the token, the latest `rev` and a new `rid`.
    Request Stamp(Request request) const;
    // Sends a request as it is. Fails the test when the reply breaks a promise that the client relies on.
    Reply Post(const Request& request);
    Reply Send(Request request) { return Post(Stamp(std::move(request))); }
    // As Send, but fails the test when the request is refused.
    Reply Do(Request request);
    Reply Act(std::string action, int arg = 0) { return Do({.op = "act", .action = std::move(action), .arg = arg}); }
    Reply Sync() { return Do({.op = "sync"}); }

    // Set the scene, then sync.
    void Edit(const std::function<void(Hero&)>& change);
    void Within(const std::function<void(Context&)>& step);
    void GiveJade(int amount);

    LocalStation* station;
    std::string name;
    int world;
    int id;
    std::string token;
    // Of the latest reply that carried them.
    int64_t rev;
    Hero hero;
};

// A station in this process, on a clock that stands still at noon of a Wednesday.
class StationTest : public testing::Test {
protected:
    static constexpr char kPassword[] = "口令 six";
    static constexpr int kMonday = 20815;

    StationTest() { Restart(); }

    Options StationOptions();
    // Callers stay signed in.
    void Restart() { station.emplace(StationOptions()); }

    Caller Register(const std::string& name, int world = 1);
    Caller LogIn(const std::string& name, int world = 1);

    template <class Answer = Reply, class Body>
    Answer Post(std::string_view path, const Body& body, int world = 1,
                std::string_view client = LocalStation::kLoopback) {
        return FromJson<Answer>(station->Handle(world, path, ToJson(body), client).value());
    }

    int Today() const { return FairDate(now); }
    void PassDays(int days) { now += days * kSecondsPerDay; }

    std::atomic<int64_t> now = FairAt(kMonday + 2) + 12 * 3600;
    TemporaryFolder data;
    std::optional<LocalStation> station;
};

// EXPECT_THAT(player.Send(...), RefusedWith("RULE"))
MATCHER_P(RefusedWith, code, "") {
    *result_listener << "answered " << arg.code << " " << arg.message;
    return !arg.ok && arg.code == code && !arg.message.empty();
}

}  // namespace jichuan::localstation

namespace jichuan {

inline void PrintTo(const Reply& reply, std::ostream* out) {
    *out << reply.code << " at rev " << reply.rev;
}

}  // namespace jichuan
