#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jichuan {

// Files that are never half written and survive a power cut. Every failure is a StorageError.
class Disk {
public:
    enum class Step { Read, Create, Write, Flush, Move, FlushFolder, Remove, MakeFolder, List };

    // Asked before every step; answering true makes that step fail. This is where tests inject faults.
    std::function<bool(Step step, const std::string& path)> fault;

    // Absent when there is no such file. Throws InvalidData for one longer than `maxBytes`.
    std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = SIZE_MAX) const;

    // Both write under a temporary name, flush, move into place and flush the folder. Only the owner may read the file.
    void Write(const std::string& path, std::string_view bytes) const;
    // Fails when the file exists, and leaves no file behind when it fails otherwise.
    void WriteNew(const std::string& path, std::string_view bytes) const;

    void Move(const std::string& from, const std::string& to) const;
    // Fails when `to` exists.
    void MoveNew(const std::string& from, const std::string& to) const;
    // A missing file is no error.
    void Remove(const std::string& path) const;

    // With any missing parents.
    void MakeFolder(const std::string& path) const;
    // The names in a folder, sorted; none when it is missing.
    std::vector<std::string> List(const std::string& folder) const;
    bool Exists(const std::string& path) const;

private:
    enum class Existing { Replace, Keep };

    void Enter(Step step, const std::string& path) const;
    void Place(const std::string& path, std::string_view bytes, Existing existing) const;
    void Rename(const std::string& from, const std::string& to, Existing existing) const;
    void FlushFolderOf(const std::string& path) const;
};

// A fresh folder that is removed, with all it holds, at the end of its life.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(std::string_view name) const { return path + "/" + std::string(name); }

private:
    std::string path;
};

}  // namespace jichuan
