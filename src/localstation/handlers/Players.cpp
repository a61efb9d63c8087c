// The ranking, following, gifts and duels.
#include "localstation/handlers/Players.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/handlers/Guilds.h"
#include "rules/Battle.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

// Limits the list in full replies only; Ranking returns every account.
constexpr int kRanked = 100;
constexpr int kMostFollows = 30;
constexpr int kDailyGifts = 3;
constexpr int kGiftCoins = 20;
constexpr int kLongestSaying = 60;

bool Has(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

// A list from an earlier day counts as empty. The stored one stays until the next gift overwrites
// it.
std::vector<int> GiftedToday(Context& context) {
    const Ties& ties = context.Mine<Ties>();
    return ties.giftDay == context.day ? ties.gifted : std::vector<int>();
}

void Follow(Context& context) {
    const Account& other = OtherPlayer(context);
    std::vector<int>& follows = context.EditMine<Ties>().follows;
    // A block by either side is enough to refuse.
    Rules::Ensure(!Estranged(context.world, context.id, other.id), "你们之间有屏蔽，无法关注");
    Rules::Ensure(!Has(follows, other.id), "已经关注过了");
    Rules::Ensure(std::ssize(follows) < kMostFollows, fmt::format("最多关注 {} 位山友", kMostFollows));
    follows.push_back(other.id);
    context.reply.message = "已关注 " + other.hero.name;
}

void Unfollow(Context& context) {
    const Account& other = OtherPlayer(context);
    // The number erased doubles as the test: 0 means that the player was not followed.
    Rules::Ensure(std::erase(context.EditMine<Ties>().follows, other.id) > 0, "还没有关注这位山友");
    context.reply.message = "已取消关注 " + other.hero.name;
}

// A block ends the following, so it bars gifts too.
void SendGift(Context& context) {
    const Account& other = OtherPlayer(context);
    // A copy, so the stored list is untouched until the gift has been granted.
    std::vector<int> gifted = GiftedToday(context);
    Rules::Ensure(Follows(context.world, context.id, other.id), "关注之后才能赠礼");
    Rules::Ensure(!Has(gifted, other.id), "今日已给这位山友送过礼");
    Rules::Ensure(std::ssize(gifted) < kDailyGifts, "今日三份礼已送完");

    Hero& receiver = context.world.EditAccount(other.id).hero;
    // Checked before anything is granted or counted, so a full purse does not use up one of the
    // day's gifts. The sender pays nothing.
    Rules::Ensure(Rules::CanGrant(receiver, "coins", kGiftCoins), "对方的钱袋已满");
    Rules::Grant(receiver, "coins", kGiftCoins);
    gifted.push_back(other.id);
    Ties& ties = context.EditMine<Ties>();
    // Day and list are written together. If the record holds day 4 with {7, 8} and player 9 gets a
    // gift on day 5, it becomes day 5 with {9}.
    ties.giftDay = context.day;
    ties.gifted = std::move(gifted);
    context.reply.message = fmt::format("已给 {} 捎去 {} 钱", other.hero.name, kGiftCoins);
}

void Duel(Context& context) {
    const Account& other = OtherPlayer(context);
    Rules::Ensure(!Estranged(context.world, context.id, other.id), "你们之间有屏蔽，无法切磋");
    context.reply.message = Rules::Duel(context.hero, other.hero, context.now);
    Report(context, Deed::Duel);
}

// Each member's guild, from the guilds' own lists (which every full reply reads for the guild standings anyway).
std::map<int, int> GuildsOfMembers(World& world) {
    // One pass over the guilds serves the whole list, instead of a search for each player.
    std::map<int, int> guildOf;
    for (const Filed<Guild>& guild : world.All<Guild>()) {
        for (const GuildMember& member : guild->members) guildOf[member.id] = guild->id;
    }
    return guildOf;
}

// ShowPlayers passes 0 for `clan` and fills it in once the list is complete.
Peer PeerOf(int id, const Hero& h, int clan) {
    return {.id = id,
            .path = h.path,
            .level = h.level,
            .stage = h.stage,
            .tower = h.tower,
            .power = Rules::Power(h),
            .clan = clan,
            .wins = h.duelWins,
            .outfit = h.outfit,
            .name = h.name};
}

// The top of the ranking, and below it, in their order there, only those whom the player's other lists need. Only
// the accounts shown are read, however many the world holds.
void ShowPlayers(Context& context) {
    World& world = context.world;
    const std::vector<int>& follows = context.Mine<Ties>().follows;
    const std::vector<int> gifted = GiftedToday(context);
    const int guild = GuildOf(world, context.id);

    std::vector<Peer>& shown = context.reply.players;
    for (const World::Ranked& ranked : world.Strongest(kRanked)) shown.push_back(PeerOf(ranked.id, *ranked.hero, 0));
    // May hold the same player twice, for instance a followed guild member or the player as a
    // member of their own guild. The loop below sorts that out.
    std::vector<int> near = follows;
    near.push_back(context.id);
    if (const Guild* mine = FindGuild(world, guild)) {
        for (const GuildMember& member : mine->members) near.push_back(member.id);
    }
    std::vector<Peer> below;
    for (const int id : near) {
        const Account* account = world.FindAccount(id);
        const auto listed = [id](const Peer& peer) { return peer.id == id; };
        // Skips accounts that no longer exist and players already listed in either part, so nobody
        // appears twice.
        if (account && std::ranges::none_of(shown, listed) && std::ranges::none_of(below, listed)) {
            below.push_back(PeerOf(id, account->hero, 0));
        }
    }
    // Strongest first, and the lower id first among equals: ids 9 and 4 with power 500 and id 2
    // with 700 come out as 2, 4, 9.
    std::ranges::sort(below, std::less(), [](const Peer& peer) { return std::pair(-peer.power, peer.id); });
    shown.insert(shown.end(), below.begin(), below.end());

    std::map<int, int> guildOf = GuildsOfMembers(world);
    for (Peer& peer : shown) {
        // Looking up a player without a guild adds an entry of 0, which serves as "none".
        peer.clan = guildOf[peer.id];
        peer.friend_ = Has(follows, peer.id);
        peer.gifted = Has(gifted, peer.id);
    }
    context.reply.gifts = std::ssize(gifted);
}

}  // namespace

// One direction only: it does not tell whether the other follows back.
bool Follows(World& world, int follower, int followed) {
    return Has(world.Read<Ties>({follower}).follows, followed);
}

bool Estranged(World& world, int one, int other) {
    return Has(world.Read<Ties>({one}).blocks, other) || Has(world.Read<Ties>({other}).blocks, one);
}

// Ensures that the request names an existing player other than the caller, so the handlers that
// start with it need not check again.
const Account& OtherPlayer(Context& context) {
    const Account* other = context.world.FindAccount(context.request.target);
    Rules::Ensure(other, "没有找到这位山友");
    Rules::Ensure(other->id != context.id, "请选择另一位山友");
    return *other;
}

void CheckSaying(std::string_view text) {
    // Length is in UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two of the 60.
    CheckInput(!IsBlank(text) && Utf16Length(text) <= kLongestSaying, "请写下 1 至 60 字");
    CheckInput(!AnyCharacter(text, IsControl) && !AnyCharacter(text, IsLineOrParagraphSeparator),
               "文字中不能有换行或控制字符");
}

std::vector<Peer> Ranking(World& world) {
    std::map<int, int> guildOf = GuildsOfMembers(world);
    std::vector<Peer> peers;
    // Reads every account, unlike ShowPlayers, so its cost grows with the world.
    for (const Account* account : world.Accounts()) {
        peers.push_back(PeerOf(account->id, account->hero, guildOf[account->id]));
    }
    // Stable, so players of equal power stay in the order in which Accounts() gave them.
    std::ranges::stable_sort(peers, std::greater(), &Peer::power);
    return peers;
}

Feature PlayersFeature() {
    return {.operations = {{"friend", Follow}, {"unfriend", Unfollow}, {"gift", SendGift}, {"duel", Duel}},
            .fullReply = ShowPlayers};
}

}  // namespace jichuan::localstation
