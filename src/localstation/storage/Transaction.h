#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "localstation/Options.h"
#include "localstation/storage/Database.h"
#include "localstation/storage/World.h"

namespace jichuan::localstation {

// Lets long polls sleep until a transaction announces their topic. Topics may share a bell; a sleeper looks again
// anyway.
class Bells {
public:
    using Waker = std::function<void()>;

    uint64_t Rung(int topic);
    void Ring(int topic);
    // Sleeps until the bell has rung more than `heard` times or `limit` is over. False when silenced.
    bool Wait(int topic, uint64_t heard, std::chrono::milliseconds limit);
    // The same without a thread: calls `wake` once, on the ringing thread, or at once when the bell has rung already or
    // is silenced. Nothing is called once `wake` is gone.
    void Listen(int topic, uint64_t heard, std::weak_ptr<const Waker> wake);
    // While set, no one sleeps.
    void Silence(bool silent);
    bool Silenced();

private:
    struct Bell {
        uint64_t rung = 0;
        std::condition_variable sleepers;
        std::vector<std::weak_ptr<const Waker>> listeners;
    };
    static void Wake(std::vector<std::weak_ptr<const Waker>> listeners);
    Bell& Of(int topic) { return bells[static_cast<unsigned>(topic) % bells.size()]; }

    std::mutex mutex;
    std::array<Bell, 64> bells;
    bool silenced = false;
};

// The disk failed while committing: the transaction may or may not have been kept.
class CommitError : public StorageError {
public:
    using StorageError::StorageError;
};

// What all transactions share.
class Storage {
public:
    Storage(const std::string& file, bool durable, Clock clock);

    // The time of the latest transaction. Unlike a reading of the clock, it cannot fail.
    int64_t LastNow() const { return lastNow; }

    Bells bells;

private:
    friend class Transaction;

    void ReckonPowers();

    struct ParsedHero {
        std::string json;
        Hero hero;
    };

    const Clock clock;
    std::atomic<int64_t> lastNow;
    std::mutex mutex;
    Database database;
    std::unordered_map<int, ParsedHero> heroes;
};

// Sole access to all worlds at one reading of the clock. Nothing is kept unless it is committed.
class Transaction {
public:
    explicit Transaction(Storage& storage);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int64_t Now() const { return now; }
    World& In(int world);
    Database& Db() { return storage.database; }

    // Wakes the long polls on `topic` once this transaction is committed.
    void Announce(int topic) { topics.push_back(topic); }
    void Commit();

private:
    friend World;
    const Hero& ParseHero(int account, std::string_view json);

    Storage& storage;
    std::scoped_lock<std::mutex> lock;
    const int64_t now;
    std::array<std::optional<World>, kWorlds> worlds;
    std::vector<int> topics;
};

}  // namespace jichuan::localstation
