// Founding, joining and leading a guild; its repairs, raids, research, supplies and wall.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/handlers/Guilds.h"
#include "localstation/handlers/Players.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

// The figures that the guild's pages state.
constexpr int kMostMembers = 30;
constexpr int kPointsPerLevel = 5;
// Reached at 45 points. Further points still count in the standings.
constexpr int kTopLevel = 10;
constexpr int kDonationCoins = 50;
constexpr int kRaidCoins = 60;
constexpr int kWallPosts = 20;
// Indexed by Guild::Skill, so the order must match that enum.
constexpr std::array kSkillStep = {2, 10, 10};  // percent, percent and coins for each level

// What one turn of daily work allows and earns: turns a day, merit for the member, and funds for
// the guild.
struct Chore {
    int daily;
    int merit;
    int fund;
};
constexpr Chore kRepair{.daily = 5, .merit = 5, .fund = 2};
constexpr Chore kRaid{.daily = 3, .merit = 3, .fund = 1};

// This station's own choices. Founding is free, and a raid strikes with the hero's power.
constexpr int kBonusPerLevel = 1;  // percent
constexpr int kFiendHealth = 3000;
constexpr int kFiendGrowth = 1500;  // with each defeat
// Growth stops after 200 defeats, at 3000 + 200 * 1500 = 303000 health, which keeps the figure
// well within an int.
constexpr int kFiendGrowths = 200;

// Filed under `{guild}`.
struct Wall {
    static constexpr char kKind[] = "wall";
    std::vector<Post> posts;  // newest first

    JICHUAN_RECORD(posts)
};

int Level(const Guild& guild) {
    // Points 0 to 4 are level 1, and 12 points give 1 + 12 / 5 = 3.
    return std::min(1 + guild.points / kPointsPerLevel, kTopLevel);
}

int SkillGain(const Guild& guild, Guild::Skill skill) {
    return guild.skills[skill] * kSkillStep[skill];
}

int Bonus(const Guild& guild) {
    // In percent. Level 3 with Meditation at 4 gives 3 * 1 + 4 * 2 = 11.
    return Level(guild) * kBonusPerLevel + SkillGain(guild, Guild::Meditation);
}

int FiendHealth(const Guild& guild) {
    return kFiendHealth + kFiendGrowth * std::min(guild.kills, kFiendGrowths);
}

// Editing an account first settles its meditation so far, at the old rate.
void ShareBonus(World& world, const Guild& guild) {
    // The bonus hangs on points and skills alone, so this must run after either changes and after
    // someone joins. Accounts that already have the right figure are left unedited.
    const int bonus = Bonus(guild);
    for (const GuildMember& member : guild.members) {
        if (world.FindAccount(member.id)->hero.guildBonus != bonus)
            world.EditAccount(member.id).hero.guildBonus = bonus;
    }
}

// The caller's guild, open for changes. Those without a guild are refused, so callers need no
// check of their own.
Guild& MyGuild(Context& context) {
    const int id = GuildOf(context.world, context.id);
    Rules::Ensure(id > 0, "请先加入山门");
    return context.world.Edit<Guild>({id});
}

// --- Coming and going ---

void EnsureFree(Context& context) {
    // For founding and joining alike: the player must be in no guild and past the rest that
    // Dismiss sets. At the very second of `rejoinAt` the way is open again.
    const Membership& mine = context.Mine<Membership>();
    Rules::Ensure(mine.guild == 0, "已在山门之中");
    Rules::Ensure(mine.rejoinAt <= context.now,
                  fmt::format("离门休整中，{} 秒后可重新入门", mine.rejoinAt - context.now));
}

// Membership is recorded twice, in the guild's list and in the player's own record, and Dismiss
// must undo both. New members go to the back, which keeps the list in order of standing.
void Enrol(Context& context, Guild& guild) {
    guild.members.push_back({context.id});
    context.EditMine<Membership>().guild = guild.id;
    // Runs after the newcomer is in the list, or the newcomer would get no bonus.
    ShareBonus(context.world, guild);
}

// Elders first, then the most merit earned here, then the longest-standing.
int Heir(const Guild& guild) {
    // Pairs compare the elder flag first, so an elder with 5 merit goes before a plain member with
    // 90. Among equals max_element returns the first, who has been here longest. The list must not
    // be empty.
    const auto claim = [&](const GuildMember& member) { return std::pair(guild.IsElder(member.id), member.merit); };
    return std::ranges::max_element(guild.members, {}, claim)->id;
}

// The head is not listed among the elders, so an elder who rises frees a place.
void Crown(Guild& guild, int head) {
    guild.head = head;
    std::erase(guild.elders, head);
}

// Ends a membership, whether by leaving or by expulsion. When the last member goes, the guild is
// erased and `guild` must not be used afterwards.
void Dismiss(Context& context, Guild& guild, int account) {
    World& world = context.world;
    Membership& membership = world.Edit<Membership>({account});
    membership.guild = 0;
    // Merit and the daily counts stay in the record; just the guild and the waiting time change.
    membership.rejoinAt = context.now + CommunityCatalog::Cooldown;
    world.EditAccount(account).hero.guildBonus = 0;

    std::erase(guild.elders, account);
    // The member goes before an heir is sought, or Heir could choose the one who is leaving.
    std::erase_if(guild.members, [=](const GuildMember& member) { return member.id == account; });
    if (guild.members.empty()) {
        // The key is made first, because `guild` cannot be read once its record is erased.
        const Key key{guild.id};
        world.Erase<Wall>(key);
        world.Erase<Guild>(key);
    } else if (guild.head == account) {
        Crown(guild, Heir(guild));
    }
}

void Create(Context& context) {
    const std::string name = Trim(context.request.text);
    // Counted in UTF-16 units after trimming, so spaces at the ends do not help a short name.
    const int length = Utf16Length(name);
    CheckInput(length >= 2 && length <= 10, "山门名需 2 至 10 字");
    CheckSaying(name);
    CheckInput(!AnyCharacter(name, IsFormat), "山门名不能含有隐藏字符");
    EnsureFree(context);
    // Names are compared before the new guild is filed, so it cannot clash with itself. Case makes
    // no difference.
    for (const Filed<Guild>& other : context.world.All<Guild>()) {
        Rules::Ensure(!EqualsIgnoreCase(other->name, name), "已有同名山门，换个名字吧");
    }

    const int id = context.world.NextId("guild");
    Guild& guild = context.world.Edit<Guild>({id});
    guild = {.id = id, .name = name, .head = context.id};
    Enrol(context, guild);
    context.reply.message = "「" + name + "」今日开山";
}

void JoinGuild(Context& context) {
    EnsureFree(context);
    // Create files a new guild through the same Edit, so the id has to be checked before Edit is
    // called here.
    Rules::Ensure(FindGuild(context.world, context.request.target), "这座山门已不在了");
    Guild& guild = context.world.Edit<Guild>({context.request.target});
    Rules::Ensure(std::ssize(guild.members) < kMostMembers, "这座山门已满员");
    Enrol(context, guild);
    context.reply.message = "已加入「" + guild.name + "」";
}

void Leave(Context& context) {
    Guild& guild = MyGuild(context);
    // Written before Dismiss, which changes the member count and may erase the guild.
    context.reply.message = guild.members.size() == 1 ? "山门已解散，山勋保留" : "已离开山门，山勋保留";
    Dismiss(context, guild, context.id);
}

// --- Authority ---

const Account& Fellow(Context& context, const Guild& guild) {
    // The chosen player, who must still be in this guild: the caller's page may be older than a
    // departure.
    const Account& other = OtherPlayer(context);
    Rules::Ensure(GuildOf(context.world, other.id) == guild.id, "对方已不在本门");
    return other;
}

Guild& GuildIHead(Context& context) {
    Guild& guild = MyGuild(context);
    Rules::Ensure(guild.head == context.id, "只有门主可以任免与禅让");
    return guild;
}

void Appoint(Context& context) {
    Guild& guild = GuildIHead(context);
    const Account& fellow = Fellow(context, guild);
    Rules::Ensure(!guild.IsElder(fellow.id), "对方已是长老");
    Rules::Ensure(std::ssize(guild.elders) < CommunityCatalog::MaxElders, "长老最多三位");
    guild.elders.push_back(fellow.id);
    context.reply.message = fellow.hero.name + " 已任长老";
}

void Demote(Context& context) {
    Guild& guild = GuildIHead(context);
    const Account& fellow = Fellow(context, guild);
    // The erase is also the test: it returns 0 when the player was no elder, and then nothing has
    // changed.
    Rules::Ensure(std::erase(guild.elders, fellow.id) > 0, "对方不是长老");
    context.reply.message = fellow.hero.name + " 已卸任长老";
}

// The former head stays on as a plain member.
void Abdicate(Context& context) {
    Guild& guild = GuildIHead(context);
    const Account& fellow = Fellow(context, guild);
    Crown(guild, fellow.id);
    context.reply.message = "门主之位已交给 " + fellow.hero.name;
}

void Expel(Context& context) {
    Guild& guild = MyGuild(context);
    const Account& fellow = Fellow(context, guild);
    Rules::Ensure(guild.Leads(context.id), "只有门主与长老可以请离同门");
    // The head may send away elders too, while an elder may send away neither the head nor another
    // elder.
    Rules::Ensure(guild.head == context.id || !guild.Leads(fellow.id), "长老只能请离普通同门");
    Dismiss(context, guild, fellow.id);
    context.reply.message = "已请离 " + fellow.hero.name;
}

// --- Daily work and what it buys ---

void DoChore(Context& context, Guild& guild, const Chore& chore, int Membership::*count, std::string_view spent) {
    Membership& mine = context.EditMine<Membership>();
    // Both counts share one day, so both are cleared when either chore is first done on a new day.
    if (mine.day != context.day) mine.donations = mine.raids = 0;
    mine.day = context.day;
    Rules::Ensure(mine.*count < chore.daily, spent);
    ++(mine.*count);
    // Merit is booked twice: this sum is spent in Exchange, while the one in the guild's list is
    // not spent and ranks heirs.
    mine.merit += chore.merit;
    // The search must succeed. It does while Membership and the guild's list agree, as Enrol and
    // Dismiss keep them.
    std::ranges::find(guild.members, context.id, &GuildMember::id)->merit += chore.merit;
    guild.fund += chore.fund;
}

void Donate(Context& context) {
    Guild& guild = MyGuild(context);
    DoChore(context, guild, kRepair, &Membership::donations, "今日已修缮五次");
    Take(context, "coins", kDonationCoins);
    // The level is taken before the point is added, to tell whether this repair raised it: going
    // from 4 points to 5 turns level 1 into 2.
    const int before = Level(guild);
    ++guild.points;
    ShareBonus(context.world, guild);
    const std::string deed = Level(guild) > before ? fmt::format("山门升至 {} 级", Level(guild)) : "修缮山门";
    context.reply.message = fmt::format("{} · 山勋+{} 山资+{}", deed, kRepair.merit, kRepair.fund);
}

void Raid(Context& context) {
    Guild& guild = MyGuild(context);
    DoChore(context, guild, kRaid, &Membership::raids, "今日已驱魈三次");
    const int coins = kRaidCoins + SkillGain(guild, Guild::Harvest);
    Give(context, {{"coins", coins}}, "驱山魈");

    // Multiplied in 64 bits, then divided. A power of 500 with Hunt at 2 strikes for 500 * 120 /
    // 100 = 600.
    const int64_t strike = int64_t{Rules::Power(context.hero)} * (100 + SkillGain(guild, Guild::Hunt)) / 100;
    // Decided before `kills` rises, since the health grows with it. Damage beyond the health is
    // lost and the next fiend starts unhurt. If this one survives, the wounds are below 303000 and
    // fit an int.
    const bool slain = guild.wounds + strike >= FiendHealth(guild);
    guild.wounds = slain ? 0 : static_cast<int>(guild.wounds + strike);
    guild.kills += slain;
    const std::string deed = slain ? "击退山魈" : fmt::format("伤山魈 {}", strike);
    context.reply.message = fmt::format("{} · 钱+{} 山勋+{}", deed, coins, kRaid.merit);
}

void Research(Context& context) {
    Guild& guild = MyGuild(context);
    const int row = context.request.target;
    CheckInput(HasIndex(guild.skills, row));
    int& level = guild.skills[row];
    Rules::Ensure(guild.Leads(context.id), "技艺须由门主或长老提升");
    Rules::Ensure(level < CommunityCatalog::MaxTech, "这门技艺已圆满");
    Rules::Ensure(guild.fund >= CommunityCatalog::Cost(level), "山资不足，修缮或驱魈可得");
    // The cost is that of the present level, and the increment follows, so the message below shows
    // the new level.
    guild.fund -= CommunityCatalog::Cost(level++);
    // Only Meditation alters the bonus; for the other skills this finds nothing to change.
    ShareBonus(context.world, guild);
    context.reply.message = fmt::format("{}升至 {} 级", CommunityCatalog::Skills[row], level);
}

void Exchange(Context& context) {
    const int row = context.request.target;
    // Items, Prices and Amounts are read with the same row, so they must stay equally long.
    CheckInput(HasIndex(CommunityCatalog::Items, row));
    Membership& mine = context.EditMine<Membership>();
    Rules::Ensure(mine.guild > 0, "请先加入山门");
    Rules::Ensure(mine.merit >= CommunityCatalog::Prices[row], "山勋不足，修缮或驱魈可得");
    // Spends the player's own merit; the merit in the guild's list, which ranks heirs, stays.
    mine.merit -= CommunityCatalog::Prices[row];
    const std::vector<Goods> goods = {{CommunityCatalog::Items[row], CommunityCatalog::Amounts[row]}};
    Give(context, goods, "山勋铺");
    context.reply.message = "兑得 " + Describe(goods);
}

void Say(Context& context) {
    CheckSaying(context.request.text);
    std::vector<Post>& posts = context.world.Edit<Wall>({MyGuild(context).id}).posts;
    posts.insert(posts.begin(), {context.id, context.hero.name, context.request.text, context.now});
    // One post is added at a time, so dropping the last one is enough to hold the limit.
    if (std::ssize(posts) > kWallPosts) posts.pop_back();
    context.reply.message = "留言已写下";
}

// --- Views ---

void ShowMembership(Context& context) {
    const Membership& mine = context.Mine<Membership>();
    context.reply.clan = mine.guild;
    // The counts are cleared at the next chore, not at midnight, so those of an earlier day are
    // not reported.
    if (mine.day != context.day) return;
    context.reply.donations = mine.donations;
    context.reply.raids = mine.raids;
}

// `hp` stays above 0, because Raid clears the wounds as soon as they reach the health.
Clan Summary(const Guild& guild) {
    return {.id = guild.id,
            .level = Level(guild),
            .bonus = Bonus(guild),
            .members = static_cast<int>(guild.members.size()),
            .points = guild.points,
            .hp = FiendHealth(guild) - guild.wounds,
            .maxHp = FiendHealth(guild),
            .kills = guild.kills,
            .name = guild.name};
}

void ShowGuilds(Context& context) {
    Reply& reply = context.reply;
    for (const Guild* guild : GuildStandings(context.world)) reply.clans.push_back(Summary(*guild));

    const Membership& mine = context.Mine<Membership>();
    // `community` must already be set in the reply when this runs.
    CommunityView& view = *reply.community;
    view.credit = mine.merit;
    view.rejoinAt = mine.rejoinAt;
    const Guild* guild = FindGuild(context.world, mine.guild);
    // Players without a guild still get the standings, their merit and their waiting time.
    if (!guild) return;

    view.head = guild->head;
    view.elders = guild->elders;
    view.fund = guild->fund;
    view.meditation = guild->skills[Guild::Meditation];
    view.hunt = guild->skills[Guild::Hunt];
    view.harvest = guild->skills[Guild::Harvest];
    for (const Post& post : context.world.Read<Wall>({guild->id}).posts) {
        // Posts by those estranged from the reader are left out of the reply but stay on the wall.
        if (!Estranged(context.world, context.id, post.id)) reply.posts.push_back(post);
    }
}

}  // namespace

Feature GuildHallFeature() {
    return {.operations = {{"create", Create},
                           {"join", JoinGuild},
                           {"leave", Leave},
                           {"elder", Appoint},
                           {"demote", Demote},
                           {"pass", Abdicate},
                           {"kick", Expel},
                           {"donate", Donate},
                           {"raid", Raid},
                           {"tech", Research},
                           {"guildBuy", Exchange},
                           {"say", Say}},
            .everyReply = ShowMembership,
            .fullReply = ShowGuilds};
}

}  // namespace jichuan::localstation
