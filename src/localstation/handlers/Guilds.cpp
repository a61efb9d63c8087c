/*
 * Answers which guild an account belongs to, finds guilds by id and ranks them by points. The
 * ranking holds pointers to the world's own records, and its stable sort keeps ties in stored
 * order.
 */
#include "localstation/handlers/Guilds.h"

#include <algorithm>

namespace jichuan::localstation {

bool Guild::IsElder(int account) const {
    return std::ranges::count(elders, account) > 0;
}

int GuildOf(World& world, int account) {
    return world.Read<Membership>({account}).guild;
}

const Guild* FindGuild(World& world, int id) {
    return id > 0 ? world.Find<Guild>({id}) : nullptr;
}

std::vector<const Guild*> GuildStandings(World& world) {
    std::vector<const Guild*> guilds;
    for (const Filed<Guild>& guild : world.All<Guild>()) guilds.push_back(guild.value);
    std::ranges::stable_sort(guilds, std::greater(), &Guild::points);
    return guilds;
}

}  // namespace jichuan::localstation
