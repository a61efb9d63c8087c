#include "localstation/accounts/Secrets.h"

#include <openssl/evp.h>

#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "localstation/Context.h"
#include "wire/Identity.h"

namespace jichuan::localstation {
namespace {

constexpr int kMissesAllowed = 5;
constexpr int64_t kMissWindow = 60;
constexpr uint64_t kBlockSize = 8;
constexpr uint64_t kMemoryLimit = 256 << 20;

}  // namespace

void CheckNewPassword(std::string_view password) {
    CheckInput(PhraseFits(password), "口令需为 6 至 64 位，不能全是空格");
}

Secret Secrets::Hash(std::string_view text) {
    Secret secret{.cost = cost, .salt = RandomId()};
    secret.hash = Derive(text, secret);
    return secret;
}

bool Secrets::Guess(int account, Kind kind, const Secret& secret, std::string_view text, int64_t now) {
    {
        // Counted as a miss before it is tried, so that guesses made side by side are limited too.
        const std::scoped_lock lock(mutex);
        Misses& recent = misses[{account, kind}];
        if (now < recent.since || now >= recent.since + kMissWindow) recent = {.since = now};
        if (recent.count >= kMissesAllowed) throw Rejection(Code::kRate, "尝试次数过多，请一分钟后再试");
        ++recent.count;
    }
    if (secret.hash.empty() || !SecretsEqual(Derive(text, secret), secret.hash)) return false;
    ForgetMisses(account, kind);
    return true;
}

void Secrets::ForgetMisses(int account, Kind kind) {
    const std::scoped_lock lock(mutex);
    misses.erase({account, kind});
}

std::string Secrets::Derive(std::string_view text, const Secret& recipe) {
    unsigned char key[32];
    const std::scoped_lock lane(lanes[nextLane++ % lanes.size()]);
    const int done =
        EVP_PBE_scrypt(text.data(), text.size(), reinterpret_cast<const unsigned char*>(recipe.salt.data()),
                       recipe.salt.size(), uint64_t{1} << recipe.cost, kBlockSize, 1, kMemoryLimit, key, sizeof key);
    if (!done) throw std::runtime_error("scrypt failed");
    return ToHex({reinterpret_cast<const char*>(key), sizeof key});
}

}  // namespace jichuan::localstation
