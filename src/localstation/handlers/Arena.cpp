// The arena's rivals, fights and exchange. Only the challenger's side of a fight is ever settled.
#include "localstation/handlers/Arena.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/SecureRandom.h"
#include "base/Table.h"
#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/Ranks.h"
#include "localstation/handlers/ArenaLadder.h"
#include "localstation/handlers/Players.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"

namespace jichuan::localstation {
namespace {

// What the pages' own texts promise.
constexpr int kRivals = 3;
constexpr int kStyles = 3;
constexpr int kDailyMeetings = 2;  // with one real rival
constexpr int kPlayerWinCoins = 16;
constexpr int kPuppetWinCoins = 10;
constexpr int kLossCoins = 5;
constexpr size_t kFightsKept = 20;
constexpr size_t kLeaders = 30;

// This station's own numbers.
constexpr int kDailyFights = 5;
constexpr int kDailyRolls = 3;
constexpr size_t kCandidates = 8;  // rivals are drawn from those nearest in power
constexpr int kEvenGain = 20;      // against a real rival of the same score
constexpr int kEvenLoss = 10;
constexpr int kGapPerPoint = 40;  // each such lead of the rival's adds to the gain and takes from the loss
// Keeps both sides positive: a gain stays within 12 to 28 and a loss within 2 to 18, before
// DealRivals caps the loss.
constexpr int kMostShift = 8;

struct Puppet {
    const char* name;
    int percent;  // of the challenger's power
    int gain;
    int loss;
};
struct Good {
    const char* item;
    int amount;
    int cost;
    int limit;  // a day
};
// clang-format off
constexpr Puppet kPuppets[kRivals] = {
    {"竹骨纸偶",  85, 10, 8},
    {"松烟纸偶", 100, 14, 6},
    {"朱砂纸偶", 112, 18, 4},
};
// Buy takes a position here, counted from 1, as the request's target, and ArenaDay::bought counts
// by the same position. Reordering the list would tie counts already recorded to other goods.
constexpr std::array<Good, 6> kGoods = {{
    {"coins",  120, 10, 3},
    {"ore",      4, 15, 3},
    {"pages",    3, 20, 2},
    {"polish",   3, 24, 2},
    {"relic",    3, 28, 2},
    {"chest",    1, 40, 1},
}};
// clang-format on

struct ArenaDay {
    // The counters below hold for this day only; Enter replaces the whole record when it differs
    // from the current one.
    int day = 0;
    int used = 0;
    int rolls = 0;
    std::vector<int> met;  // a real rival for each fight with one
    std::array<int, kGoods.size()> bought{};
    std::vector<ArenaOpponent> rivals;  // a puppet's id is negative

    JICHUAN_RECORD(day, used, rolls, met, bought, rivals)
};

// Filed under `{account}`.
struct Duelist {
    static constexpr char kKind[] = "duelist";
    int coins = 0;
    ArenaDay today;
    std::vector<ArenaFight> fights;  // newest first

    JICHUAN_RECORD(coins, today, fights)
};

int ScoreOf(Context& context, int account) {
    return context.world.Read<ArenaSeat>({account, ArenaSeason(context.day)}).score;
}

// A player defends in the style of their own latest challenge.
ArenaOpponent RealRival(Context& context, const Peer& peer) {
    const std::vector<ArenaFight>& fights = context.world.Read<Duelist>({peer.id}).fights;
    const int score = ScoreOf(context, peer.id);
    // A rival at 1200 against a player at 1000 leads by 200, so the shift is 5: gain 25, loss 5. A
    // lead of 400 would give 10 and is held at 8. Differences under 40 either way divide to 0.
    const int shift = std::clamp((score - ScoreOf(context, context.id)) / kGapPerPoint, -kMostShift, kMostShift);
    return {.id = peer.id,
            .style = fights.empty() ? peer.id % kStyles : fights.front().style,
            .score = score,
            .power = peer.power,
            .gain = kEvenGain + shift,
            .loss = kEvenLoss - shift,
            .name = peer.name};
}

// Indexes 0 to 2 give the ids -1 to -3. With a power of 1000 the three puppets get 850, 1000 and
// 1120; the style is drawn anew on each deal.
ArenaOpponent PuppetRival(int index, int power) {
    const Puppet& puppet = kPuppets[index];
    return {.id = -1 - index,
            .style = RandomBelow(kStyles),
            .power = power * puppet.percent / 100,
            .gain = puppet.gain,
            .loss = puppet.loss,
            .name = puppet.name,
            .npc = true};
}

// Replaces the rivals: up to three players drawn at random from the eight nearest in power, then
// puppets in table order for the places left. Runs when Enter finds no rivals or a barred one,
// after each fight and on each roll.
void DealRivals(Context& context, ArenaDay& today) {
    const int power = Rules::Power(context.hero);
    std::vector<Peer> peers = Ranking(context.world);
    std::erase_if(peers, [&](const Peer& peer) {
        return peer.id == context.id || std::ranges::count(today.met, peer.id) >= kDailyMeetings ||
               Estranged(context.world, context.id, peer.id);
    });
    std::ranges::stable_sort(peers, {}, [power](const Peer& peer) { return std::abs(peer.power - power); });
    peers = Head(std::move(peers), kCandidates);
    while (peers.size() > kRivals) peers.erase(peers.begin() + RandomBelow(std::ssize(peers)));

    today.rivals.clear();
    for (const Peer& peer : peers) today.rivals.push_back(RealRival(context, peer));
    // At most kRivals places are open, and kPuppets has as many entries, so the index stays in
    // range.
    for (int puppet = 0; today.rivals.size() < kRivals; ++puppet) today.rivals.push_back(PuppetRival(puppet, power));
    for (ArenaOpponent& rival : today.rivals) {
        // The score cannot fall below kLowestScore: at 905, a loss of 8 becomes 5. The cap uses
        // the score as it is now, which holds because each fight deals again.
        rival.loss = std::min(rival.loss, ScoreOf(context, context.id) - ArenaSeat::kLowestScore);
        // A new ticket makes requests for an earlier deal fail in Challenged, even when the same
        // rival comes up again.
        rival.ticket = RandomId();
    }
}

// The player's record, with today's counters and rivals who may be fought.
Duelist& Enter(Context& context) {
    Duelist& duelist = context.EditMine<Duelist>();
    ArenaDay& today = duelist.today;
    if (today.day != context.day) today = {.day = context.day};
    // A rival may have become estranged after the deal. One such rival is enough to deal all three
    // places again.
    const auto barred = [&](const ArenaOpponent& rival) {
        return !rival.npc && Estranged(context.world, context.id, rival.id);
    };
    if (today.rivals.empty() || std::ranges::any_of(today.rivals, barred)) DealRivals(context, today);
    return duelist;
}

// Finds the rival by id and then requires the ticket of the current deal. The result points into
// today.rivals, so it is gone after the next DealRivals.
const ArenaOpponent* Challenged(const ArenaDay& today, const Request& request) {
    const auto rival = std::ranges::find(today.rivals, request.target, &ArenaOpponent::id);
    return rival != today.rivals.end() && rival->ticket == request.text ? &*rival : nullptr;
}

// Best of three. Fills in `rounds` and `won`.
void PlayRounds(ArenaFight& fight) {
    // Indexed by how far the player's style is ahead, modulo three: 0 is an even match, 1 gives
    // 120 percent, 2 gives 85. Style 0 against style 2 comes to (0 - 2 + 3) % 3 = 1, so 0 beats 2,
    // 1 beats 0 and 2 beats 1. Adding kStyles keeps the index from going negative.
    constexpr int kPercentByLead[kStyles] = {100, 120, 85};
    const int64_t percent = kPercentByLead[(fight.style - fight.rivalStyle + kStyles) % kStyles];
    // Each side performs at 92 to 108 percent of its power, drawn again for each round.
    const auto perform = [](int64_t power) { return power * (92 + RandomBelow(17)) / 100; };

    std::vector<std::string> rounds;
    int wins = 0;
    int losses = 0;
    while (wins < 2 && losses < 2) {
        const int64_t mine = perform(fight.mine * percent / 100);
        const int64_t theirs = perform(fight.power);
        // A tie counts as a lost round, here and in the text below.
        ++(mine > theirs ? wins : losses);
        rounds.push_back(fmt::format("{} 对 {}   {}", mine, theirs, mine > theirs ? "胜" : "负"));
    }
    fight.rounds = Join(rounds, ArenaFight::kBetweenRounds);
    fight.won = wins > losses;
}

void Fight(Context& context, Duelist& duelist) {
    ArenaDay& today = duelist.today;
    CheckInput(HasIndex(ArenaStyle::Names, context.request.arg), "请选择招式");
    Rules::Ensure(!context.hero.fighting, "请先结束战斗");
    Rules::Ensure(today.used < kDailyFights, "今日论道次数已用完，明日再来");

    const ArenaOpponent& rival = *Challenged(today, context.request);  // or the request was outdated
    ArenaFight fight{.id = context.world.NextId("arenaFight"),
                     .foe = rival.id,
                     .season = ArenaSeason(context.day),
                     .mine = Rules::Power(context.hero),
                     .power = rival.power,
                     .style = context.request.arg,
                     .rivalStyle = rival.style,
                     .at = context.now,
                     .name = rival.name};
    PlayRounds(fight);
    fight.delta = fight.won ? rival.gain : -rival.loss;
    fight.coins = !fight.won ? kLossCoins : rival.npc ? kPuppetWinCoins : kPlayerWinCoins;

    ArenaSeat& seat = context.EditMine<ArenaSeat>(fight.season);
    fight.score = seat.score += fight.delta;
    seat.wins += fight.won;
    ++seat.played;
    duelist.coins = Rules::Add(duelist.coins, fight.coins);
    duelist.fights.insert(duelist.fights.begin(), fight);
    duelist.fights = Head(std::move(duelist.fights), kFightsKept);
    ++today.used;
    if (!rival.npc) today.met.push_back(rival.id);
    // This clears the list that `rival` points into, so `rival` must not be used below. The
    // meeting is noted first, for the new deal to count it.
    DealRivals(context, today);
    context.reply.message = fmt::format("{}，段位币 +{}", fight.won ? "论道胜出" : "论道惜败", fight.coins);
}

void RollRivals(Context& context, ArenaDay& today) {
    // Rolling is also refused once the day's fights are used up, as new rivals could not be
    // fought.
    Rules::Ensure(today.rolls < kDailyRolls && today.used < kDailyFights, "本日已无换批次数");
    ++today.rolls;
    DealRivals(context, today);
    context.reply.message = "已换一批对手";
}

void ClaimAward(Context& context, Duelist& duelist) {
    const int season = context.request.target;
    // This also proves that the season is past and the player has a seat in it, so OwnStanding
    // below has a value.
    Rules::Ensure(std::ranges::count(UnclaimedSeasons(context), season) > 0, "暂无待领的赛季奖励");
    const int award = OwnStanding(context, season)->award;
    context.EditMine<ArenaSeat>(season).claimed = true;
    duelist.coins = Rules::Add(duelist.coins, award);
    context.reply.message = fmt::format("领得 {} 段位币", award);
}

void Buy(Context& context, Duelist& duelist) {
    // Widened before the subtraction, so that the lowest int cannot overflow; a target of 0
    // becomes -1 and is refused.
    const int64_t index = int64_t{context.request.target} - 1;
    CheckInput(HasIndex(kGoods, index), "没有这件货品");
    const Good& good = kGoods[index];
    int& bought = duelist.today.bought[index];
    Rules::Ensure(bought < good.limit, "今日已换完");
    Rules::Ensure(duelist.coins >= good.cost, "段位币不足");

    const std::vector<Goods> goods{{good.item, good.amount}};
    Give(context, goods, "论道场");
    duelist.coins -= good.cost;
    ++bought;
    context.reply.message = "换得 " + Describe(goods);
}

void HandleArena(Context& context) {
    const std::string& action = context.request.action;
    if (action == "fight") return Fight(context, Enter(context));
    if (action == "roll") return RollRivals(context, Enter(context).today);
    if (action == "claim") return ClaimAward(context, Enter(context));
    if (action == "buy") return Buy(context, Enter(context));
    if (action != "show") RefuseAction();
}

// Tells why a request no longer fits what the player saw. Enter runs first, so a new day or a
// barred rival has already changed the deal. A roll carries the count of rolls it was made on:
// sent twice with 0, the second finds 1 and is refused. For a fight, `arg` is the style, so only
// the ticket shows its age.
const char* Outdated(Context& context) {
    const Request& request = context.request;
    const ArenaDay& today = Enter(context).today;
    const bool rolling = request.action == "roll";
    if ((rolling || request.action == "buy") && request.arg != today.day) return "已是新的一天，请重新选择";
    if ((rolling && request.target != today.rolls) || (request.action == "fight" && !Challenged(today, request))) {
        return "对手已换，请重新选择";
    }
    return nullptr;
}

// Adds the lists to the summary that fullReply has put in the reply; value() throws without it.
void ShowArena(Context& context) {
    const Duelist& duelist = Enter(context);
    ArenaView& view = context.reply.arena.value();
    view.full = true;
    view.rivals = duelist.today.rivals;
    view.fights = duelist.fights;
    view.leaders = Head(ArenaLadder(context.world, view.season), kLeaders);
    view.lastLeaders = Head(ArenaLadder(context.world, view.season - kSeasonDays), kLeaders);
    view.previous = OwnStanding(context, view.season - kSeasonDays);
    for (int index = 0; index < std::ssize(kGoods); ++index) {
        const Good& good = kGoods[index];
        const auto& item = *Rules::Lookup(good.item);
        view.goods.push_back(
            {index + 1, good.cost, good.amount, item.icon, duelist.today.bought[index], good.limit, item.name});
    }
}

}  // namespace

ArenaView ArenaSummary(Context& context) {
    const int season = ArenaSeason(context.day);
    const ArenaSeat& seat = context.Mine<ArenaSeat>(season);
    const Duelist& duelist = context.Mine<Duelist>();
    // Enter is not called here, so the record may still hold an earlier day's counters; they are
    // shown as 0.
    const bool current = duelist.today.day == context.day;
    const std::vector<int> unclaimed = UnclaimedSeasons(context);
    return {.season = season,
            .day = context.day,
            .score = seat.score,
            .next = NextTier(seat.score),
            .wins = seat.wins,
            .played = seat.played,
            .rank = OwnStanding(context, season).value_or(ArenaStanding{}).rank,
            .coins = duelist.coins,
            .used = current ? duelist.today.used : 0,
            .limit = kDailyFights,
            .rolls = current ? duelist.today.rolls : 0,
            .maxRolls = kDailyRolls,
            .ends = FairAt(season + kSeasonDays),
            .available = !unclaimed.empty(),
            .tier = TierName(seat.score),
            .reward = unclaimed.empty() ? std::nullopt : OwnStanding(context, unclaimed.front())};
}

int ArenaAwards(Context& context) {
    return std::ssize(UnclaimedSeasons(context));
}

Feature ArenaFeature() {
    return {.operations = {{"arena", HandleArena, ShowArena, Outdated}},
            .fullReply = [](Context& context) { context.reply.arena = ArenaSummary(context); }};
}

}  // namespace jichuan::localstation
