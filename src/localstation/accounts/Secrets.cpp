#include "localstation/accounts/Secrets.h"

#include <openssl/evp.h>

#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "localstation/Context.h"
#include "wire/Identity.h"

namespace jichuan::localstation {
namespace {

// Misses allowed within a minute at one secret: from one address, and from all of them together.
constexpr int kMissesAllowed = 5;
constexpr int kMissesFromAnywhere = 20;
// Misses allowed within a minute from one address, whatever names it tries. Each costs a hash, so without this one
// address could keep every lane busy by trying names that it makes up.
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
Secrets::Tries* Secrets::Tally<Key>::Find(const Key& key) {
    const auto found = tries.find(key);
    return found == tries.end() ? nullptr : &found->second;
}

Secrets::Secrets(int cost, int registrationsPerMinute)
    : cost(cost),
      registrationsPerMinute(registrationsPerMinute),
      nothing{.cost = cost, .salt = RandomId(), .hash = ToHex(RandomBytes(32))} {}

Secret Secrets::Hash(std::string_view text) {
    Secret secret{.cost = cost, .salt = RandomId()};
    secret.hash = Derive(text, secret);
    return secret;
}

bool Secrets::Guess(const Guesser& guesser, Kind kind, const Secret& secret, std::string_view text, int64_t now) {
    const Target target =
        guesser.account > 0
            ? Target{.account = guesser.account, .kind = kind}
            : Target{.world = guesser.world, .name = std::hash<std::string_view>()(guesser.name), .kind = kind};
    std::pair<Target, std::string> from{target, guesser.client};
    {
        // Counted as a miss before it is tried, so that guesses made side by side are limited too. A stranger who has
        // used up the tries of an address adds nothing to those of the account.
        const std::scoped_lock lock(mutex);
        if (!missesFrom.Spend(from, kMissesAllowed, now)) throw Rejection(Code::kRate, kTooMany);
        if (!missesOfAddress.Spend(std::string(guesser.client), kMissesFromOneAddress, now))
            throw Rejection(Code::kRate, kTooMany);
        if (!misses.Spend(target, kMissesFromAnywhere, now)) throw Rejection(Code::kRate, kTooMany);
    }
    const bool held = !secret.hash.empty();
    const Secret& recipe = held ? secret : nothing;
    if (!SecretsEqual(Derive(text, recipe), recipe.hash) || !held) return false;

    const std::scoped_lock lock(mutex);
    missesFrom.Forget(from);
    if (Tries* own = missesOfAddress.Find(std::string(guesser.client)); own && own->count > 0) --own->count;
    if (Tries* all = misses.Find(target); all && all->count > 0) --all->count;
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

std::string Secrets::Derive(std::string_view text, const Secret& recipe) {
    struct Queued {
        std::atomic<int>& hashing;
        ~Queued() { --hashing; }
    };
    if (++hashing > kMostHashing) {
        --hashing;
        throw Rejection(Code::kRate, kTooMany);
    }
    const Queued queued{hashing};
    unsigned char key[32];
    ++derivations;
    const std::scoped_lock lane(lanes[nextLane++ % lanes.size()]);
    const int done =
        EVP_PBE_scrypt(text.data(), text.size(), reinterpret_cast<const unsigned char*>(recipe.salt.data()),
                       recipe.salt.size(), uint64_t{1} << recipe.cost, kBlockSize, 1, kMemoryLimit, key, sizeof key);
    if (!done) throw std::runtime_error("scrypt failed");
    return ToHex({reinterpret_cast<const char*>(key), sizeof key});
}

}  // namespace jichuan::localstation
