// The league's five tabs and the details of a fight.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/community/league/League.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// Draws the bodies of the five tabs and the details of a fight from the LeagueView that LeaguePage
// passes in. The helpers turn site and record fields into wording; the drawing methods place it
// and attach the presses. Little is changed here directly: a press goes through Attacking,
// LookingBack, LeagueOpen, LeagueCall or Choose, and the next draw shows the result. Tactic and
// site numbers are looked up in LeagueRules, so both must keep the order of those tables.
std::string LeagueTactic(int tactic) {
    return At(LeagueRules::Tactics, tactic);
}

std::string SiteName(int site) {
    return At(LeagueRules::Sites, site);
}

// A rank of zero or less means that the guild is not on the board yet, so its points are left out.
std::string LeagueStanding(const LeagueView& v) {
    return v.rank <= 0 ? "尚未上榜" : fmt::format("第 {} 名   {} 分", v.rank, v.points);
}

// The first matching line wins: a full roster is told before a change of guild, and both before
// the notice that the first fight binds the player for the week. Power and standing appear once
// none of these apply.
std::string Status(const LeagueView& v, int power) {
    if (v.rosterFull) return "本门本周已有 30 人出战，下周再来";
    if (!v.eligible) return "换门后下周可赛，周奖按原山门发放";
    if (v.locked == 0) return "首战绑定本周山门，转会须等下周";
    return fmt::format("我方战力 {}    本门 {}", power, LeagueStanding(v));
}

std::string Defender(const LeagueSite& site) {
    if (site.guard) return "本门 · 巡山纸偶 NPC";
    return site.npc ? "守关纸偶 NPC" : "守方 · " + site.defender;
}

// The guild's own garrison, or what taking the stronghold is worth.
std::string Stake(const LeagueSite& site) {
    // For the guild's own site this shows the tactic and power of the garrison. An unheld site is
    // worth 3 * id + 9, so id 0 gives 9 and id 2 gives 15, both below the flat 24 for another
    // guild's garrison.
    if (site.guard) return fmt::format("{} {}", LeagueTactic(site.heldStance), site.heldPower);
    return site.npc ? fmt::format("胜 +{}", 3 * site.id + 9) : "胜 +24";
}

// guard is tested before npc, so reinforcing one's own site is not listed as a capture. In a fight
// between guilds, the viewer's guild being the foe means that it was the one attacked.
const char* FightKind(const LeagueRecord& f, int ownGuild) {
    if (f.guard) return "增防 NPC";
    if (f.npc) return "攻占 NPC";
    return f.foe == ownGuild ? "外门来攻" : "攻打外门";
}

const char* FightRule(const LeagueRecord& f) {
    if (f.guard) return "增防胜后沿用出战战术，每层加防 10%，最多两层。";
    return f.npc ? "守关纸偶仅守空地，不参加山门排名。" : "攻下据点即接管驻防。未攻下也可削弱一层，最低减防 30%。";
}

}  // namespace

void League::LeagueField(const LeagueView& v) {
    DrawStatus(v);
    DrawStyles(LeagueRules::Tactics, leagueStyle, "突进克绕后，绕后克结阵，结阵克突进");
    // A site whose id has no entry in the table is left out, because the id also sets where its
    // box is drawn.
    for (const LeagueSite& site : v.sites) {
        if (HasIndex(LeagueRules::Sites, site.id)) DrawSite(v, site);
    }
    ui.T(
        "克制增势 25%，被克减势 20%，同值守方胜。\n占点后沿用本次战术。增防胜 +7 贡献，败 +2。\n"
        "每夜零点守点得分，周一零点重开。均为北京时间。",
        43, 996, 634, 112, 22, Gold);
}

void League::DrawStatus(const LeagueView& v) {
    // Without a guild the status line gives way to a button for finding one. A positive locked
    // still marks a guild fought for this week, so the text then speaks of the weekly prize
    // instead of joining.
    if (v.clan != 0) {
        ui.T(Status(v, Rules::Power(*session.h)), 43, 390, 634, 58, 25, v.eligible ? Ink : Red);
        return;
    }
    const Action find = [this] { FindGuild(); };
    ui.T(v.locked > 0 ? "本周已离门，仍可领取周奖" : "加入山门后即可出战", 50, 390, 440, 58, 25, Ink, Left);
    ui.B("找山门", 515, 390, 160, 58, find, Green, 25);
}

void League::DrawSite(const LeagueView& v, const LeagueSite& site) {
    // Ids 0, 1 and 2 give tops of 560, 706 and 852. The last box ends at 988, just above the rules
    // at 996, so a fourth site would need a new layout.
    const float y = 560 + 146.f * site.id;
    ui.Box(43, y, 634, 136, site.guard ? Yellow : site.id % 2 == 1 ? Cream : Pale);
    ui.T(site.title, 62, y + 4, 150, 54, 35, Ink, Left, true);
    ui.T(fmt::format("零点 +{} 分", site.bonus), 216, y + 10, 200, 44, 23, Green, Left);
    ui.T(fmt::format("今日 {}/{}", site.used, LeagueRules::SiteLimit), 526, y + 6, 140, 36, 22, Gold);
    ui.T(Defender(site), 62, y + 56, 440, 36, 23, Ink, Left);

    // The player's power is weighed with the chosen tactic against the site's stance, so picking
    // another tactic changes the figure. Equal power stays red, in line with the rule that a tie
    // goes to the defender.
    const int mine = LeagueRules::Effective(Rules::Power(*session.h), leagueStyle, site.stance);
    ui.T(fmt::format("我方 {}    对方 {} {}", mine, LeagueTactic(site.stance), site.power), 62, y + 92, 440, 38, 23,
         mine > site.power ? Green : Red, Left);
    ui.T(Stake(site), 516, y + 98, 160, 34, 22, Green);
    DrawSiteAction(v, site, y + 40);
}

void League::DrawSiteAction(const LeagueView& v, const LeagueSite& site, float y) {
    const bool fighting = session.h->fighting;
    // Attacking needs an eligible player, a fight left today, room under the site's own daily
    // limit and no battle under way. Otherwise the text gives the reason in order: a running
    // battle first, then a spent limit, then watching for those who may not take part.
    if (v.eligible && v.used < v.limit && site.used < LeagueRules::SiteLimit && !fighting) {
        ui.B(site.guard ? "增防" : "攻占", 526, y, 140, 60, Attacking(v, site), site.guard ? Green : Red, 28);
    } else {
        ui.T(fighting ? "战斗中" : v.eligible ? "明日再来" : "观战", 526, y, 140, 60, 24, Gold);
    }
}

void League::LeagueNews(const LeagueView& v) {
    ui.T("个人与当前山门最近 30 战   ·   胜负以出战者为准", 43, 392, 634, 50, 24, Gold);
    if (v.records.empty()) return DrawInvitation("山中尚无战报", "去据点", [this] { LeagueOpen(Strongholds); });

    leaguePage.Rows(*this, std::ssize(v.records), {5, 450, 115}, [&](int index, float y) {
        const LeagueRecord& f = v.records[index];
        // The player's own fights are picked out in red by owner id, since the list also holds
        // those of guild-mates.
        DrawFightRow({.won = f.won,
                      .who = fmt::format("{} · {}", f.name, SiteName(f.site)),
                      .ink = f.owner == session.net->id ? Red : Ink,
                      .detail = fmt::format("{}    {}", ContestTime(f.at), FightKind(f, v.clan)),
                      .review = Choose(shell, leagueReview, f.id)},
                     index, y);
    });
}

void League::LeagueBoard(const LeagueView& v) {
    const int weeks = std::ssize(v.historyWeeks);
    // A new view may hold fewer past weeks than the last one, so the choice is cut back before it
    // is used as an index. Zero is the current week and n is historyWeeks[n - 1]: with three weeks
    // kept, 3 reads index 2 and the button for going further back disappears.
    leagueHistory = std::min(leagueHistory, weeks);
    const bool past = leagueHistory > 0;
    const int week = past ? v.historyWeeks[leagueHistory - 1] : v.week;
    if (leagueHistory < weeks) ui.B("往前一届", 45, 392, 170, 60, LookingBack(leagueHistory + 1), Green, 25);
    if (past) ui.B("往后一届", 505, 392, 170, 60, LookingBack(leagueHistory - 1), Green, 25);
    ui.T((past ? "往期 " : "本周 ") + ContestDay(week), 220, 392, 280, 60, 26, Ink);
    ui.T("前 30 名 · 同分先比占点次数，再比山门编号", 43, 454, 634, 42, 22, Gold);

    std::vector<const LeagueRank*> rows;
    // The rows of past weeks lie together in v.previous and are sorted out by week, while v.board
    // is taken whole. The pointers lead into v and spare copying the rows.
    for (const LeagueRank& row : past ? v.previous : v.board) {
        if (!past || row.week == week) rows.push_back(&row);
    }
    if (rows.empty()) {
        ui.T("本期尚无山门出战", 60, 690, 600, 80, 29, Green);
        return;
    }
    leaguePage.Rows(*this, std::ssize(rows), {5, 505, 104}, [&](int index, float y) {
        DrawStripe(index, y, 96);
        DrawGuild(*rows[index], rows[index]->clan == v.clan, y);
    });
}

// Red marks the viewer's guild, and a guild since dissolved keeps its row with a note after the
// name.
void League::DrawGuild(const LeagueRank& row, bool own, float y) {
    DrawRank(row.rank, y, 96);
    ui.T(row.name + (row.dissolved ? " · 已散" : ""), 136, y + 6, 390, 46, 27, own ? Red : Ink, Left);
    ui.T(fmt::format("{} 人    占点 {} 次    守点 +{}", row.members, row.captures, row.bonus), 136, y + 52, 390, 36, 22,
         Gold, Left);
    ui.T(fmt::format("{} 分", row.points), 530, y, 127, 96, 27, Green, Right);
}

void League::LeagueRoster(const LeagueView& v) {
    ui.T(fmt::format("本周 {}    参战 {}/{}", LeagueStanding(v), v.members.size(), LeagueRules::Roster), 43, 392, 634,
         56, 27, Ink);
    ui.T("每场贡献计入山门积分，离门保留当周记录。", 43, 448, 634, 42, 22, Gold);
    if (v.members.empty()) {
        ui.T("本门暂无出战记录", 60, 690, 600, 80, 29, Green);
        return;
    }
    leaguePage.Rows(*this, std::ssize(v.members), {6, 502, 87}, [&](int index, float y) {
        const LeagueMember& member = v.members[index];
        DrawStripe(index, y, 79);
        // The number is the member's place in the whole list, not on the page, so the order in
        // which the station sends the members decides it.
        ui.T(std::to_string(index + 1), 52, y, 60, 79, 26, Gold);
        ui.T(member.name + (member.departed ? " · 已离门" : ""), 118, y, 310, 79, 27,
             member.id == session.net->id ? Red : Ink, Left);
        ui.T(fmt::format("{} 战", member.plays), 430, y, 90, 79, 23, Gold);
        ui.T(fmt::format("{} 贡献", member.contribution), 522, y, 135, 79, 26, Green, Right);
    });
}

void League::LeagueAwards(const LeagueView& v) {
    ui.T("周一零点结算   ·   北京时间 " + ContestTime(v.ends), 43, 392, 634, 50, 24, Gold);
    ui.Box(43, 452, 634, 156, Pale);
    ui.T("本周   " + LeagueStanding(v), 60, 468, 600, 68, 35, Ink);
    ui.T(fmt::format("个人出战 {} 次    贡献 {}    待领 {} 期", v.plays, v.contribution, v.pending), 60, 540, 600, 50,
         25, Green);
    // A prize must be present, carry a real rank and still be pending before it is offered.
    // Otherwise the chest and the notice that nothing is waiting take its place.
    if (v.prize && v.prize->rank > 0 && v.pending > 0) {
        DrawPrize(*v.prize);
    } else {
        ui.Icon(Art::Chest, 290, 650, 140);
        ui.T("暂无待领取的周奖", 60, 800, 600, 60, 28, Green);
    }
    ui.StoreLine(904);
    ui.T(
        "出战即有周奖，离门或解散仍可从近到远补领。\n每人铜钱 80，每点贡献再加 2 钱，最多加 300 钱。\n"
        "第一名星砂 17，二至三名 13，四至十名 10，其余 7。\n前三名得山灵匣 1 个，贡献满 120 再得 1 个。",
        43, 924, 634, 166, 23, Gold);
}

void League::DrawPrize(const LeaguePrize& prize) {
    ui.T(fmt::format("{}   {}   第 {} 名", ContestDay(prize.week), prize.clanName, prize.rank), 43, 640, 634, 58, 28,
         Ink);
    ui.T(fmt::format("贡献 {}    铜钱 ×{}    星砂 ×{}    山灵匣 ×{}", prize.contribution, prize.coins, prize.ore,
                     prize.chest),
         43, 704, 634, 50, 24, Green);
    // During a battle the claim button gives way to a request to finish it first.
    if (session.h->fighting) {
        ui.T("请先结束战斗", 160, 780, 400, 88, 27, Red);
    } else {
        // The week is copied into the press and sent as the target, so the claim names the week
        // that was on screen even if the view has changed by then.
        DrawStamp("领取周奖", 780, [this, week = prize.week] { LeagueCall("claim", week); });
    }
}

// The attacker's tactic and power stand above the defender's, so the two figures that decided the
// fight can be compared directly. Success and failure are told from the attacker's side, whichever
// guild is reading.
void League::LeagueDetails(const LeagueRecord& f) {
    ui.T(fmt::format("{}   {}{}", SiteName(f.site), f.guard ? "增防" : "攻占", f.won ? "成功" : "失利"), 50, 400, 620,
         96, 52, f.won ? Red : Gold, Mid, true);
    ui.T(fmt::format("{}   出战山门 · {}", ContestTime(f.at), f.clanName), 43, 500, 634, 48, 25, Green);

    ui.Box(43, 568, 634, 132, Pale);
    ui.T("出战者    " + f.name, 60, 580, 600, 52, 27, Ink);
    ui.T(fmt::format("{}    {}", LeagueTactic(f.stance), f.mine), 60, 632, 600, 56, 32, Red);
    ui.Box(43, 714, 634, 132, Cream);
    ui.T(fmt::format("守方    {}{}", f.defender, f.npc ? " NPC" : " · 山门驻防"), 60, 726, 600, 52, 27, Ink);
    ui.T(fmt::format("{}    {}", LeagueTactic(f.counter), f.power), 60, 778, 600, 56, 32, Green);

    ui.T(fmt::format("出战者贡献与所属山门积分 +{}", f.contribution), 43, 868, 634, 56, 27, Ink);
    ui.T(FightRule(f), 43, 930, 634, 50, 22, Gold);
    // Zero is the value that OpenRecord takes for no open record. leagueTab has stayed as it was
    // beneath the details, so the label can name the tab that closing returns to.
    DrawStamp(leagueTab == News ? "返回战报" : "返回据点", 1008, Choose(shell, leagueReview, 0));
}

}  // namespace jichuan
