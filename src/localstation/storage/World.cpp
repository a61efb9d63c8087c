#include "localstation/storage/World.h"

#include <stdexcept>

#include "localstation/storage/Transaction.h"
#include "rules/Core.h"

namespace jichuan::localstation {

World::World(Transaction& transaction, int number) : Documents(transaction.Db(), number), transaction(transaction) {}

World& World::Twin() {
    if (!Linked()) throw std::logic_error("an unlinked world has no twin");
    return transaction.In(world == 1 ? 2 : 1);
}

const Account* World::FindAccount(int id) {
    if (const auto found = accounts.find(id); found != accounts.end()) return &found->second.account;

    auto rows = database.Query("SELECT created, rev, hero FROM accounts WHERE id = ? AND world = ?", {id, world});
    if (!rows.Next()) return nullptr;
    Account account{id, rows.Number(0), rows.Number(1), transaction.ParseHero(id, rows.Text(2))};
    return &accounts.emplace(id, Loaded{std::move(account)}).first->second.account;
}

const Account* World::FindAccount(std::string_view name) {
    auto rows = database.Query("SELECT id FROM accounts WHERE world = ? AND name = ?", {world, name});
    return rows.Next() ? FindAccount(rows.Int(0)) : nullptr;
}

std::vector<const Account*> World::Accounts() {
    std::vector<const Account*> all;
    auto rows = database.Query("SELECT id FROM accounts WHERE world = ? ORDER BY id", {world});
    while (rows.Next()) all.push_back(FindAccount(rows.Int(0)));
    return all;
}

Account& World::EditAccount(int id) {
    Rules::Ensure(FindAccount(id), "没有找到这位玩家");
    Loaded& loaded = accounts.at(id);
    loaded.edited = true;
    Rules::Tick(loaded.account.hero, transaction.Now());
    return loaded.account;
}

Account& World::CreateAccount(const Hero& hero) {
    database.Run("INSERT INTO accounts (world, name, created, rev, hero) VALUES (?, ?, ?, 1, ?)",
                 {world, hero.name, transaction.Now(), ToJson(hero)});
    return EditAccount(FindAccount(hero.name)->id);
}

void World::Flush() {
    for (const auto& [id, loaded] : accounts) {
        if (!loaded.edited) continue;
        // An unchanged row is left alone, so that a request which changes nothing does not wait for the disk.
        database.Run("UPDATE accounts SET rev = ?2, hero = ?3 WHERE id = ?1 AND (rev != ?2 OR hero != ?3)",
                     {id, loaded.account.rev, ToJson(loaded.account.hero)});
    }
    FlushDocuments();
}

}  // namespace jichuan::localstation
