#include "features/community/social/GuildPages.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "features/community/social/SocialFrame.h"
#include "rules/Catalogs.h"
#include "rules/Core.h"

namespace jichuan {

// All zeros when the station sends none.
const CommunityView& GuildPages::View() const {
    static const CommunityView kNone;
    return session.net->community ? *session.net->community : kNone;
}

void GuildPages::SocialDirectory(const std::vector<Clan>& clans) {
    const int64_t now = session.Now();
    const std::string status = View().rejoinAt > now
                                   ? fmt::format("离门休整中 · {}秒后可重新入门", View().rejoinAt - now)
                                   : "共建山门可加快静修，也能与同门合力挑战首领。";
    ui.T(status, 50, 352, 620, 54, 24, Green);
    frame.Entry(guildName, "山门名，2 至 10 字", 10, "开创山门", 416, [this] { Found(); });
    if (clans.empty()) return frame.Vacant(Art::Lodge, "此山还没有山门，来做开山人吧。");
    frame.Rows(clans.size(), 4, 514, 127, [&](int row, float y) { DrawListing(clans[row], y); });
}

void GuildPages::Found() {
    const std::string name = Trim(guildName);
    if (Utf16Length(name) < 2) return shell.Tell("请先起个两字以上的门名");
    courier.Send("create", 0, name);
}

void GuildPages::DrawListing(const Clan& clan, float y) {
    ui.Box(47, y, 626, 117, Pale);
    ui.T(fmt::format("{}  ·  {}级", clan.name, clan.level), 68, y + 10, 460, 54, 29, Ink, Left);
    ui.T(fmt::format("{}/30人    贡献 {}    静修 +{}%", clan.members, clan.points, clan.bonus), 68, y + 62, 460, 44, 23,
         Green, Left);
    if (clan.members >= kMostMembers) {
        ui.T("已满", 540, y + 24, 118, 68, 26, Gold);
    } else {
        ui.B("加入", 540, y + 24, 118, 68, frame.Sender("join", clan.id), Green, 28);
    }
}

void GuildPages::SocialGuild(const Clan& clan) {
    const Reply& net = *session.net;
    ui.Icon(Art::Lodge, 50, 354, 108);
    ui.T(clan.name, 172, 352, 390, 68, 40, Ink, Left, true);
    ui.T(MemberRole(net.id), 566, 358, 96, 56, 26, Red, Right);
    ui.T(fmt::format("{}级   ·   贡献 {}   ·   静修 +{}%", clan.level, clan.points, clan.bonus), 174, 418, 490, 46, 24,
         Green, Left);

    ui.Box(47, 484, 626, 168, Pale);
    DrawChore(484, Art::Coins, "修缮山门", "贡献 +1，山勋 +5，山资 +2\n每 5 贡献升一级，上限 10 级", "捐 50 钱",
              "donate", fmt::format("今日 {}/5", net.donations));
    ui.Box(47, 666, 626, 244, Pale);
    DrawChore(666, Art::Tower, "合力驱山魈", fmt::format("钱 +{}，山勋 +3，山资 +1", 10 * int64_t{View().harvest} + 60),
              "挑战", "raid", fmt::format("今日 {}/3", net.raids));
    DrawFiend(clan);
    DrawDoors(clan);
}

void GuildPages::DrawChore(float y, int art, std::string_view title, std::string_view gain, std::string_view button,
                           std::string op, std::string_view today) {
    ui.Icon(art, 62, y + 34, 94);
    ui.T(title, 170, y + 14, 320, 58, 33, Ink, Left, true);
    ui.T(gain, 170, y + 76, 326, 74, 22, Gold, Align::UpperLeft);
    ui.B(button, 498, y + 26, 162, 70, frame.Sender(std::move(op)), Red, 28);
    ui.T(today, 498, y + 100, 162, 42, 22, Gold);
}

void GuildPages::DrawFiend(const Clan& clan) {
    const float fill = 578 * Clamp01(static_cast<float>(clan.hp) / std::max(clan.maxHp, 1));
    ui.Box(71, 824, 578, 16, Cream, 8);
    if (fill >= 1) ui.Box(71, 824, fill, 16, Red, 8);
    ui.T(fmt::format("气血 {} / {}    ·    已击败 {} 次", clan.hp, clan.maxHp, clan.kills), 71, 850, 578, 46, 23, Ink);
}

void GuildPages::DrawDoors(const Clan& clan) {
    ui.B(fmt::format("同门 {}", clan.members), 47, 930, 156, 70, frame.Opener(SocialPage::Members), Green, 27);
    ui.B("山门技艺", 211, 930, 172, 70, frame.Opener(SocialPage::Chamber), Green, 27);
    ui.B("山勋铺", 391, 930, 152, 70, frame.Opener(SocialPage::Supplies), Red, 27);
    ui.B("离门", 551, 930, 122, 70, frame.Opener(SocialPage::Leave), Gold, 27);

    ui.T(fmt::format("山勋 {}   ·   山资 {}", View().credit, View().fund), 60, 1026, 294, 70, 24, Gold, Left);
    ui.B("合灶", 362, 1026, 122, 70, Link("feast"), Green, 27);
    ui.Dot("feast", 462, 1028);
    ui.B("山门联赛", 494, 1026, 179, 70, Link("league"), Red, 27);
    if (shell.ReadyDot("league")) ui.Box(654, 1030, 14, 14, Yellow, 7);
}

void GuildPages::LeaveQuestion(const Clan& clan) {
    ui.Icon(Art::Lodge, 270, 400, 180);
    ui.T("离开「" + clan.name + "」？", 60, 600, 600, 90, 40, Ink, Mid, true);
    ui.T("离门后山勋保留，十分钟内无法加入或创建山门。\n门主离门时优先由长老继任。若为最后一人，山门解散，留言清除。",
         40, 710, 640, 120, 21, Red);
    frame.Choose("留下", frame.Opener(SocialPage::Guild), "确认离开", frame.Sender("leave"), 900);
}

// What the research chamber and the merit shop share. False when the station has neither.
bool GuildPages::DrawRoom(std::string_view title, std::string_view note) {
    if (!session.net->community) {
        frame.SocialHint("请更新服务器", "", "返回", SocialPage::Guild);
        return false;
    }
    ui.T(title, 50, 352, 620, 58, 30, Ink);
    ui.T(note, 50, 408, 620, 46, 23, Gold);
    ui.B("返回山门", 210, 1032, 300, 70, frame.Opener(SocialPage::Guild), Green, 28);
    return true;
}

void GuildPages::GuildResearch() {
    const CommunityView& view = View();
    if (!DrawRoom(fmt::format("山门技艺    ·    可用山资 {}", view.fund), "由门主或长老提升，所有同门受益")) return;
    DrawSkill(0, view.meditation, Art::Lodge);
    DrawSkill(1, view.hunt, Art::Tower);
    DrawSkill(2, view.harvest, Art::Coins);
}

void GuildPages::DrawSkill(int row, int level, int art) {
    const float y = 472 + 182 * row;
    ui.Box(47, y, 626, 168, Pale);
    ui.Icon(art, 64, y + 30, 106);
    ui.T(fmt::format("{}  {}/5", CommunityCatalog::Skills[row], level), 186, y + 24, 300, 60, 32, Ink, Left);
    ui.T("每级" + CommunityCatalog::Benefits[row], 186, y + 90, 300, 48, 24, Green, Left);
    if (level >= CommunityCatalog::MaxTech) {
        ui.T("已圆满", 498, y + 50, 162, 68, 26, Gold);
        return;
    }
    const int cost = CommunityCatalog::Cost(std::max(level, 0));
    const bool leads = RoleOf(session.net->id) != Role::Member;
    if (leads) ui.B("升一级", 498, y + 26, 162, 70, frame.Sender("tech", row), View().fund < cost ? Gold : Red, 28);
    ui.T(fmt::format("需山资 {}", cost), 498, y + (leads ? 100 : 63), 162, 42, 22, Gold);
}

void GuildPages::GuildSupplies() {
    const int credit = View().credit;
    if (!DrawRoom(fmt::format("山勋铺   ·   持有 {}", credit), "修缮山门或参加驱魈可获得山勋，离门后保留。")) return;
    for (int row = 0; row < std::ssize(CommunityCatalog::Items); ++row) {
        const std::string& id = CommunityCatalog::Items[row];
        const Rules::Item& item = *Rules::Lookup(id);
        const int price = CommunityCatalog::Prices[row];
        const float y = 472 + 137 * row;
        ui.Box(47, y, 626, 125, Pale);
        ui.Icon(item.icon, 64, y + 16, 92);
        ui.T(fmt::format("{} ×{}", item.name, CommunityCatalog::Amounts[row]), 174, y + 12, 290, 56, 29, Ink, Left);
        ui.T(fmt::format("持有 {}", Rules::Amount(*session.h, id)), 174, y + 68, 290, 44, 23, Green, Left);
        ui.B(fmt::format("兑  {} 山勋", price), 472, y + 27, 188, 70, frame.Sender("guildBuy", row),
             credit < price ? Gold : Red, 27);
    }
}

}  // namespace jichuan
