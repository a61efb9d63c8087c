#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace jichuan::localstation {

class Database;

// Tells apart the documents of one kind. Use the parts that you need: `{}` is one for the whole world, `{id}` one for
// each account or guild, `{id, week}` one for each account and week, `{.label = code}` one for each text.
struct Key {
    int owner = 0;
    int64_t number = 0;
    std::string label;

    auto operator<=>(const Key&) const = default;
};

template <class T>
struct Filed {
    Key key;
    const T* value;

    const T& operator*() const { return *value; }
    const T* operator->() const { return value; }
};

// One world's stored state within one transaction. A document is any record that names its kind:
//
//     struct Visits {
//         static constexpr char kKind[] = "visits";
//         int days = 0;
//         JICHUAN_RECORD(days)
//     };
//
// There is no saving: what Edit returns is stored when the transaction commits, or not at all. A document is loaded
// once, so every reference to it sees every change and stays valid until the transaction ends.
class Documents {
public:
    Documents(Database& database, int world) : database(database), world(world) {}

    // A document that does not exist reads as its default.
    template <class T>
    const T& Read(const Key& key = {}) {
        return *static_cast<const T*>(Open(KindOf<T>(), key).value.get());
    }

    // Null when it does not exist.
    template <class T>
    const T* Find(const Key& key = {}) {
        const Sheet& sheet = Open(KindOf<T>(), key);
        return sheet.exists ? static_cast<const T*>(sheet.value.get()) : nullptr;
    }

    // Creates it when it does not exist.
    template <class T>
    T& Edit(const Key& key = {}) {
        Sheet& sheet = Open(KindOf<T>(), key);
        sheet.exists = sheet.edited = true;
        return *static_cast<T*>(sheet.value.get());
    }

    // References to the document read as its default afterwards.
    template <class T>
    void Erase(const Key& key) {
        Edit<T>(key) = T{};
        Open(KindOf<T>(), key).exists = false;
    }

    // Listings are in key order and include the changes of this transaction.
    template <class T>
    std::vector<Filed<T>> All() {
        return Typed<T>(List(KindOf<T>(), Filter::None, 0));
    }
    template <class T>
    std::vector<Filed<T>> OwnedBy(int owner) {
        return Typed<T>(List(KindOf<T>(), Filter::Owner, owner));
    }
    template <class T>
    std::vector<Filed<T>> Numbered(int64_t number) {
        return Typed<T>(List(KindOf<T>(), Filter::Number, number));
    }

    // 1, 2, 3... for each name.
    int NextId(std::string_view sequence);

protected:
    void FlushDocuments();

    Database& database;
    const int world;

private:
    struct Kind {
        std::string_view name;
        const codec::Type* type;
        std::shared_ptr<void> (*make)();
    };
    struct Sheet {
        const codec::Type* type;
        std::shared_ptr<void> value;
        std::string stored;  // empty: not in the database
        bool exists = false;
        bool edited = false;
    };
    enum class Filter { None, Owner, Number };

    template <class T>
    static Kind KindOf() {
        return {T::kKind, &codec::Describe<T>::type, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    }

    template <class T>
    std::vector<Filed<T>> Typed(const std::vector<Key>& keys) {
        std::vector<Filed<T>> filed;
        for (const Key& key : keys) filed.push_back({key, &Read<T>(key)});
        return filed;
    }

    Sheet& Open(const Kind& kind, const Key& key);
    Sheet& Load(const Kind& kind, const Key& key, std::string_view stored);
    std::vector<Key> List(const Kind& kind, Filter filter, int64_t wanted);
    void Flush(std::string_view kind);

    std::map<std::string_view, std::map<Key, Sheet>> sheets;
};

}  // namespace jichuan::localstation
