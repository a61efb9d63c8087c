#pragma once

#include <string>
#include <utility>
#include <vector>

#include "station/Feature.h"

namespace jichuan {

class SocialFrame;

// The guild's sub-pages: GuildPages.cpp has the directory, the hall and its rooms, GuildAuthority.cpp the roles and
// the panel of one member. The station enforces every rule.
class GuildPages : Feature {
public:
    static constexpr int kMostMembers = 30;

    GuildPages(const Feature& feature, SocialFrame& frame) : Feature(feature), frame(frame) {}

    void SocialDirectory(const std::vector<Clan>& clans);
    void SocialGuild(const Clan& clan);
    void LeaveQuestion(const Clan& clan);
    void GuildResearch();
    void GuildSupplies();
    void AuthorityPanel(const std::vector<Peer>& peers);

    const char* MemberRole(int id) const;
    void InspectMember(int id);

    // False when no operation was waiting for its confirmation.
    bool DropOperation() { return std::exchange(selectedOperation, nullptr) != nullptr; }
    void ForgetMember();
    void ForgetName() { guildName.clear(); }

    // Something done to a member, and what is asked before it is sent.
    struct Operation {
        const char* op;
        const char* question;
    };

private:
    enum class Role { Head, Elder, Member };

    const CommunityView& View() const;
    Role RoleOf(int id) const;

    void Found();
    void DrawListing(const Clan& clan, float y);
    void DrawChore(float y, int art, std::string_view title, std::string_view gain, std::string_view button,
                   std::string op, std::string_view today);
    void DrawFiend(const Clan& clan);
    void DrawDoors(const Clan& clan);
    bool DrawRoom(std::string_view title, std::string_view note);
    void DrawSkill(int row, int level, int art);

    void DrawQuestion(int member);
    void DrawPowers(int member);
    Action Propose(const Operation* operation);

    SocialFrame& frame;
    std::string guildName;
    int selectedMember = 0;
    const Operation* selectedOperation = nullptr;
};

}  // namespace jichuan
