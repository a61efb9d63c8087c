#include "features/community/social/SocialPages.h"

#include <algorithm>
#include <array>

#include "base/Days.h"
#include "station/StationAddress.h"

namespace jichuan {
namespace {

constexpr std::array SocialTabs{"风云榜", "山友录", "山门", "留言簿", "传声"};

constexpr std::pair<std::string_view, SocialPage> kHubKeys[] = {
    {"social", SocialPage::Rank},
    {"friends", SocialPage::Friends},
    {"guild", SocialPage::Guild},
    {"chat", SocialPage::Chat},
};

// Null also when the reply names a guild that it does not list.
const Clan* OwnClan(const Reply& net) {
    const auto found = std::ranges::find(net.clans, net.clan, &Clan::id);
    return net.clan <= 0 || found == net.clans.end() ? nullptr : &*found;
}

}  // namespace

SocialPages::SocialPages(const Feature& feature, Chat& chat, PeerLists::SeeOutfit seeOutfit)
    : Feature(feature),
      chat(chat),
      frame(feature),
      board(feature, frame, chat),
      guild(feature, frame),
      wall(feature, frame, board),
      peers(feature, frame, board, guild, std::move(seeOutfit)) {}

void SocialPages::PresetChat(int channel, const ChatLine* letter) {
    BindSocialOwner();
    board.SetChat(channel);
    if (letter) board.Answer(*letter);
    Preset(SocialPage::Chat);
}

bool SocialPages::PresetKey(std::string_view key) {
    for (const auto& [name, page] : kHubKeys) {
        if (name != key) continue;
        if (session.net) Preset(page);
        return true;
    }
    return false;
}

void SocialPages::Refresh() {
    courier.Send(ChatFull() ? "channels" : "sync");
}

void SocialPages::Arrive() {
    if (ChatFull() || session.net->compact) Refresh();
}

bool SocialPages::SocialBack() {
    if (DropQuestions()) {
        shell.Draw();
        return true;
    }
    if (!frame.WithinGuild()) return false;
    OpenSocial(frame.Page() == SocialPage::Authority ? SocialPage::Members : SocialPage::Guild);
    return true;
}

bool SocialPages::DropQuestions() {
    const bool block = board.DropBlock();
    const bool operation = guild.DropOperation();
    return block || operation;
}

void SocialPages::ResetCommunity() {
    board.Reset();
    guild.ForgetMember();
}

void SocialPages::SignOut() {
    socialToken.clear();
    desiredSocial.reset();
}

void SocialPages::BindSocialOwner() {
    if (socialUser == session.net->id && socialToken == session.token) return;
    socialUser = session.net->id;
    socialToken = session.token;
    socialClan = -1;
    frame.Select(SocialPage::Rank);
    ResetCommunity();
}

void SocialPages::FollowGuildChange() {
    if (socialClan == session.net->clan) return;
    socialClan = session.net->clan;
    guild.ForgetName();
    wall.Forget();
    frame.Select(frame.WithinGuild() ? SocialPage::Guild : frame.Page());
}

void SocialPages::Social() {
    BindSocialOwner();
    if (desiredSocial) frame.Select(*std::exchange(desiredSocial, std::nullopt));
    FollowGuildChange();
    DrawHeader();
    DrawTabs();
    DrawSubPage();
}

void SocialPages::DrawHeader() {
    const Action toggle = [this] { chat.SetChatEnabled(!chat.Enabled()); };
    const Action refresh = [this] { Refresh(); };
    ui.Icon(Art::Goose, 48, 176, 80);
    ui.T(WorldName(session.net->world), 138, 174, 240, 84, 42, Ink, Left, true);
    if (ChatFull() && chat.Supported() && !board.AsksBlock()) {
        ui.B(chat.Enabled() ? "隐藏悬钮" : "开启悬钮", 384, 185, 164, 62, toggle, Gold, 24);
    } else {
        ui.T("更新于 " + FairTime(session.net->now, "HH:mm"), 380, 185, 162, 62, 22, Gold, Right);
    }
    ui.B("刷新", 556, 185, 118, 62, refresh, Green, 27);
}

void SocialPages::DrawTabs() {
    const SocialPage current = frame.WithinGuild() ? SocialPage::Guild : frame.Page();
    for (int i = 0; i < std::ssize(SocialTabs); ++i) {
        const auto tab = static_cast<SocialPage>(i);
        const float x = 44 + 128 * i;
        ui.B(SocialTabs[i], x, 272, 118, 65, frame.Opener(tab), tab == current ? Red : Green, 28);
        if (tab == SocialPage::Chat && tab != current) ui.Dot("chat", x + 96, 272);
    }
}

void SocialPages::DrawSubPage() {
    const SocialPage page = frame.Page();
    if (page == SocialPage::Chat) return board.Draw();
    if (page == SocialPage::Rank) return peers.DrawRanking();
    if (page == SocialPage::Friends) return peers.DrawFriends();
    if (const Clan* clan = OwnClan(*session.net)) return DrawGuildPage(*clan);
    if (page != SocialPage::Wall) return guild.SocialDirectory(session.net->clans);
    frame.SocialHint("入门后便可给同门留信", "挑一座山门，也可自立门户。", "去找山门", SocialPage::Guild);
}

void SocialPages::DrawGuildPage(const Clan& clan) {
    switch (frame.Page()) {
    case SocialPage::Wall: return wall.SocialWall(clan);
    case SocialPage::Members: return peers.DrawMembers(clan);
    case SocialPage::Leave: return guild.LeaveQuestion(clan);
    case SocialPage::Chamber: return guild.GuildResearch();
    case SocialPage::Supplies: return guild.GuildSupplies();
    case SocialPage::Authority: return guild.AuthorityPanel(session.net->players);
    default: return guild.SocialGuild(clan);
    }
}

}  // namespace jichuan
