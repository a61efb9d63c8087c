#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localstation/Command.h"
#include "localstation/Context.h"
#include "localstation/Deeds.h"

namespace jichuan::localstation {

class Line;

using Step = void (*)(Context& context);

// What one `op` of /api does. Whether it is a write is for IsWrite to say.
struct Operation {
    std::string_view op;
    // Carries the request out. Not called for a stale write or for one that was already applied.
    Step handle = nullptr;
    // Fills in the operation's own view, last of all. Also called for those two, so it must not trust the arguments.
    Step view = nullptr;
    // Asked before a write: whether it was made on a view that has changed although the account has not. It is then
    // answered "STALE", with the fresh view. Null when it is in time, else what the player is told.
    const char* (*outdated)(Context& context) = nullptr;
};

// A path beside /api. Takes the posted body and returns the answer's; see Line for what it can do.
struct Channel {
    std::string_view path;
    std::string (*answer)(Line& line, std::string_view body);
};

// All that one feature adds to the station. Every part may be left out.
struct Feature {
    std::vector<Operation> operations;
    // Before the handler of any request, sign-in included: settles what time or other players have brought about.
    Step catchUp = nullptr;
    // Hears what the player has done.
    void (*count)(Context& context, Deed deed, int times) = nullptr;
    // After the handler, for every reply: the pending counters and the views that a compact reply does not inherit.
    Step everyReply = nullptr;
    // Then, unless the reply is compact: the views that pages reuse without fetching. `shop`, `inbox` and
    // `community` are there to be filled in.
    Step fullReply = nullptr;
    std::vector<Channel> channels;
    std::vector<Command> commands;
};

// The table in Features.cpp.
const std::vector<Feature>& Features();

}  // namespace jichuan::localstation
