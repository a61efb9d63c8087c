#include "engine/Resources.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/Disk.h"
#include "base/Errors.h"

namespace jichuan {
namespace {

std::string ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
}

std::string XdgFolder(const char* variable, std::string_view underHome, std::string_view application) {
    const char* chosen = std::getenv(variable);
    if (chosen && chosen[0] == '/') return fmt::format("{}/{}", chosen, application);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/{}", home ? home : ".", underHome, application);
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

std::string DefaultDataFolder(std::string_view application) {
    return XdgFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string DefaultConfigFolder(std::string_view application) {
    return XdgFolder("XDG_CONFIG_HOME", ".config", application);
}

void PrepareDataFolder(const Disk& disk, const std::string& folder) {
    disk.MakeFolder(folder);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw StorageError("Cannot write in the data folder " + folder);
}

}  // namespace jichuan
