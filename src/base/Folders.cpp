/*
 * Builds an application's folder paths from the environment without creating them.
 */
#include "base/Folders.h"

#include <fmt/core.h>

#include <cstdlib>

namespace jichuan {
namespace {

std::string XdgFolder(const char* variable, std::string_view underHome, std::string_view application) {
    const char* chosen = std::getenv(variable);
    // Only an absolute path counts; an unset, empty or relative value falls back to the home
    // folder, or to the current one without HOME.
    if (chosen && chosen[0] == '/') return fmt::format("{}/{}", chosen, application);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/{}", home ? home : ".", underHome, application);
}

}  // namespace

std::string DefaultDataFolder(std::string_view application) {
    return XdgFolder("XDG_DATA_HOME", ".local/share", application);
}

std::string DefaultConfigFolder(std::string_view application) {
    return XdgFolder("XDG_CONFIG_HOME", ".config", application);
}

}  // namespace jichuan
