/*
 * Finds the program's own files from where the executable lies, and checks that the data folder
 * can be written.
 */
#include "engine/Resources.h"

#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "base/Disk.h"
#include "base/Errors.h"

namespace jichuan {
namespace {

std::string ShareFolder() {
    // A program at /opt/app/bin/game gives /opt/app/share.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

}  // namespace

Resources::Resources(std::string folder) : folder(folder.empty() ? ShareFolder() : std::move(folder)) {}

std::string Resources::Path(std::string_view name) const {
    return fmt::format("{}/{}", folder, name);
}

std::optional<std::string> Resources::Read(std::string_view name) const {
    try {
        return Disk().Read(Path(name));
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

void PrepareDataFolder(const Disk& disk, const std::string& folder) {
    disk.MakeFolder(folder);
    // Creating a file in a folder takes the right to search it as well as to write in it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw StorageError("Cannot write in the data folder " + folder);
}

}  // namespace jichuan
