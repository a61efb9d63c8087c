#include "localstation/storage/World.h"

#include <stdexcept>

#include "localstation/storage/Transaction.h"
#include "rules/Core.h"
#include "rules/Growth.h"

namespace jichuan::localstation {

World::World(Transaction& transaction, int number) : Documents(transaction.Db(), number), transaction(transaction) {}

World& World::Twin() {
    if (!Linked()) throw std::logic_error("an unlinked world has no twin");
    return transaction.In(world == 1 ? 2 : 1);
}

const Account* World::FindAccount(int id) {
    if (const auto found = accounts.find(id); found != accounts.end()) return &found->second.account;

    auto rows = database.Query("SELECT id, created, rev, hero FROM accounts WHERE id = ? AND world = ?", {id, world});
    return rows.Next() ? &Load(id, rows.Number(1), rows.Number(2), rows.Text(3)) : nullptr;
}

const Account& World::Load(int id, int64_t created, int64_t rev, std::string_view hero) {
    const auto [found, added] = accounts.try_emplace(id);
    if (added) found->second.account = {id, created, rev, transaction.ParseHero(id, hero)};
    return found->second.account;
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

std::vector<World::Ranked> World::Strongest(int count) {
    FlushAccounts();  // the order is the rows', so what this transaction changed goes there first
    std::vector<Ranked> strongest;
    auto rows =
        database.Query("SELECT id, hero FROM accounts WHERE world = ? ORDER BY power DESC, id LIMIT ?", {world, count});
    while (rows.Next()) {
        const int id = rows.Int(0);
        const auto loaded = accounts.find(id);
        strongest.push_back(
            {id, loaded != accounts.end() ? &loaded->second.account.hero : &transaction.ParseHero(id, rows.Text(1))});
    }
    return strongest;
}

Account& World::EditAccount(int id) {
    Rules::Ensure(FindAccount(id), "没有找到这位玩家");
    Loaded& loaded = accounts.at(id);
    loaded.edited = true;
    Rules::Tick(loaded.account.hero, transaction.Now());
    return loaded.account;
}

Account& World::CreateAccount(const Hero& hero) {
    database.Run("INSERT INTO accounts (world, name, created, rev, hero, power) VALUES (?, ?, ?, 1, ?, ?)",
                 {world, hero.name, transaction.Now(), ToJson(hero), Rules::Power(hero)});
    return EditAccount(FindAccount(hero.name)->id);
}

void World::FlushAccounts() {
    for (const auto& [id, loaded] : accounts) {
        if (!loaded.edited) continue;
        // An unchanged row is left alone, so that a request which changes nothing does not wait for the disk.
        const Hero& hero = loaded.account.hero;
        database.Run("UPDATE accounts SET rev = ?2, hero = ?3 WHERE id = ?1 AND (rev != ?2 OR hero != ?3)",
                     {id, loaded.account.rev, ToJson(hero)});
        // Apart, because naming the power in an update rewrites its index even when it stays: a page more for the disk
        // in every write, though most writes leave the power as it was.
        database.Run("UPDATE accounts SET power = ?2 WHERE id = ?1 AND power != ?2", {id, Rules::Power(hero)});
    }
}

void World::Flush() {
    FlushAccounts();
    FlushDocuments();
}

}  // namespace jichuan::localstation
