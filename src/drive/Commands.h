#pragma once

#include <string>
#include <string_view>

namespace jichuan {

class Player;

extern const char* const kCommandHelp;

// Carries out one line of `jichuan-drive` and answers with one line of JSON.
std::string RunCommand(Player& player, std::string_view line);

}  // namespace jichuan
