#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localstation/storage/World.h"

namespace jichuan::localstation {

// What the operator typed, by parameter name: {{"NAME", "阿栗"}, {"--world", "1"}}. A flag's value is empty.
using Arguments = std::map<std::string, std::string, std::less<>>;

// One run of an operator command, in one transaction. To refuse, throw: the message is the line that the operator sees.
class Errand {
public:
    Errand(Transaction& transaction, const Arguments& arguments);

    const int64_t now;

    bool Has(std::string_view parameter) const { return arguments.contains(parameter); }
    std::string Text(std::string_view parameter, std::string_view otherwise = "") const;
    // A required text for players to read, trimmed, of at most `longest` characters.
    std::string Prose(std::string_view parameter, int longest) const;
    int64_t Number(std::string_view parameter, int64_t least, int64_t most, int64_t otherwise) const;

    // The one that --world names, or all of them.
    std::vector<World*> Worlds();
    // The one among Worlds() that has an account of this name.
    World& WorldOf(std::string_view name);

private:
    Transaction& transaction;
    const Arguments& arguments;
};

// A sub-command of jichuan-station. Each also takes --data, --world and --clock-file.
struct Command {
    struct Parameter {
        std::string name;  // "--option", or "WORD" for a required positional
        std::string help;
        bool flag = false;  // an option without a value
    };

    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    std::string (*run)(Errand& errand);  // returns what is printed
};

}  // namespace jichuan::localstation
