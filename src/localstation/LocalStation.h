#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "localstation/Command.h"
#include "localstation/Options.h"
#include "localstation/Patience.h"

namespace jichuan::localstation {

class Context;
class Service;

// The whole station but its sockets (see HttpFront). Any number of threads may call it at once.
class LocalStation {
public:
    static constexpr size_t kLongestBody = 16384;
    // The address of callers in this process, who come from no socket.
    static constexpr char kLoopback[] = "127.0.0.1";

    // Throws StorageError when the data cannot be used.
    explicit LocalStation(const Options& options);
    ~LocalStation();

    // The body of the answer to "/api", "/bulletin", "/identity" or a feature's channel; none for any other path.
    // `client` is the caller's network address, as its socket tells it. Without a `patience`, a long poll holds the
    // calling thread until it answers, and so does an answer that must not come sooner.
    std::optional<std::string> Handle(int world, std::string_view path, std::string_view body, std::string_view client,
                                      Patience* patience = nullptr);
    // Calls `wake` once, from any thread, when what a waiting `patience` waits for may have come.
    void Listen(const Patience& patience, std::weak_ptr<const std::function<void()>> wake);
    // While set, long polls return at once.
    void ReleaseWatchers(bool release);

    // Runs an operator command and returns what it prints; throws what it refuses.
    std::string Run(std::string_view command, const Arguments& arguments);

    // Shortcuts for tests. Each is one transaction.
    void Edit(int world, const std::function<void(World&)>& change);
    void EditAs(int world, std::string_view name, const std::function<void(Context&)>& change);
    // Like a change made on another device, it raises `rev`.
    void EditHero(int world, std::string_view name, const std::function<void(Hero&)>& change);
    Hero HeroOf(int world, std::string_view name);
    void SetMaintenance(bool closed);
    void SetVersion(std::string version);

private:
    std::string Describe(int world);

    std::unique_ptr<Service> service;
};

}  // namespace jichuan::localstation
