#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "localstation/storage/Documents.h"
#include "rules/Hero.h"

namespace jichuan::localstation {

class Transaction;

// World 0 stands alone; worlds 1 and 2 are linked.
inline constexpr int kWorlds = 3;

constexpr bool IsLinked(int world) {
    return world != 0;
}

struct Account {
    int id = 0;  // unique across the worlds
    int64_t created = 0;
    int64_t rev = 0;
    Hero hero;  // as of its last tick; `hero.name` is the account's name
};

// One world's accounts and documents within one transaction.
class World : public Documents {
public:
    World(Transaction& transaction, int number);

    int Number() const { return world; }
    bool Linked() const { return IsLinked(world); }
    // The other linked world, in the same transaction.
    World& Twin();

    // Null when this world has no such account.
    const Account* FindAccount(int id);
    const Account* FindAccount(std::string_view name);
    // By id.
    std::vector<const Account*> Accounts();
    // The `count` most powerful accounts (Rules::Power), the oldest first among equals. Reads only those, and keeps
    // no copy: each hero stays valid until its account is read again after a change.
    struct Ranked {
        int id = 0;
        const Hero* hero = nullptr;
    };
    std::vector<Ranked> Strongest(int count);

    // An account to change, its hero ticked to now first. Leave `rev` alone when one player's act changes another:
    // raising it would refuse whatever that player does next.
    Account& EditAccount(int id);
    Account& CreateAccount(const Hero& hero);

private:
    friend Transaction;

    struct Loaded {
        Account account;
        bool edited = false;
    };

    void FlushAccounts();
    void Flush();
    // An account already loaded is kept as this transaction has changed it.
    const Account& Load(int id, int64_t created, int64_t rev, std::string_view hero);

    Transaction& transaction;
    std::map<int, Loaded> accounts;
};

}  // namespace jichuan::localstation
