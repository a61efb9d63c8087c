#include <fmt/core.h>

#include <algorithm>

#include "features/community/social/GuildPages.h"
#include "features/community/social/SocialFrame.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

constexpr GuildPages::Operation kAppoint{"elder", "确认任命长老？长老能使用山资、请离普通同门。"};
constexpr GuildPages::Operation kDemote{"demote", "确认卸任这位长老？"};
constexpr GuildPages::Operation kAbdicate{"pass", "确认禅让？你将失去门主权限，成为普通同门。"};
constexpr GuildPages::Operation kExpel{"kick", "确认请离这位同门？对方需休整十分钟。"};

}  // namespace

GuildPages::Role GuildPages::RoleOf(int id) const {
    if (session.net->community && id == View().head) return Role::Head;
    return std::ranges::count(View().elders, id) > 0 ? Role::Elder : Role::Member;
}

const char* GuildPages::MemberRole(int id) const {
    const Role role = RoleOf(id);
    return role == Role::Head ? "门主" : role == Role::Elder ? "长老" : "同门";
}

void GuildPages::InspectMember(int id) {
    selectedMember = id;
    DropOperation();
    frame.OpenSocial(SocialPage::Authority);
}

void GuildPages::ForgetMember() {
    selectedMember = 0;
    DropOperation();
}

void GuildPages::AuthorityPanel(const std::vector<Peer>& peers) {
    const auto member = std::ranges::find(peers, selectedMember, &Peer::id);
    if (member == peers.end() || member->clan != session.net->clan) {
        return frame.SocialHint("已离开本门", "同门名册有变，重新查看吧。", "回同门录", SocialPage::Members);
    }
    ui.Actor(Figure::Ali, 360, 610, 190, true, std::max(member->outfit, 0));
    ui.T(fmt::format("{}  ·  {}", member->name, MemberRole(member->id)), 60, 626, 600, 76, 38, Ink, Mid, true);
    ui.T(fmt::format("战力 {}   ·   过关 {}   ·   登塔 {}", member->power, member->stage, member->tower), 60, 702, 600,
         48, 24, Gold);
    selectedOperation ? DrawQuestion(member->id) : DrawPowers(member->id);
}

void GuildPages::DrawQuestion(int member) {
    const Action confirm = [this, op = selectedOperation->op, member] {
        DropOperation();
        courier.Send(op, member);
    };
    ui.T(selectedOperation->question, 60, 790, 600, 100, 26, Red);
    frame.Choose("取消", Propose(nullptr), "确认", confirm, 920);
}

void GuildPages::DrawPowers(int member) {
    const Role mine = RoleOf(session.net->id);
    const Role theirs = RoleOf(member);
    if (mine == Role::Head) {
        const bool elder = theirs == Role::Elder;
        frame.Choose(elder ? "卸任长老" : "任命长老", Propose(elder ? &kDemote : &kAppoint), "禅让门主",
                     Propose(&kAbdicate), 784);
    } else {
        ui.T("门主可任免长老，长老可请离普通同门。", 60, 784, 600, 86, 25, Green);
    }

    const bool mayExpel = mine == Role::Head || (mine == Role::Elder && theirs == Role::Member);
    if (mayExpel) ui.B("请离山门", 70, 892, 270, 78, Propose(&kExpel), Gold, 30);
    ui.B("回同门录", mayExpel ? 380 : 70, 892, mayExpel ? 270 : 580, 78, frame.Opener(SocialPage::Members), Green, 30);
    ui.T("长老最多三位。门主离门后，长老优先继任。\n同级先看本门累计山勋，再看入门先后。", 60, 1000, 600, 90, 22, Gold);
}

Action GuildPages::Propose(const Operation* operation) {
    return Choose(shell, selectedOperation, operation);
}

}  // namespace jichuan
