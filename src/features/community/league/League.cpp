// The league's state and requests, and which of its views is drawn.
#include "features/community/league/League.h"

#include <fmt/core.h>

#include <algorithm>

#include "features/community/social/SocialPages.h"

namespace jichuan {
namespace {

// Keeps the player's choices on the league page (tab, board week, tactic, open record) and picks
// the view from them. LeaguePage stops early when the league is absent or its view is not full;
// otherwise an open record takes precedence over the tab. Presses change the choices and redraw,
// or reach the station through LeagueCall. The labels follow the order of the Tab enum, since a
// label's index becomes leagueTab.
constexpr std::array LeagueTabs{"据点", "战报", "山门榜", "贡献", "结算"};

}  // namespace

void League::LeaguePage() {
    if (!session.net || !session.net->league) {
        return DrawAbsence({.art = Art::Goose,
                            .title = "山门联赛",
                            .motto = "与同门争三处据点，每周一结算。",
                            .closed = "当前驿站未开启山门联赛",
                            .signedOut = "登录驿站，加入山门后即可出战"});
    }
    const LeagueView& v = *session.net->league;
    if (BindOwner()) Preset(Strongholds);
    const Action show = [this] { LeagueCall("show"); };
    DrawTitle(Art::Goose, "山门联赛", show);
    ui.T("异步争夺", 380, 182, 172, 60, 24, Gold, Right);
    if (!v.full) return DrawInvitation("每日三战，守住据点可为山门赢得积分。", "查看赛场", show);

    const std::string guild = v.locked > 0 ? v.lockedName : v.clan <= 0 ? "未入山门" : v.clanName;
    ui.T(fmt::format("{}    贡献 {}    今日出战 {}/{}", guild, v.contribution, v.used, v.limit), 43, 256, 634, 48, 24,
         Green);
    DrawTabs(LeagueTabs, leagueTab, [this](int tab) { LeagueOpen(tab); });
    if (v.pending > 0) DrawTabDot(Awards);
    if (const LeagueRecord* record = OpenRecord(v)) return LeagueDetails(*record);
    switch (leagueTab) {
    case Strongholds: return LeagueField(v);
    case News: return LeagueNews(v);
    case Board: return LeagueBoard(v);
    case Roster: return LeagueRoster(v);
    case Awards: return LeagueAwards(v);
    }
}

// The details of a fight just sent open by themselves, even if a guild-mate has fought since.
const LeagueRecord* League::OpenRecord(const LeagueView& v) {
    // With leagueAwait at 41 and records 43 (a guild-mate's) and 42 (the player's), 43 is passed
    // over by owner and 42 opens. The mark is then cleared, so closing the details does not open
    // them again.
    for (const LeagueRecord& record : v.records) {
        if (leagueAwait < 0 || record.owner != session.net->id || record.id <= leagueAwait) continue;
        leagueReview = record.id;
        leagueAwait = kNotWaiting;
    }
    // A record that has dropped out of the view closes its details, and the tab shows instead. The
    // pointer returned leads into v.records.
    const auto record = std::ranges::find(v.records, leagueReview, &LeagueRecord::id);
    if (leagueReview > 0 && record != v.records.end()) return &*record;
    leagueReview = 0;
    return nullptr;
}

bool League::LeagueBack() {
    if (leagueReview <= 0) return false;
    leagueReview = 0;
    shell.Draw();
    return true;
}

void League::Preset(Tab tab) {
    // LeaguePage returns to Strongholds when its own BindOwner reports true, so the owner is bound
    // here before the tab is chosen.
    BindOwner();
    Select(tab);
    leagueStyle = 0;
}

void League::Select(int tab) {
    leagueTab = tab;
    leaguePage.Rewind();
    leagueHistory = leagueReview = 0;
    leagueAwait = kNotWaiting;
}

void League::LeagueOpen(int tab) {
    Select(tab);
    shell.Draw();
}

void League::LeagueCall(std::string action, int target, int arg, std::string text) {
    courier.Call({.op = "league", .action = std::move(action), .text = std::move(text), .arg = arg, .target = target});
}

Action League::Attacking(const LeagueView& v, const LeagueSite& site) {
    // The site's id and ticket and the newest record are copied as drawn, while leagueStyle is
    // read at the press. With no records the mark is 0, so the first positive id counts as new.
    return [this, newest = v.records.empty() ? 0 : v.records.front().id, id = site.id, ticket = site.ticket] {
        leagueAwait = newest;
        LeagueCall("fight", id, leagueStyle, ticket);
    };
}

Action League::LookingBack(int weeks) {
    return [this, weeks] {
        leagueHistory = weeks;
        leaguePage.Rewind();
        shell.Draw();
    };
}

void League::FindGuild() {
    social.Preset(SocialPage::Guild);
    shell.Go("social");
}

}  // namespace jichuan
