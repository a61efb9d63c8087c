#include "features/community/social/PeerLists.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/community/chat/ChatBoard.h"
#include "features/community/social/GuildPages.h"
#include "features/community/social/SocialFrame.h"
#include "rules/Tables.h"

namespace jichuan {
namespace {

constexpr size_t kRanked = 100;

}  // namespace

PeerLists::Peers PeerLists::Those(const std::function<bool(const Peer&)>& belongs) const {
    Peers list;
    for (const Peer& peer : session.net->players) {
        if (belongs(peer)) list.push_back(&peer);
    }
    return list;
}

void PeerLists::DrawRanking() {
    Peers list = Those([](const Peer&) { return true; });
    list.resize(std::min(list.size(), kRanked));
    const auto me = std::ranges::find(list, session.net->id, &Peer::id);
    const std::string standing = me == list.end() ? "暂未入榜" : fmt::format("我排第 {} 名", me - list.begin() + 1);
    SocialPeers(list, fmt::format("{}    ·    今日切磋 {}/10", standing, session.h->duels));
}

void PeerLists::DrawFriends() {
    const Peers list = Those(&Peer::friend_);
    SocialPeers(list,
                fmt::format("关注 {}/30    ·    赠礼 {}/3    ·    免费赠 20 钱", list.size(), session.net->gifts));
}

void PeerLists::DrawMembers(const Clan& clan) {
    SocialPeers(Those([&](const Peer& peer) { return peer.clan == clan.id; }),
                fmt::format("{}  ·  同门 {}/30", clan.name, clan.members));
}

void PeerLists::SocialPeers(const Peers& list, std::string_view caption) {
    ui.T(caption, 50, 352, 620, 54, 24, Green);
    if (list.empty()) {
        return frame.SocialHint("山友录还是空的", "到风云榜关注山友，就能免费送礼。", "看看风云榜", SocialPage::Rank);
    }
    frame.Rows(list.size(), 5, 418, 120, [&](int row, float y) { DrawRow(*list[row], row + 1, y); });
}

void PeerLists::DrawRow(const Peer& peer, int place, float y) {
    const bool me = peer.id == session.net->id;
    const bool ranking = frame.Page() == SocialPage::Rank;
    const float x = ranking ? 160 : 66;
    const float width = ranking ? 288 : 272;
    const std::string title =
        frame.Page() == SocialPage::Members ? guild.MemberRole(peer.id) : At(Rules::Paths, peer.path);

    ui.Box(47, y, 626, 111, me ? Cream : Pale);
    if (ranking) DrawStanding(peer, place, y);
    ui.T(peer.name, x, y + 8, width, 52, 29, me ? Red : Ink, Left);
    ui.T(fmt::format("{} {}重  ·  战力 {}", title, peer.level, peer.power), x, y + 60, width, 42, 22, Green, Left);
    if (!me) return DrawButtons(peer, y);
    ui.T(fmt::format("我  ·  胜 {} 次", peer.wins), 450, y + 10, 206, 48, 24, Red, Right);
    ui.T(fmt::format("过关 {}  ·  登塔 {}", peer.stage, peer.tower), 450, y + 60, 206, 42, 21, Gold, Right);
}

void PeerLists::DrawStanding(const Peer& peer, int place, float y) {
    const float badge = place < 100 ? 32 : 42;
    ui.Actor(Figure::Ali, 114, y + 105, 88, false, std::max(peer.outfit, 0));
    ui.Box(53, y + 6, badge, 32, place <= 3 ? Red : Green, 16);
    ui.T(std::to_string(place), 53, y + 6, badge, 32, 20, Cream);
    ui.TapArea(47, y, 400, 111, [this, peer] { seeOutfit(peer); });
}

void PeerLists::DrawButtons(const Peer& peer, float y) {
    const float top = y + 22;
    const bool friends = frame.Page() == SocialPage::Friends;
    const Action write = [this, id = peer.id, name = peer.name] { board.ComposeLetter(id, name); };
    const Action inspect = [this, id = peer.id] { guild.InspectMember(id); };

    ui.B(friends ? "私信" : "切磋", 562, top, 102, 66, friends ? write : frame.Sender("duel", peer.id), Red, 26);
    ui.B(peer.friend_ ? "取关" : "关注", 456, top, 102, 66, frame.Sender(peer.friend_ ? "unfriend" : "friend", peer.id),
         peer.friend_ ? Gold : Green, 26);
    if (frame.Page() == SocialPage::Members) {
        ui.B("同门录", 340, top, 112, 66, inspect, Green, 26);
    } else if (friends && peer.gifted) {
        ui.T("已送", 350, top, 102, 66, 24, Gold);
    } else if (friends) {
        ui.B("赠礼", 350, top, 102, 66, frame.Sender("gift", peer.id), Green, 26);
    }
}

}  // namespace jichuan
