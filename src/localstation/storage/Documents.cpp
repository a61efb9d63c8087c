#include "localstation/storage/Documents.h"

#include <stdexcept>

#include "localstation/storage/Database.h"

namespace jichuan::localstation {
namespace {

struct Sequence {
    static constexpr char kKind[] = "sequence";
    int last = 0;

    JICHUAN_RECORD(last)
};

}  // namespace

int Documents::NextId(std::string_view sequence) {
    return ++Edit<Sequence>({.label = std::string(sequence)}).last;
}

Documents::Sheet& Documents::Open(const Kind& kind, const Key& key) {
    auto& ofKind = sheets[kind.name];
    if (!ofKind.empty() && ofKind.begin()->second.type != kind.type) {
        throw std::logic_error("two records claim the kind " + std::string(kind.name));
    }
    if (const auto found = ofKind.find(key); found != ofKind.end()) return found->second;

    auto rows = database.Query(
        "SELECT body FROM documents WHERE world = ? AND kind = ? AND owner = ? AND number = ? AND label = ?",
        {world, kind.name, key.owner, key.number, key.label});
    return Load(kind, key, rows.Next() ? rows.Text(0) : "");
}

Documents::Sheet& Documents::Load(const Kind& kind, const Key& key, std::string_view stored) {
    Sheet sheet{.type = kind.type, .value = kind.make(), .stored = std::string(stored), .exists = !stored.empty()};
    if (sheet.exists) codec::Read(*kind.type, sheet.value.get(), stored);
    return sheets[kind.name].emplace(key, std::move(sheet)).first->second;
}

std::vector<Key> Documents::List(const Kind& kind, Filter filter, int64_t wanted) {
    constexpr Database::Sql kAll =
        "SELECT owner, number, label, body FROM documents WHERE world = ? AND kind = ? ORDER BY 1, 2, 3";
    constexpr Database::Sql kOwned =
        "SELECT owner, number, label, body FROM documents WHERE world = ? AND kind = ? AND owner = ? ORDER BY 2, 3";
    constexpr Database::Sql kNumbered =
        "SELECT owner, number, label, body FROM documents WHERE world = ? AND kind = ? AND number = ? ORDER BY 1, 3";

    Flush(kind.name);
    auto rows = filter == Filter::None
                    ? database.Query(kAll, {world, kind.name})
                    : database.Query(filter == Filter::Owner ? kOwned : kNumbered, {world, kind.name, wanted});
    std::vector<Key> keys;
    while (rows.Next()) {
        const Key& key = keys.emplace_back(Key{rows.Int(0), rows.Number(1), std::string(rows.Text(2))});
        if (!sheets[kind.name].contains(key)) Load(kind, key, rows.Text(3));
    }
    return keys;
}

void Documents::FlushDocuments() {
    for (const auto& [kind, ofKind] : sheets) Flush(kind);
}

void Documents::Flush(std::string_view kind) {
    for (auto& [key, sheet] : sheets[kind]) {
        if (!sheet.edited) continue;
        std::string body = sheet.exists ? codec::Write(*sheet.type, sheet.value.get()) : "";
        if (body == sheet.stored) continue;
        if (sheet.exists) {
            database.Run(
                "INSERT INTO documents VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
                {world, kind, key.owner, key.number, key.label, body});
        } else {
            database.Run(
                "DELETE FROM documents WHERE world = ? AND kind = ? AND owner = ? AND number = ? AND label = ?",
                {world, kind, key.owner, key.number, key.label});
        }
        sheet.stored = std::move(body);
    }
}

}  // namespace jichuan::localstation
