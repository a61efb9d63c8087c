/*
 * Turns what the operator typed into checked values and the worlds to work on. Text returns a
 * parameter as it stands, while Prose and Number throw InvalidData for what they can't accept.
 * WorldOf narrows down the list from Worlds by account name. An Errand keeps references to its
 * transaction and arguments, so both must outlive it.
 */
#include "localstation/Command.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "localstation/storage/Transaction.h"

namespace jichuan::localstation {

Errand::Errand(Transaction& transaction, const Arguments& arguments)
    : now(transaction.Now()), transaction(transaction), arguments(arguments) {}

std::string Errand::Text(std::string_view parameter, std::string_view otherwise) const {
    const auto found = arguments.find(parameter);
    return found == arguments.end() ? std::string(otherwise) : found->second;
}

std::string Errand::Prose(std::string_view parameter, int longest) const {
    const std::string text = Text(parameter);
    // The length is measured after trimming, so blanks around the text don't use up the limit.
    if (!IsUtf8(text) || IsBlank(text) || Utf16Length(Trim(text)) > longest) {
        throw InvalidData(fmt::format("{} must be a text of 1 to {} characters", parameter, longest));
    }
    return Trim(text);
}

int64_t Errand::Number(std::string_view parameter, int64_t least, int64_t most, int64_t otherwise) const {
    // The default is returned without a range check, so callers must pass one that suits them.
    if (!Has(parameter)) return otherwise;
    const auto number = ParseInteger<int64_t>(Text(parameter));
    if (!number || *number < least || *number > most) {
        throw InvalidData(fmt::format("{} must be a number from {} to {}", parameter, least, most));
    }
    return *number;
}

std::vector<World*> Errand::Worlds() {
    // The range check keeps the number within int and within the existing worlds.
    if (Has("--world")) return {&transaction.In(static_cast<int>(Number("--world", 0, kWorlds - 1, 0)))};
    std::vector<World*> worlds;
    for (int number = 0; number < kWorlds; ++number) worlds.push_back(&transaction.In(number));
    return worlds;
}

World& Errand::WorldOf(std::string_view name) {
    std::vector<World*> worlds = Worlds();
    std::erase_if(worlds, [&](World* world) { return !world->FindAccount(name); });
    if (worlds.empty()) throw InvalidData(fmt::format("there is no account named {}", name));
    // Can't happen with --world, as the list then has one entry at most.
    if (worlds.size() > 1) throw InvalidData(fmt::format("{} is in several worlds: choose one with --world", name));
    return *worlds.front();
}

}  // namespace jichuan::localstation
