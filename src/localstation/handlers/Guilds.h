// Who belongs to which guild. GuildHall.cpp holds the operations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "localstation/storage/World.h"

namespace jichuan::localstation {

struct GuildMember {
    int id = 0;
    int merit = 0;  // earned in this guild

    JICHUAN_RECORD(id, merit)
};

// Filed under `{id}`. It is erased when its last member leaves, and its id is never used again.
struct Guild {
    static constexpr char kKind[] = "guild";
    enum Skill { Meditation, Hunt, Harvest };

    int id = 0;
    std::string name;
    int head = 0;
    std::vector<int> elders;
    std::vector<GuildMember> members;  // the longest-standing first
    int points = 0;
    int fund = 0;
    std::array<int, 3> skills{};
    int wounds = 0;  // dealt to the present fiend
    int kills = 0;

    bool IsElder(int account) const;
    bool Leads(int account) const { return account == head || IsElder(account); }

    JICHUAN_RECORD(id, name, head, elders, members, points, fund, skills, wounds, kills)
};

// Filed under `{account}`. It outlasts the membership, so that changing guilds renews no daily limit.
struct Membership {
    static constexpr char kKind[] = "membership";

    int guild = 0;
    int merit = 0;  // left to spend
    int64_t rejoinAt = 0;
    int day = 0;  // of the two counts below
    int donations = 0;
    int raids = 0;

    JICHUAN_RECORD(guild, merit, rejoinAt, day, donations, raids)
};

// The id of the account's guild, or 0.
int GuildOf(World& world, int account);
// Null for 0 and for a dissolved guild.
const Guild* FindGuild(World& world, int id);
// Most points first, then the oldest.
std::vector<const Guild*> GuildStandings(World& world);

}  // namespace jichuan::localstation
