#include "localstation/storage/Transaction.h"

#include <algorithm>

#include "rules/Core.h"
#include "rules/Growth.h"

namespace jichuan::localstation {

uint64_t Bells::Rung(int topic) {
    const std::scoped_lock lock(mutex);
    return Of(topic).rung;
}

void Bells::Ring(int topic) {
    std::vector<std::weak_ptr<const Waker>> listeners;
    {
        const std::scoped_lock lock(mutex);
        ++Of(topic).rung;
        Of(topic).sleepers.notify_all();
        listeners.swap(Of(topic).listeners);
    }
    Wake(std::move(listeners));
}

bool Bells::Wait(int topic, uint64_t heard, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    Bell& bell = Of(topic);
    bell.sleepers.wait_for(lock, limit, [&] { return silenced || bell.rung != heard; });
    return !silenced;
}

void Bells::Listen(int topic, uint64_t heard, std::weak_ptr<const Waker> wake) {
    {
        const std::scoped_lock lock(mutex);
        Bell& bell = Of(topic);
        if (!silenced && bell.rung == heard) {
            // A listener that gave up on its own is dropped here, so a quiet bell does not gather them.
            std::erase_if(bell.listeners, [](const auto& listener) { return listener.expired(); });
            bell.listeners.push_back(std::move(wake));
            return;
        }
    }
    Wake({std::move(wake)});
}

void Bells::Silence(bool silent) {
    std::vector<std::weak_ptr<const Waker>> listeners;
    {
        const std::scoped_lock lock(mutex);
        silenced = silent;
        for (Bell& bell : bells) {
            bell.sleepers.notify_all();
            std::ranges::move(bell.listeners, std::back_inserter(listeners));
            bell.listeners.clear();
        }
    }
    Wake(std::move(listeners));
}

bool Bells::Silenced() {
    const std::scoped_lock lock(mutex);
    return silenced;
}

// Outside the lock, so that a waker may look at the bells again.
void Bells::Wake(std::vector<std::weak_ptr<const Waker>> listeners) {
    for (const auto& listener : listeners) {
        if (const auto wake = listener.lock()) (*wake)();
    }
}

Storage::Storage(const std::string& file, bool durable, Clock clock)
    : clock(std::move(clock)), lastNow(this->clock()), database(file, durable) {
    ReckonPowers();
}

// The ranking orders the accounts by the power stored beside each hero. Another version may reckon power otherwise, so
// it is reckoned again whenever the data is opened.
void Storage::ReckonPowers() {
    database.Begin();
    std::vector<std::pair<int, int>> changed;
    {
        auto rows = database.Query("SELECT id, hero, power FROM accounts");
        while (rows.Next()) {
            std::optional<Hero> hero = TryFromJson<Hero>(rows.Text(1));
            if (!hero) continue;  // answered as damaged when it is asked for
            Rules::Normalize(*hero);
            if (const int power = Rules::Power(*hero); power != rows.Int(2)) changed.emplace_back(rows.Int(0), power);
        }
    }
    for (const auto& [id, power] : changed) database.Run("UPDATE accounts SET power = ? WHERE id = ?", {power, id});
    database.Commit();
}

Transaction::Transaction(Storage& storage) : storage(storage), lock(storage.mutex), now(storage.clock()) {
    storage.lastNow = now;
    storage.database.Begin();
}

Transaction::~Transaction() {
    storage.database.Rollback();
}

World& Transaction::In(int world) {
    std::optional<World>& opened = worlds.at(world);
    return opened ? *opened : opened.emplace(*this, world);
}

void Transaction::Commit() {
    for (std::optional<World>& world : worlds) {
        if (world) world->Flush();
    }
    try {
        storage.database.Commit();
    } catch (const StorageError& error) {
        throw CommitError(error.what());
    }
    for (const int topic : topics) storage.bells.Ring(topic);
}

// Rankings read every hero for each full reply. Comparing the text keeps the cache true through rollbacks and through
// changes made by another process.
const Hero& Transaction::ParseHero(int account, std::string_view json) {
    Storage::ParsedHero& parsed = storage.heroes[account];
    if (parsed.json != json) {
        parsed.hero = FromJson<Hero>(json);
        Rules::Normalize(parsed.hero);
        parsed.json = json;
    }
    return parsed.hero;
}

}  // namespace jichuan::localstation
