#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Http.h"
#include "engine/Routine.h"

namespace jichuan {

class Clock;
class Engine;

// One HTTP exchange, used once. Whatever the transport does, it ends in time, with a reply under the cap or one fault
// word. Destroying it abandons the exchange.
//
//     StationLink link(engine, session.url + "/api", body, 6);
//     co_await link.Send();
//     if (!link.Answered()) shell.Tell(LinkIssue(link));
class StationLink {
public:
    static constexpr int kReplyBytes = 2 * 1024 * 1024;

    // With a body it is a POST, without one a GET. The time-out is held to 1..120 seconds.
    StationLink(Engine& engine, std::string address, std::optional<std::string> body, int seconds,
                int maxBytes = kReplyBytes);
    StationLink(Http& http, const Clock& clock, std::string address, std::optional<std::string> body, int seconds,
                int maxBytes);
    StationLink(const StationLink&) = delete;
    ~StationLink();

    // The link must outlive the routine.
    Routine Send();
    // Ends it with the fault CANCELLED, unless it has ended already.
    void Abort();

    bool Done() const { return done; }
    bool Answered() const { return outcome.fault.empty() && outcome.status == 200; }
    int ResponseCode() const { return outcome.status; }  // 0 after a fault
    const std::string& Fault() const { return outcome.fault; }
    const std::string& Data() const { return outcome.data; }
    bool Direct() const { return outcome.direct; }  // it went over the transport's backup line

private:
    void Begin();
    void Receive();
    void Stop(std::string fault);

    Http& http;
    const Clock& clock;
    HttpRequest request;
    std::unique_ptr<HttpExchange> exchange;
    HttpReply outcome;
    bool started = false;
    bool done = false;
};

// Asks the station at that base address to describe itself.
StationLink BulletinLink(Engine& engine, const std::string& station, int seconds = 7);

// What to tell the player about a finished exchange that brought nothing of use.
std::string LinkIssue(const StationLink& link);

}  // namespace jichuan
