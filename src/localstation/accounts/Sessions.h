#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wire/Identity.h"

namespace jichuan::localstation {

class Transaction;

// The sign-ins. Only the hash of a token is stored.
class Sessions {
public:
    explicit Sessions(Transaction& transaction) : transaction(transaction) {}

    // Returns the new token. A fifth sign-in ends the oldest.
    std::string Open(int account, std::string_view platform);
    // The account, or 0 for a token that is not valid.
    int Holder(std::string_view token);
    // The asker first, then newest first.
    std::vector<IdentitySession> List(int account, std::string_view token);

    void End(std::string_view token);
    void EndDevice(int account, std::string_view device);
    void EndOthers(int account, std::string_view token);
    void EndAll(int account);

private:
    Transaction& transaction;
};

}  // namespace jichuan::localstation
