#pragma once

#include <functional>
#include <string_view>

#include "localstation/Context.h"
#include "localstation/Patience.h"

namespace jichuan::localstation {

class Service;

// One caller's line to one world, for as long as it takes to answer.
class Line {
public:
    Line(Service& service, int world, std::string_view client) : service(service), world(world), client(client) {}

    // Runs `step` for the holder of `request.token` and commits. Returns what it put in the reply inside the envelope
    // (ok, code, id, rev, now...), without the hero or any view of its own. Never throws: a refusal is a reply too.
    Reply AsPlayer(const Request& request, const std::function<void(Context&)>& step);

    // A long poll: repeats AsPlayer until `hasNews` says so or patience runs out, and returns the last reply. It looks
    // again at once when `topic` is announced, and twice a second for what the clock alone brings about. With a
    // `patience` it looks once and leaves the waiting to its holder.
    Reply Watch(const Request& request, int topic, const std::function<bool(Context&)>& hasNews);

    // Refuses with "MAINTENANCE" while the world is closed.
    void EnsureOpen(Transaction& transaction);
    // The account behind a token. Refuses with "MAINTENANCE" or "AUTH".
    int Admit(Transaction& transaction, std::string_view token);

    // Says who is answering whom, and that all went well.
    void Seal(Context& context);
    // The answer to the exception being handled.
    Reply Refused();

    Service& service;
    const int world;
    const std::string_view client;  // the caller's network address
    Patience* patience = nullptr;

private:
    void Introduce(Reply& reply, int64_t now);
};

}  // namespace jichuan::localstation
