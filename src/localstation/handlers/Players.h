// How the players of one world stand to each other.
#pragma once

#include <string_view>
#include <vector>

#include "localstation/Context.h"

namespace jichuan::localstation {

// Filed under `{account}`.
struct Ties {
    static constexpr char kKind[] = "ties";

    std::vector<int> follows;
    std::vector<int> blocks;
    int giftDay = 0;
    std::vector<int> gifted;  // on that day

    JICHUAN_RECORD(follows, blocks, giftDay, gifted)
};

bool Follows(World& world, int follower, int followed);
// Whether either has blocked the other.
bool Estranged(World& world, int one, int other);

// The player that the request's `target` names. Refuses unless that is someone else in this world.
const Account& OtherPlayer(Context& context);
// Refuses unless `text` is one line of 1 to 60 characters, as chat and the guild wall take them.
void CheckSaying(std::string_view text);

// Everyone, the most powerful first, then the oldest account. What depends on the viewer is left unset.
std::vector<Peer> Ranking(World& world);

}  // namespace jichuan::localstation
