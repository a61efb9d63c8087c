#include "localstation/accounts/Secrets.h"

#include <openssl/evp.h>

#include <algorithm>
#include <thread>

#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "localstation/Context.h"
#include "wire/Identity.h"

namespace jichuan::localstation {
namespace {

// Misses allowed within a minute at one secret: from one address, and from all of them together.
constexpr int kMissesAllowed = 5;
constexpr int kMissesFromAnywhere = 20;
// Misses allowed within a minute from one address, whatever names it tries. Each costs a hash or a wait as long, so
// without this one address could work through every name in turn.
constexpr int kMissesFromOneAddress = 30;
constexpr int64_t kWindow = 60;
constexpr char kTooMany[] = "尝试次数过多，请一分钟后再试";
constexpr uint64_t kBlockSize = 8;
constexpr uint64_t kMemoryLimit = 256 << 20;

}  // namespace

void CheckNewPassword(std::string_view password) {
    CheckInput(PhraseFits(password), "口令需为 6 至 64 位，不能全是空格");
}

template <class Key>
bool Secrets::Tally<Key>::Spend(const Key& key, int most, int64_t now) {
    // Closed windows are dropped now and then, so that strangers cannot fill the memory with them.
    if (tries.size() > pruneAbove) {
        std::erase_if(tries, [now](const auto& entry) { return now >= entry.second.since + kWindow; });
        pruneAbove = std::max<size_t>(1024, 2 * tries.size());
    }
    Tries& recent = tries[key];
    if (now < recent.since || now >= recent.since + kWindow) recent = {.since = now};
    if (recent.count >= most) return false;
    ++recent.count;
    return true;
}

template <class Key>
void Secrets::Tally<Key>::Return(const Key& key) {
    const auto found = tries.find(key);
    if (found != tries.end() && found->second.count > 0) --found->second.count;
}

Secrets::Turn::Turn(Secrets& secrets, std::string_view client) : secrets(secrets), client(client) {
    secrets.Enter(this->client);
}

Secrets::Turn::~Turn() {
    secrets.Leave(*this);
}

// A hash is timed at the start, so that the first stand-in already takes as long as one.
Secrets::Secrets(int cost, int registrationsPerMinute) : cost(cost), registrationsPerMinute(registrationsPerMinute) {
    const auto start = Steady::now();
    Scrypt("", {.cost = cost, .salt = RandomId()});
    typical = (Steady::now() - start).count();
}

Secret Secrets::Hash(const Turn&, std::string_view text) {
    Secret secret{.cost = cost, .salt = RandomId()};
    secret.hash = Derive(text, secret);
    return secret;
}

bool Secrets::Guess(Turn& turn, const Guesser& guesser, Kind kind, const Secret& secret, std::string_view text,
                    int64_t now) {
    const Target target =
        guesser.account > 0
            ? Target{.account = guesser.account, .kind = kind}
            : Target{.world = guesser.world, .name = std::hash<std::string_view>()(guesser.name), .kind = kind};
    const std::string client(guesser.client);
    SpendTry(target, client, now);
    // What cannot match needs no hash, and a crowd of made-up names would keep every lane busy with them.
    if (secret.hash.empty()) {
        StandIn(turn, guesser.patience);
        return false;
    }
    if (!SecretsEqual(Derive(text, secret), secret.hash)) return false;

    const std::scoped_lock lock(mutex);
    missesFrom.Forget({target, client});
    missesOfAddress.Return(client);
    misses.Return(target);
    return true;
}

void Secrets::ForgetMisses(int account, Kind kind) {
    const Target target{.account = account, .kind = kind};
    const std::scoped_lock lock(mutex);
    misses.Forget(target);
    missesFrom.ForgetIf([&](const std::pair<Target, std::string>& key) { return key.first == target; });
}

void Secrets::AdmitNewcomer(std::string_view client, int64_t now) {
    const std::scoped_lock lock(mutex);
    if (!registrations.Spend(std::string(client), registrationsPerMinute, now)) throw Rejection(Code::kRate, kTooMany);
}

void Secrets::Enter(const std::string& client) {
    const auto now = Steady::now();
    const auto over = [now](Steady::time_point due) { return due <= now; };
    const std::scoped_lock lock(mutex);
    // Addresses that hold nothing are dropped now and then, so that strangers cannot fill the memory with them.
    if (shares.size() > pruneSharesAbove) {
        std::erase_if(shares, [&](const auto& entry) {
            return entry.second.hashing == 0 && std::ranges::all_of(entry.second.standIns, over);
        });
        pruneSharesAbove = std::max<size_t>(1024, 2 * shares.size());
    }
    Share& share = shares[client];
    std::erase_if(share.standIns, over);
    const size_t held = share.hashing + share.standIns.size();
    if (hashing >= kMostHashing || held >= kShareOfOneAddress) throw Rejection(Code::kRate, kTooMany);
    ++share.hashing;
    ++hashing;
}

void Secrets::Leave(Turn& turn) {
    if (!turn.hashes) return;
    const std::scoped_lock lock(mutex);
    Share& share = shares[turn.client];
    --share.hashing;
    --hashing;
    if (share.hashing == 0 && share.standIns.empty()) shares.erase(turn.client);
}

// The answer is due when a hash asked for now would have been worked out: after those ahead of it on its lane, and not
// after those that a crowd waited for before. Until then the address keeps its place, so that how many of its guesses
// are let in at once says nothing either.
void Secrets::StandIn(Turn& turn, Patience* patience) {
    Steady::time_point due;
    {
        const std::scoped_lock lock(mutex);
        Share& share = shares[turn.client];
        const int ahead = (hashing - 1) / static_cast<int>(lanes.size());
        due = Steady::now() + Steady::duration(typical.load()) * (1 + ahead);
        share.standIns.push_back(due);
        --share.hashing;
        --hashing;
        turn.hashes = false;
    }
    if (patience) {
        patience->notBefore = std::max(patience->notBefore, due);
    } else {
        std::this_thread::sleep_until(due);
    }
}

// Counted before it is tried, so that guesses made side by side are limited too; a try that one limit refuses is taken
// back from the others.
void Secrets::SpendTry(const Target& target, const std::string& client, int64_t now) {
    const std::pair<Target, std::string> from{target, client};
    const std::scoped_lock lock(mutex);
    if (!missesFrom.Spend(from, kMissesAllowed, now)) throw Rejection(Code::kRate, kTooMany);
    if (!missesOfAddress.Spend(client, kMissesFromOneAddress, now)) {
        missesFrom.Return(from);
        throw Rejection(Code::kRate, kTooMany);
    }
    if (!misses.Spend(target, kMissesFromAnywhere, now)) {
        missesFrom.Return(from);
        missesOfAddress.Return(client);
        throw Rejection(Code::kRate, kTooMany);
    }
}

std::string Secrets::Derive(std::string_view text, const Secret& recipe) {
    ++derivations;
    std::string key;
    Steady::rep took = 0;
    {
        const std::scoped_lock lane(lanes[nextLane++ % lanes.size()]);
        const auto start = Steady::now();
        key = Scrypt(text, recipe);
        took = (Steady::now() - start).count();
    }
    const Steady::rep before = typical;
    typical = before + (took - before) / 8;
    return key;
}

std::string Secrets::Scrypt(std::string_view text, const Secret& recipe) const {
    unsigned char key[32];
    const int done =
        EVP_PBE_scrypt(text.data(), text.size(), reinterpret_cast<const unsigned char*>(recipe.salt.data()),
                       recipe.salt.size(), uint64_t{1} << recipe.cost, kBlockSize, 1, kMemoryLimit, key, sizeof key);
    if (!done) throw std::runtime_error("scrypt failed");
    return ToHex({reinterpret_cast<const char*>(key), sizeof key});
}

}  // namespace jichuan::localstation
