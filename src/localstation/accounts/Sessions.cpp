/*
 * Keeps sign-ins as rows of the sessions table, looked up by the SHA-256 of their token. Each
 * method works inside the caller's transaction, so a change lasts only once the caller commits.
 * Expired rows are passed over when reading, not deleted.
 */
#include "localstation/accounts/Sessions.h"

#include "base/Days.h"
#include "base/Hash.h"
#include "base/SecureRandom.h"
#include "localstation/storage/Transaction.h"

namespace jichuan::localstation {
namespace {

constexpr int64_t kLifetime = 90 * kSecondsPerDay;

}  // namespace

std::string Sessions::Open(int account, std::string_view platform) {
    std::string token = ToHex(RandomBytes(32));
    const int64_t now = transaction.Now();
    const bool known = platform == "android" || platform == "windows";
    // The random id becomes the row's device, which lets List show a sign-in and EndDevice end it
    // without its token. The expiry is fixed here; Holder does not extend it.
    transaction.Db().Run("INSERT INTO sessions VALUES (?, ?, ?, ?, ?, ?)",
                         {Sha256Hex(token), account, RandomId(), known ? platform : "", now, now + kLifetime});
    // Runs after the insert, so the new row is among the kMostSignIns newest that stay. LIMIT -1
    // sets no limit: every row past the offset goes. Expired rows still count.
    transaction.Db().Run(
        "DELETE FROM sessions WHERE rowid IN "
        "(SELECT rowid FROM sessions WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {account, kMostSignIns});
    return token;
}

int Sessions::Holder(std::string_view token) {
    return static_cast<int>(transaction.Db().Number("SELECT account FROM sessions WHERE token_hash = ? AND expires > ?",
                                                    {Sha256Hex(token), transaction.Now()}));
}

std::vector<IdentitySession> Sessions::List(int account, std::string_view token) {
    auto rows = transaction.Db().Query(
        "SELECT device, platform, started, expires, token_hash = ? AS self FROM sessions "
        "WHERE account = ? AND expires > ? ORDER BY self DESC, rowid DESC",
        {Sha256Hex(token), account, transaction.Now()});
    std::vector<IdentitySession> sessions;
    while (rows.Next()) {
        sessions.push_back(
            {std::string(rows.Text(0)), std::string(rows.Text(1)), rows.Number(2), rows.Number(3), rows.Int(4) != 0});
    }
    return sessions;
}

void Sessions::End(std::string_view token) {
    transaction.Db().Run("DELETE FROM sessions WHERE token_hash = ?", {Sha256Hex(token)});
}

// Matching the account too keeps one account from ending another's sign-in by its device id.
void Sessions::EndDevice(int account, std::string_view device) {
    transaction.Db().Run("DELETE FROM sessions WHERE account = ? AND device = ?", {account, device});
}

// With a token that is not this account's, no row is spared.
void Sessions::EndOthers(int account, std::string_view token) {
    transaction.Db().Run("DELETE FROM sessions WHERE account = ? AND token_hash != ?", {account, Sha256Hex(token)});
}

void Sessions::EndAll(int account) {
    transaction.Db().Run("DELETE FROM sessions WHERE account = ?", {account});
}

}  // namespace jichuan::localstation
