#pragma once

#include <functional>
#include <optional>
#include <string>

#include "features/community/chat/ChatBoard.h"
#include "features/community/social/GuildPages.h"
#include "features/community/social/GuildWall.h"
#include "features/community/social/PeerLists.h"
#include "features/community/social/SocialFrame.h"

namespace jichuan {

// The social page: its header and tabs, and which of its sub-pages is drawn.
class SocialPages : Feature {
public:
    SocialPages(const Feature& feature, Chat& chat, PeerLists::SeeOutfit seeOutfit);

    void Social();
    void OpenSocial(SocialPage page) { frame.OpenSocial(page); }

    // These choose what the page shows when it is next drawn.
    void Preset(SocialPage page) { desiredSocial = page; }
    void PresetChat(int channel, const ChatLine* letter);
    // False for a key of the hub that names none of the tabs.
    bool PresetKey(std::string_view key);

    bool ChatFull() const { return session.page == "social" && frame.Page() == SocialPage::Chat; }
    bool ShowsNewestLines() const { return ChatFull() && board.ShowsNewestLines(); }

    void Refresh();
    // On entering the page: fetches what the reply in hand may lack.
    void Arrive();
    bool SocialBack();
    // Withdraws the questions that wait for a confirmation; false when there were none.
    bool DropQuestions();
    void ResetCommunity();
    void SignOut();

private:
    void BindSocialOwner();
    void FollowGuildChange();
    void DrawHeader();
    void DrawTabs();
    void DrawSubPage();
    void DrawGuildPage(const Clan& clan);

    Chat& chat;
    SocialFrame frame;
    ChatBoard board;
    GuildPages guild;
    GuildWall wall;
    PeerLists peers;

    std::optional<SocialPage> desiredSocial;
    int socialUser = 0;
    std::string socialToken;
    int socialClan = -1;  // as of the last drawing
};

}  // namespace jichuan
