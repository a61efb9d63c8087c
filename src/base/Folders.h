#pragma once

#include <string>
#include <string_view>

namespace jichuan {

// $XDG_DATA_HOME/<application> and $XDG_CONFIG_HOME/<application>, with their usual fallbacks under the home folder.
std::string DefaultDataFolder(std::string_view application);
std::string DefaultConfigFolder(std::string_view application);

}  // namespace jichuan
