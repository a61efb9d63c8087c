#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "station/Feature.h"

namespace jichuan {

class ChatBoard;
class GuildPages;
class SocialFrame;

// The three lists of players: the ranking, those whom the player follows, and the guild's members.
class PeerLists : Feature {
public:
    using SeeOutfit = std::function<void(const Peer&)>;

    PeerLists(const Feature& feature, SocialFrame& frame, ChatBoard& board, GuildPages& guild, SeeOutfit seeOutfit)
        : Feature(feature), frame(frame), board(board), guild(guild), seeOutfit(std::move(seeOutfit)) {}

    void DrawRanking();
    void DrawFriends();
    void DrawMembers(const Clan& clan);

private:
    using Peers = std::vector<const Peer*>;

    Peers Those(const std::function<bool(const Peer&)>& belongs) const;
    void SocialPeers(const Peers& list, std::string_view caption);
    void DrawRow(const Peer& peer, int place, float y);
    void DrawStanding(const Peer& peer, int place, float y);
    void DrawButtons(const Peer& peer, float y);

    SocialFrame& frame;
    ChatBoard& board;
    GuildPages& guild;
    SeeOutfit seeOutfit;
};

}  // namespace jichuan
