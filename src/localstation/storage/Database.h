#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace jichuan::localstation {

// The station's SQLite file. One thread at a time may use it. Every failure is a StorageError.
class Database {
public:
    // A statement can only be made from a literal, so values have no way in but as bound parameters.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };
    using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

    // The result of a query, read a row at a time.
    class Rows {
    public:
        bool Next();
        int64_t Number(int column) const;
        int Int(int column) const { return static_cast<int>(Number(column)); }
        std::string_view Text(int column) const;  // valid until Next

    private:
        friend Database;
        explicit Rows(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    // Creates or upgrades the file. A `durable` commit has reached the disk when it returns.
    Database(const std::string& file, bool durable);

    Rows Query(Sql sql, Values values = {});
    void Run(Sql sql, Values values = {});
    // The first column of the first row, or 0.
    int64_t Number(Sql sql, Values values = {});

    void Begin();
    void Commit();
    void Rollback() noexcept;

private:
    void Execute(const char* script);
    void Upgrade();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> prepared;
};

}  // namespace jichuan::localstation
