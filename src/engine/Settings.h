#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/Disk.h"

namespace jichuan {

// The device's key-value store. Changes stay in memory until `Flush`.
class Settings {
public:
    // Reads settings.json in `folder`. A damaged file is set aside, and the store starts empty.
    // With no folder, nothing is ever stored.
    Settings(const Disk& disk, const std::string& folder);

    // A key that is missing, or holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    // Stores all changes, or throws StorageError and keeps them for the next try.
    void Flush();
    // For preferences that may as well last only this run: logs a failure and returns false.
    bool TryFlush();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void SetAside(std::string_view reason);
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    const Disk& disk;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace jichuan
