#include "localstation/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "base/Errors.h"

namespace jichuan::localstation {
namespace {

// How long to wait for an operator command that holds the file. The client gives up after six seconds.
constexpr int kLockPatienceMs = 3000;

// Step n takes the schema from version n to n + 1. Features keep their state in `documents` and need no step.
constexpr const char* kSchemaSteps[] = {R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, world INTEGER NOT NULL, name TEXT NOT NULL,
        created INTEGER NOT NULL, rev INTEGER NOT NULL, hero TEXT NOT NULL,
        UNIQUE (world, name));
    CREATE TABLE sessions (
        token_hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL, device TEXT NOT NULL, platform TEXT NOT NULL,
        started INTEGER NOT NULL, expires INTEGER NOT NULL);
    CREATE INDEX sessions_of_account ON sessions (account);
    CREATE TABLE receipts (
        account INTEGER NOT NULL, rev INTEGER NOT NULL, rid TEXT NOT NULL, body TEXT NOT NULL,
        PRIMARY KEY (account, rev)) WITHOUT ROWID;
    CREATE TABLE documents (
        world INTEGER NOT NULL, kind TEXT NOT NULL, owner INTEGER NOT NULL, number INTEGER NOT NULL,
        label TEXT NOT NULL, body TEXT NOT NULL,
        PRIMARY KEY (world, kind, owner, number, label));
    CREATE INDEX documents_by_number ON documents (world, kind, number, owner, label);
)",
                                        R"(
    ALTER TABLE accounts ADD COLUMN power INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX accounts_by_power ON accounts (world, power DESC, id);
)"};

void Check(sqlite3* connection, int status) {
    if (status != SQLITE_OK) throw StorageError(sqlite3_errmsg(connection));
}

}  // namespace

Database::Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool Database::Rows::Next() {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(sqlite3_db_handle(statement.get()), status);
    return status == SQLITE_ROW;
}

int64_t Database::Rows::Number(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string_view Database::Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))};
}

Database::Database(const std::string& file, bool durable) : connection(nullptr, sqlite3_close) {
    try {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        Check(opened, status);
        sqlite3_busy_timeout(opened, kLockPatienceMs);
        Execute(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        Execute("PRAGMA journal_mode = WAL");
        Upgrade();
    } catch (const StorageError& error) {
        throw StorageError(fmt::format("cannot use the database {}: {}", file, error.what()));
    }
}

void Database::Upgrade() {
    Begin();
    const int64_t found = Number("PRAGMA user_version");
    const int64_t newest = std::ssize(kSchemaSteps);
    if (found < 0 || found > newest) throw StorageError("it was made by a newer version of this program");
    for (int64_t version = found; version < newest; ++version) {
        Execute(kSchemaSteps[version]);
        Execute(fmt::format("PRAGMA user_version = {}", version + 1).c_str());
    }
    Commit();
}

Database::Rows Database::Query(Sql sql, Values values) {
    auto found = prepared.find(sql.text);
    if (found == prepared.end()) {
        sqlite3_stmt* made = nullptr;
        Check(connection.get(), sqlite3_prepare_v2(connection.get(), sql.text, -1, &made, nullptr));
        found = prepared.try_emplace(sql.text, made, sqlite3_finalize).first;
    }
    sqlite3_stmt* statement = found->second.get();
    int index = 0;
    for (const auto& value : values) {
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            const char* bytes = text->empty() ? "" : text->data();  // a null pointer would bind NULL
            Check(connection.get(),
                  sqlite3_bind_text64(statement, index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        } else {
            Check(connection.get(), sqlite3_bind_int64(statement, index, std::get<int64_t>(value)));
        }
    }
    return Rows(statement);
}

void Database::Run(Sql sql, Values values) {
    Query(sql, values).Next();
}

int64_t Database::Number(Sql sql, Values values) {
    Rows rows = Query(sql, values);
    return rows.Next() ? rows.Number(0) : 0;
}

void Database::Begin() {
    Run("BEGIN IMMEDIATE");
}

void Database::Commit() {
    Run("COMMIT");
}

void Database::Rollback() noexcept {
    if (!sqlite3_get_autocommit(connection.get()))
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Execute(const char* script) {
    Check(connection.get(), sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr));
}

}  // namespace jichuan::localstation
