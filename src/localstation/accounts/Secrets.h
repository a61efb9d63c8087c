#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Record.h"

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

    explicit Secrets(int cost) : cost(cost) {}

    Secret Hash(std::string_view text);
    // Whether `text` is the secret. Refuses with "RATE" after a few misses at one secret of one account.
    bool Guess(int account, Kind kind, const Secret& secret, std::string_view text, int64_t now);
    // A new password starts with a clean slate.
    void ForgetMisses(int account, Kind kind);

private:
    struct Misses {
        int count = 0;
        int64_t since = 0;
    };

    std::string Derive(std::string_view text, const Secret& recipe);

    const int cost;
    std::array<std::mutex, 4> lanes;  // a hash takes 32 MiB, so only this many run at once
    std::atomic<unsigned> nextLane = 0;
    std::mutex mutex;
    std::map<std::pair<int, Kind>, Misses> misses;
};

}  // namespace jichuan::localstation
