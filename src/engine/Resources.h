#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Folders.h"

namespace jichuan {

class Disk;

// The files that come with the program.
class Resources {
public:
    // With no folder given: ../share from the running program, whatever the working folder.
    explicit Resources(std::string folder = {});

    const std::string& Folder() const { return folder; }
    // `name` is like "Lua/events.lua".
    std::string Path(std::string_view name) const;
    // Absent when the file is missing or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::string folder;
};

// Makes the folder if need be. Throws StorageError when files cannot be written in it.
void PrepareDataFolder(const Disk& disk, const std::string& folder);

}  // namespace jichuan
