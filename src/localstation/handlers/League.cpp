// The league's fighters, their fights and their prizes.
#include "localstation/handlers/League.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/Ranks.h"
#include "localstation/handlers/Guilds.h"
#include "localstation/handlers/LeagueField.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

constexpr int kDailyFights = 3;
constexpr size_t kListed = 30;  // guilds on a board, and records
constexpr int kWeeksShown = 8;

// Filed under `{account, week}` by the first fight of a week, which binds the player to `guild`.
struct Fighter {
    static constexpr char kKind[] = "leagueFighter";
    // 0 means the player is not bound yet. Credit relies on this to count a new member once, and
    // LeagueSummary to tell a bound player from a free one.
    int guild = 0;
    int contribution = 0;
    int plays = 0;
    bool claimed = false;
    int day = 0;
    std::array<int, kSites> attacks{};  // on that day

    // The stored counts belong to `day`. On a later day they read as 0 without being reset, and
    // Credit clears them at the first fight of that day.
    int Attacks(int site, int today) const { return day == today ? attacks[site] : 0; }

    JICHUAN_RECORD(guild, contribution, plays, claimed, day, attacks)
};

// Filed under `{account}` for a player's own fights, and under `{0, guild}` for those by and against a guild.
struct Annals {
    static constexpr char kKind[] = "leagueAnnals";
    std::vector<LeagueRecord> records;  // newest first

    JICHUAN_RECORD(records)
};

// Empty for a guild that did not fight in that week.
LeagueRank StandingOf(World& world, int week, int guild) {
    const std::vector<LeagueRank> rows = LeagueStandings(world, week);
    const auto row = std::ranges::find(rows, guild, &LeagueRank::clan);
    return row == rows.end() ? LeagueRank{} : *row;
}

// The latest first.
std::vector<int> UnclaimedWeeks(Context& context) {
    std::vector<int> weeks;
    for (const Filed<Fighter>& fighter : context.world.OwnedBy<Fighter>(context.id)) {
        const int week = static_cast<int>(fighter.key.number);
        // The running week is left out because its standing can still change. Inserting at the
        // front reverses the order in which OwnedBy yields the records, so the latest week comes
        // first as long as those arrive by rising week.
        if (!fighter->claimed && week < context.week) weeks.insert(weeks.begin(), week);
    }
    return weeks;
}

// Works from the guild the player was bound to in that week, not from the present one. Credit
// writes the fighter and the guild's row together, so a week with a fighter also has a row. With
// rank 2 and a contribution of 130 the prize is 80 + 260 = 340 coins, 13 ore and 2 chests, one for
// the rank and one for passing 120. The coins stop growing at a contribution of 150, which gives
// 380.
LeaguePrize PrizeOf(Context& context, int week) {
    const Fighter& fighter = context.Mine<Fighter>(week);
    const LeagueRank row = StandingOf(context.world, week, fighter.guild);
    return {.week = week,
            .rank = row.rank,
            .points = row.points,
            .contribution = fighter.contribution,
            .coins = 80 + std::min(2 * fighter.contribution, 300),
            .ore = row.rank == 1    ? 17
                   : row.rank <= 3  ? 13
                   : row.rank <= 10 ? 10
                                    : 7,
            .chest = (row.rank <= 3) + (fighter.contribution >= 120),
            .clanName = row.name};
}

// A defeat still earns 2. The guard case must be tested before `npc`, because Survey marks a
// reinforcement as both, and it would otherwise earn the puppet's reward. Beating the puppet of an
// open stronghold gives 9, 12 or 15 by site, and beating another guild's garrison gives 24.
int Contribution(const LeagueRecord& fight) {
    if (!fight.won) return 2;
    if (fight.guard) return 7;
    return fight.npc ? 9 + 3 * fight.site : 24;
}

// What the fight leaves of the stronghold. Returns what the fighter is told.
const char* Settle(Context& context, const LeagueRecord& fight) {
    Garrison& garrison = context.world.Edit<LeagueField>().sites[fight.site];
    // A won reinforcement takes over the new stance and adds a layer, but keeps the power of
    // whoever captured the site.
    if (fight.won && fight.guard) {
        garrison.stance = fight.stance;
        garrison.fort = std::min(garrison.fort + 1, Garrison::kMostLayers);
        return "增防成功";
    }
    if (fight.won) {
        // The whole garrison is replaced, so a captured stronghold starts again with a fort of 0.
        // Captures decide between guilds with equal points in LeagueStandings.
        garrison = {.guild = fight.clan, .stance = fight.stance, .power = Rules::Power(context.hero)};
        ++EditRow(context.world, context.week, fight.clan).captures;
        return "攻占成功";
    }
    // A lost attack on another guild still wears its garrison down by a tenth of its base power,
    // to 70 % at the least: a power of 1000 goes to 900, 800, then 700. Losing to a puppet changes
    // nothing.
    if (!fight.npc) garrison.fort = std::max(garrison.fort - 1, -Garrison::kMostBreaches);
    return fight.guard ? "增防失利" : "攻占失利";
}

// Books the fight for the player and the guild. The old values are read before they are
// overwritten: `guild` tells whether this is the player's first fight of the week, and `day`
// whether the attack counts are stale. Setting either one earlier would lose the new member or
// carry yesterday's attacks into today.
void Credit(Context& context, const LeagueRecord& fight) {
    Fighter& fighter = context.EditMine<Fighter>(context.week);
    LeagueRank& row = EditRow(context.world, context.week, fight.clan);
    if (fighter.guild == 0) ++row.members;
    row.points += fight.contribution;

    if (fighter.day != context.day) fighter.attacks = {};
    fighter.day = context.day;
    fighter.guild = fight.clan;
    fighter.contribution += fight.contribution;
    ++fighter.plays;
    ++fighter.attacks[fight.site];
}

// Puts the fight at the front and cuts the list to kListed, so the oldest record drops out.
void Chronicle(World& world, const Key& key, const LeagueRecord& fight) {
    std::vector<LeagueRecord>& records = world.Edit<Annals>(key).records;
    records.insert(records.begin(), fight);
    records = Head(std::move(records), kListed);
}

// Makes its checks before the first record is changed, then fixes the outcome in one LeagueRecord
// that Credit, Settle and Chronicle share. That record must be complete, with `won` and
// `contribution`, before it is passed on.
void Fight(Context& context) {
    const int site = context.request.target;
    const int tactic = context.request.arg;
    CheckInput(HasIndex(LeagueRules::Sites, site) && HasIndex(LeagueRules::Tactics, tactic), "请选择据点和战术");
    const LeagueView own = LeagueSummary(context);
    Rules::Ensure(own.clan != 0, "加入山门后即可出战");
    // Tested before `eligible`, which is also false when the roster is full. In the other order a
    // player would be told about changing guilds instead.
    Rules::Ensure(!own.rosterFull, "本门本周已有 30 人出战，下周再来");
    Rules::Ensure(own.eligible, "换门后下周可赛，周奖按原山门发放");
    Rules::Ensure(!context.hero.fighting, "请先结束战斗");
    Rules::Ensure(own.used < own.limit, "今日三战已毕，明日再来");
    Rules::Ensure(context.Mine<Fighter>(context.week).Attacks(site, context.day) < LeagueRules::SiteLimit,
                  "这处据点今日已战两次");

    const LeagueSite target = Survey(context, site, own.clan);
    // `foe` is 0 for a puppet, even when it stands in at the guild's own stronghold, where
    // `holder` is the fighter's guild. `mine` is the power after weighing the chosen tactic
    // against the defender's stance.
    LeagueRecord fight{.id = context.world.NextId("leagueFight"),
                       .owner = context.id,
                       .clan = own.clan,
                       .site = site,
                       .foe = target.npc ? 0 : target.holder,
                       .stance = tactic,
                       .counter = target.stance,
                       .mine = LeagueRules::Effective(Rules::Power(context.hero), tactic, target.stance),
                       .power = target.power,
                       .at = context.now,
                       .name = context.hero.name,
                       .clanName = own.clanName,
                       .defender = target.defender,
                       .npc = target.npc,
                       .guard = target.guard};
    // A tie goes to the defender. Contribution reads `won`, so this has to come first.
    fight.won = fight.mine > fight.power;
    fight.contribution = Contribution(fight);

    Credit(context, fight);
    context.reply.message = fmt::format("{}，贡献 +{}", Settle(context, fight), fight.contribution);
    Chronicle(context.world, {context.id}, fight);
    Chronicle(context.world, {0, fight.clan}, fight);
    // A reinforcement has a `foe` of 0, so the fight is not filed twice under the same guild.
    if (fight.foe != 0) Chronicle(context.world, {0, fight.foe}, fight);
}

void ClaimPrize(Context& context) {
    const int week = context.request.target;
    // The list holds only past weeks in which the player fought and has not claimed, so this one
    // test turns away the running week, a repeated claim and a made-up week.
    Rules::Ensure(std::ranges::count(UnclaimedWeeks(context), week) > 0, "暂无待领取的周奖");
    Rules::Ensure(!context.hero.fighting, "请先结束战斗");
    const LeaguePrize prize = PrizeOf(context, week);
    const std::vector<Goods> goods{{"coins", prize.coins}, {"ore", prize.ore}, {"chest", prize.chest}};
    Give(context, goods, "山门联赛");
    // Set once Give has returned, so an exception there leaves the week unclaimed.
    context.EditMine<Fighter>(week).claimed = true;
    context.reply.message = "领得 " + Describe(goods);
}

void HandleLeague(Context& context) {
    const std::string& action = context.request.action;
    if (action == "fight") return Fight(context);
    if (action == "claim") return ClaimPrize(context);
    // "show" changes nothing here; its lists are filled in by ShowLeague.
    if (action != "show") RefuseAction();
}

// Compares the ticket the player's page was drawn with to a fresh one from Survey, and returns
// null when there is no objection. An invalid site is let through because Survey would index its
// tables with it; Fight makes its own check of the site.
const char* Outdated(Context& context) {
    const Request& request = context.request;
    if (request.action != "fight" || !HasIndex(LeagueRules::Sites, request.target)) return nullptr;
    const LeagueSite site = Survey(context, request.target, GuildOf(context.world, context.id));
    return site.ticket == request.text ? nullptr : "据点形势已变，请重新选择";
}

// Lists those who are bound to the guild this week, including players who have since left it, who
// are marked as departed. Players with equal contributions keep the order in which they were
// stored.
std::vector<LeagueMember> Roster(Context& context, int guild) {
    World& world = context.world;
    std::vector<LeagueMember> members;
    for (const Filed<Fighter>& fighter : world.Numbered<Fighter>(context.week)) {
        if (fighter->guild != guild) continue;
        const int id = fighter.key.owner;
        members.push_back({.id = id,
                           .contribution = fighter->contribution,
                           .plays = fighter->plays,
                           .name = world.FindAccount(id)->hero.name,
                           .departed = GuildOf(world, id) != guild});
    }
    std::ranges::stable_sort(members, std::greater(), &LeagueMember::contribution);
    return members;
}

// Joins the player's own fights, which may have been for other guilds, with those by and against
// this guild. The player's own are skipped in the second list, as they are already in the first.
// Nothing is filed under guild 0, so a player without a guild gets their own fights alone.
std::vector<LeagueRecord> Records(Context& context, int guild) {
    std::vector<LeagueRecord> records = context.Mine<Annals>().records;
    for (const LeagueRecord& record : context.world.Read<Annals>({0, guild}).records) {
        if (record.owner != context.id) records.push_back(record);
    }
    std::ranges::sort(records, std::greater(), &LeagueRecord::id);
    return Head(std::move(records), kListed);
}

void ShowLeague(Context& context) {
    // LeagueSummary must have been stored in the reply by now, or `value()` throws.
    LeagueView& view = context.reply.league.value();
    view.full = true;
    for (int site = 0; site < kSites; ++site) {
        view.sites.push_back(Survey(context, site, view.clan));
        view.sites.back().used = context.Mine<Fighter>(context.week).Attacks(site, context.day);
    }
    view.board = Head(LeagueStandings(context.world, context.week), kListed);
    for (int back = 1; back <= kWeeksShown; ++back) {
        // A week is named by the day number of its first day, so steps of 7 lead back: from week
        // 700 the loop visits 693 down to 644.
        const int week = context.week - 7 * back;
        const std::vector<LeagueRank> rows = Head(LeagueStandings(context.world, week), kListed);
        if (!rows.empty()) view.historyWeeks.push_back(week);
        view.previous.insert(view.previous.end(), rows.begin(), rows.end());
    }
    // A bound player sees the roster of the guild they fight for this week, even after moving to
    // another.
    view.members = Roster(context, view.locked != 0 ? view.locked : view.clan);
    view.records = Records(context, view.clan);
}

}  // namespace

// Shows the standing of the guild the player is bound to, or of the present guild when there has
// been no fight yet this week. A full roster shuts out only unbound players, since a bound one is
// already counted in `members`.
LeagueView LeagueSummary(Context& context) {
    const Fighter& fighter = context.Mine<Fighter>(context.week);
    const int clan = GuildOf(context.world, context.id);
    const bool bound = fighter.guild != 0;
    const LeagueRank row = StandingOf(context.world, context.week, bound ? fighter.guild : clan);
    const std::vector<int> unclaimed = UnclaimedWeeks(context);

    LeagueView view{.pending = static_cast<int>(unclaimed.size()),
                    .week = context.week,
                    .day = context.day,
                    .limit = kDailyFights,
                    .clan = clan,
                    .locked = fighter.guild,
                    .contribution = fighter.contribution,
                    .plays = fighter.plays,
                    .rank = row.rank,
                    .points = row.points,
                    .ends = FairAt(context.week + 7),
                    .rosterFull = !bound && row.members >= LeagueRules::Roster};
    for (int site = 0; site < kSites; ++site) view.used += fighter.Attacks(site, context.day);
    // A bound player may fight only while still in that guild. A player bound to guild 4 who moves
    // to guild 9 is out until next week, and can fight again on returning to 4.
    view.eligible = bound ? fighter.guild == clan : clan != 0 && !view.rosterFull;
    if (const Guild* guild = FindGuild(context.world, clan)) view.clanName = guild->name;
    if (bound) view.lockedName = row.name;
    // The front is the latest unclaimed week, so older ones come up once it has been claimed.
    if (!unclaimed.empty()) view.prize = PrizeOf(context, unclaimed.front());
    return view;
}

Feature LeagueFeature() {
    return {.operations = {{"league", HandleLeague, ShowLeague, Outdated}},
            .catchUp = ScoreNights,
            .fullReply = [](Context& context) { context.reply.league = LeagueSummary(context); }};
}

}  // namespace jichuan::localstation
