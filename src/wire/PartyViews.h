// The night co-op.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "rules/LanternBattle.h"

namespace jichuan {

struct PartySeat {
    int id = 0;
    int power = 0;
    int path = 0;
    std::string name;
    bool locked = false;

    JICHUAN_RECORD(id, power, path, name, locked)
};

struct PartyListing {
    int room = 0;
    int tier = 0;
    int power = 0;
    std::string name;
    int64_t deadline = 0;

    JICHUAN_RECORD(room, tier, power, name, deadline)
};

struct PartyView {
    bool full = false;
    bool open = false;   // listed in the lobby
    bool ready = false;  // the guest is ready
    int room = 0;
    int tier = 0;
    int seat = 0;
    int remaining = 0;  // rewarded runs left today
    int choice = 0;     // -1 until a move is locked
    std::string state;
    std::string code;
    std::string message;
    std::string prize;
    int64_t serial = 0;  // raised by every visible change
    int64_t deadline = 0;
    std::vector<PartySeat> members;
    std::vector<PartyListing> rooms;
    std::optional<LanternDuel> duel;

    JICHUAN_RECORD(full, open, ready, room, tier, seat, remaining, choice, state, code, message, prize, serial,
                   deadline, members, rooms, duel)
};

}  // namespace jichuan
