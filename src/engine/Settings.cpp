/*
 * Keeps numbers and strings under keys in memory and mirrors them to one JSON file. The
 * constructor fills the map from disk, the setters and Remove touch only the map and raise
 * `changed`, and Flush writes the whole map back when that flag is up. The disk is held by
 * reference, so it must outlive the store.
 */
#include "engine/Settings.h"

#include "base/Log.h"
#include "base/Record.h"

namespace jichuan {
namespace {

// Flush fills either the number or the text, which is how Load tells the two kinds apart. With
// both present, the number wins.
struct StoredSetting {
    std::string key;
    std::optional<int> number;
    std::optional<std::string> text;
    JICHUAN_RECORD(key, number, text)
};

}  // namespace

Settings::Settings(const Disk& disk, const std::string& folder) : disk(disk) {
    // An empty path is what later tells Flush to write nothing.
    if (folder.empty()) return;
    path = folder + "/settings.json";
    try {
        Load();
    } catch (const InvalidData& error) {
        SetAside(error.what());
    } catch (const StorageError& error) {
        SetAside(error.what());
    }
}

void Settings::Load() {
    // The whole list is parsed before the first entry is stored, so a parse failure leaves the map
    // empty.
    for (const StoredSetting& stored : FromJson<std::vector<StoredSetting>>(disk.Read(path).value_or("[]"))) {
        values[stored.key] = stored.number ? Value(*stored.number) : Value(stored.text.value_or(""));
    }
}

void Settings::SetAside(std::string_view reason) {
    Log::Warning("Starting with fresh settings. {}", reason);
    try {
        disk.Move(path, path + ".damaged");
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

template <class T>
const T* Settings::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Settings::Set(std::string_view key, Value value) {
    // A new entry starts as the number 0, so setting a new key to 0 compares equal. `added` is
    // what still marks that as a change.
    const auto [entry, added] = values.try_emplace(std::string(key));
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Settings::Remove(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Settings::Flush() {
    if (!changed || path.empty()) return;
    std::vector<StoredSetting> stored;
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        stored.push_back(number ? StoredSetting{key, *number} : StoredSetting{key, {}, std::get<std::string>(value)});
    }
    disk.Write(path, ToJson(stored));
    // Reached only when the write did not throw, so a failed Flush leaves the flag up.
    changed = false;
}

bool Settings::TryFlush() {
    try {
        Flush();
        return true;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace jichuan
