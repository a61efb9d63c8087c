#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "localstation/Patience.h"

namespace jichuan::localstation {

// A salted scrypt hash. The default matches nothing.
struct Secret {
    int cost = 0;
    std::string salt;
    std::string hash;

    bool operator==(const Secret&) const = default;
    JICHUAN_RECORD(cost, salt, hash)
};

struct Credentials {
    static constexpr char kKind[] = "credentials";
    std::string postBox;
    Secret password;
    Secret recovery;
    int64_t activated = 0;  // when `recovery` was enabled; 0 without one
    Secret prepared;        // a recovery code that waits to be confirmed
    int64_t preparedUntil = 0;

    bool operator==(const Credentials&) const = default;
    JICHUAN_RECORD(postBox, password, recovery, activated, prepared, preparedUntil)
};

// Refuses a password that is too short, too long or blank.
void CheckNewPassword(std::string_view password);

// Hashing is slow on purpose, so it is never done inside a transaction.
class Secrets {
public:
    enum class Kind { Password, Recovery, Prepared };
    using Steady = std::chrono::steady_clock;

    // Who guesses at a secret: its holder's account, or 0 and the name when `world` has no account of that name; and
    // the network address that the guess comes from.
    struct Guesser {
        int account = 0;
        int world = 0;
        std::string_view name;
        std::string_view client;
        Patience* patience = nullptr;  // holds an answer that must not come sooner; without it, the thread waits
    };

    // A place at the hasher for one address, taken before any of its tries are counted, so that a request told to come
    // back has spent none. It is held while the hash waits for a lane or is worked out; a stand-in for a hash that
    // need not be worked out holds only its address's place, until its answer is due.
    class Turn {
    public:
        // Refuses with "RATE" while the address holds its share of the places, or every place is taken.
        Turn(Secrets& secrets, std::string_view client);
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        friend class Secrets;
        Secrets& secrets;
        const std::string client;
        bool hashes = true;  // holds one of all the places, too
    };

    Secrets(int cost, int registrationsPerMinute);

    // A new secret, worked out in the place that `turn` holds.
    Secret Hash(const Turn& turn, std::string_view text);
    // Whether `text` is the secret. A missing secret, or a name without an account, is never matched and is not hashed,
    // but its answer takes as long as a hash. Refuses with "RATE" after a few misses at one secret from one address, or
    // a few more from anywhere, and after some tens from one address at any secrets; a try that is refused is not
    // counted.
    bool Guess(Turn& turn, const Guesser& guesser, Kind kind, const Secret& secret, std::string_view text, int64_t now);
    // A new password starts with a clean slate.
    void ForgetMisses(int account, Kind kind);
    // Refuses with "RATE" once an address has registered a few accounts within a minute.
    void AdmitNewcomer(std::string_view client, int64_t now);

    // How many hashes have been worked out so far.
    int64_t Derivations() const { return derivations; }

    // A hash takes a tenth of a second on one of four lanes. Those that wait for a lane hold the thread that asked, so
    // only a few may wait: however many addresses sign in at once, the threads that answer everyone else stay free. One
    // address has a small share of them, so that it cannot keep the others waiting even with right passwords.
    static constexpr int kMostHashing = 8;
    static constexpr int kShareOfOneAddress = 2;

private:
    // Tries counted within a window that opens at the first of them.
    struct Tries {
        int count = 0;
        int64_t since = 0;
    };
    // What is guessed at. Names without an account are told apart by their hash.
    struct Target {
        int account = 0;
        int world = 0;
        size_t name = 0;
        Kind kind = Kind::Password;
        auto operator<=>(const Target&) const = default;
    };
    template <class Key>
    class Tally {
    public:
        // Counts a try unless `most` have been made in this window.
        bool Spend(const Key& key, int most, int64_t now);
        // Takes a try back.
        void Return(const Key& key);
        void Forget(const Key& key) { tries.erase(key); }
        void ForgetIf(const std::function<bool(const Key&)>& chosen) {
            std::erase_if(tries, [&](const auto& entry) { return chosen(entry.first); });
        }

    private:
        std::map<Key, Tries> tries;
        size_t pruneAbove = 1024;
    };
    // The places that one address holds: hashes under way, and stand-ins until their answers are due.
    struct Share {
        int hashing = 0;
        std::vector<Steady::time_point> standIns;
    };

    void Enter(const std::string& client);
    void Leave(Turn& turn);
    void StandIn(Turn& turn, Patience* patience);
    void SpendTry(const Target& target, const std::string& client, int64_t now);
    std::string Derive(std::string_view text, const Secret& recipe);
    std::string Scrypt(std::string_view text, const Secret& recipe) const;

    const int cost;
    const int registrationsPerMinute;
    std::array<std::mutex, 4> lanes;  // a hash takes 32 MiB, so only this many run at once
    std::atomic<unsigned> nextLane = 0;
    std::atomic<int64_t> derivations = 0;
    std::atomic<Steady::rep> typical = 0;  // how long a hash takes lately, once it has its lane
    std::mutex mutex;
    int hashing = 0;  // places held by hashes under way
    std::map<std::string, Share> shares;
    size_t pruneSharesAbove = 1024;
    Tally<Target> misses;
    Tally<std::pair<Target, std::string>> missesFrom;
    Tally<std::string> missesOfAddress;
    Tally<std::string> registrations;
};

}  // namespace jichuan::localstation
