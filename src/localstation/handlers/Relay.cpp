// The lamp relay: three legs a day, a weekly board that the two linked worlds share, and gifts for last week.
#include "localstation/handlers/Relay.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/Ranks.h"
#include "rules/Trial.h"
#include "wire/Worlds.h"

namespace jichuan::localstation {
namespace {

constexpr int kLegs = 3;
// Shared by all three legs of a day. The ways cost 0, 2 or 3, so 3 + 2 + 0 uses it up exactly,
// while two legs at 3 are already too many.
constexpr int kOil = 5;
constexpr int kWindPoints = 5;
constexpr int kLegCoins = 4;
constexpr int kLastLegOre = 1;
constexpr int kPodium = 3;
// Bounds the rows sent with a board and also the middle tier of PagesWon, so changing it changes
// the gifts too.
constexpr int kListed = 12;

struct Way {
    int cost;
    int points;
    std::array<const char*, RelaySeasons.size()> names;  // by season
};

// The oil does not stretch to the best way on every leg, so the wind decides where to spend it.
// clang-format off
constexpr std::array<Way, 3> kWays{{
    {0,  6, {"柳堤", "荷塘埂", "稻田埂", "背风坡"}},
    {2, 10, {"石桥", "竹浮桥", "枫林道", "松雪径"}},
    {3, 13, {"急滩", "采莲渡", "晒谷岭", "冰栈道"}},
}};
// clang-format on

enum Gift { kRunnerGift, kStationGift };
// Compared with the `trips` of a whole week, so three legs on one day or one leg on each of three
// days both earn the second gift.
constexpr std::array<int, 2> kLegsNeeded{1, 3};  // by gift

// Filed under `{account, week}`, from the week's first leg on.
struct Runner {
    static constexpr char kKind[] = "relay";
    int points = 0;
    // Grows by one with each leg and, unlike `legs`, runs on through the week.
    int trips = 0;
    int day = 0;
    std::vector<RelayLeg> legs;  // of that day
    std::array<bool, 2> claimed{};

    // False for a claimed gift as well as for an unearned one, so code that has to tell them apart
    // must look at `claimed` first.
    bool Ready(int gift) const { return trips >= kLegsNeeded[gift] && !claimed[gift]; }

    JICHUAN_RECORD(points, trips, day, legs, claimed)
};

// Legs stored on an earlier day count as none, so a new day starts fresh without anything being
// written. Run replaces the old list when the first leg is run.
std::vector<RelayLeg> LegsToday(Context& context) {
    const Runner& runner = context.Mine<Runner>(context.week);
    return runner.day == context.day ? runner.legs : std::vector<RelayLeg>();
}

// Derived from the legs and not stored, so the oil is full again once LegsToday returns none.
int OilLeft(const std::vector<RelayLeg>& legs) {
    int oil = kOil;
    for (const RelayLeg& leg : legs) oil -= leg.cost;
    return oil;
}

// The way that the wind favours on a leg: the same for everyone in both worlds.
int Wind(int day, int leg) {
    // Seeding with the day alone makes the draw repeatable, so nothing has to be stored or sent
    // between the worlds. Skipping `leg` outputs gives leg 0 the first draw and leg 1 the second,
    // and the remainder by 3 is an index into kWays.
    std::mt19937 weather(day);
    weather.discard(leg);
    return static_cast<int>(weather() % kWays.size());
}

std::string WayName(int way, int week) {
    return kWays[way].names[Rules::TrialSeason(week)];
}

// The offer of one way for the leg after `legs`.
RelayRoute Offer(const Context& context, const std::vector<RelayLeg>& legs, int way) {
    const int leg = std::ssize(legs);
    const bool last = leg + 1 == kLegs;
    const bool windy = Wind(context.day, leg) == way;
    // Below 0 when the way costs more than is left. That makes the offer unavailable, and the max
    // in the next line keeps it from lowering the points.
    const int spare = OilLeft(legs) - kWays[way].cost;
    // On the last leg, unspent oil turns into points. With 3 left, the free way gives 6 + 3 = 9
    // and the way that costs 3 gives 13 + 0; the wind adds 5 to the one it favours.
    const int points = kWays[way].points + (windy ? kWindPoints : 0) + (last ? std::max(0, spare) : 0);
    // The quote ties the offer to its day, leg, way and points, so that Run can tell when it has
    // gone stale.
    return {.id = way,
            .cost = kWays[way].cost,
            .points = points,
            .coins = kLegCoins,
            .ore = last ? kLastLegOre : 0,
            .name = WayName(way, context.week),
            .quote = fmt::format("{}-{}-{}-{}", context.day, leg, way, points),
            .windy = windy,
            .available = spare >= 0};
}

// Why no leg can be run now; empty when one can.
std::string Obstacle(const Context& context, const std::vector<RelayLeg>& legs) {
    if (context.hero.stage < 1) return "过了第一关，才能来桥头接灯";
    return std::ssize(legs) >= kLegs ? "今日三棒已经送到" : "";
}

// Adds a world's runners to `players`. A station scores what its best runner does.
RelaySide Muster(World& world, int week, std::vector<RelayPlayer>& players) {
    RelaySide side{.world = world.Number(), .name = WorldName(world.Number())};
    for (const Filed<Runner>& runner : world.Numbered<Runner>(week)) {
        const Hero& hero = world.FindAccount(runner.key.owner)->hero;
        players.push_back({.world = side.world,
                           .owner = runner.key.owner,
                           .points = runner->points,
                           .outfit = hero.outfit,
                           .name = hero.name});
        ++side.people;
        // Only a higher score takes over, so among equal runners the one met first stays the
        // leader.
        if (runner->points <= side.points) continue;
        side.points = runner->points;
        side.leader = hero.name;
    }
    return side;
}

// Equal scores share a rank, and the older account is listed first.
RelayBoard Board(Context& context, int week) {
    const Runner& runner = context.Mine<Runner>(week);
    RelayBoard board{.week = week,
                     .mine = runner.points,
                     .trips = runner.trips,
                     .title = std::string(RelaySeasons[Rules::TrialSeason(week)]),
                     .complete = true};
    std::vector<RelayPlayer>& rows = board.players;
    board.home = Muster(context.world, week, rows);
    board.away = Muster(context.world.Twin(), week, rows);
    // The home rows were appended before the away rows. Sorting by owner mixes the two worlds
    // before ranks are given, so that a tie is not settled by the world.
    std::ranges::sort(rows, {}, &RelayPlayer::owner);
    RankByPoints(rows);
    // Has to come before the cut below: a player in 20th place is not among the 12 listed rows but
    // still needs a rank. A player without a leg in that week has no row, and the rank is left
    // unset.
    const auto mine = std::ranges::find(rows, context.id, &RelayPlayer::owner);
    if (mine != rows.end()) board.rank = mine->rank;
    if (std::ssize(rows) > kListed) rows.resize(kListed);
    return board;
}

// Ranks 1 to 3 give 4, ranks 4 to 12 give 3 and later ones 2. For a player without a leg in that
// week the result means nothing, and Gifts puts 0 in its place.
int PagesWon(const RelayBoard& board) {
    return board.rank <= kPodium ? 4 : board.rank <= kListed ? 3 : 2;
}

// Compares the best runner of each world: 3 for a win, 2 for a draw, 1 for a loss. If nobody ran
// on the other side there was no contest, and that gives 1 as well.
int PolishWon(const RelayBoard& board) {
    if (board.away->people == 0 || board.home->points < board.away->points) return 1;
    return board.home->points > board.away->points ? 3 : 2;
}

// The result has to keep the order of the Gift values, because ClaimRelayGift uses a gift's id as
// an index into it.
std::vector<RelayGift> Gifts(Context& context, const RelayBoard& lastWeek) {
    const Runner& runner = context.Mine<Runner>(lastWeek.week);
    const auto gift = [&](Gift id, const char* name, const char* item, int count) {
        return RelayGift{.id = id,
                         .week = lastWeek.week,
                         .need = kLegsNeeded[id],
                         .itemCount = runner.trips >= kLegsNeeded[id] ? count : 0,
                         .name = name,
                         .item = item,
                         .ready = runner.Ready(id),
                         .claimed = runner.claimed[id]};
    };
    return {gift(kRunnerGift, "名次礼", "pages", PagesWon(lastWeek)),
            gift(kStationGift, "驿站礼", "polish", PolishWon(lastWeek))};
}

// Weeks are numbered by their first day, so 7 less is last week. This reads just the player's own
// record and builds no board, which keeps it cheap enough to go with every reply.
int Pending(Context& context) {
    const Runner& runner = context.Mine<Runner>(context.week - 7);
    return runner.Ready(kRunnerGift) + runner.Ready(kStationGift);
}

void EnsureLinked(const Context& context) {
    Rules::Ensure(context.world.Linked(), "本服尚未接通另一座驿站");
}

// All the checks come before the first change. The offer is worked out again from the stored legs
// and the client's quote is only compared with it, so cost and points are not taken from the
// request.
void Run(Context& context) {
    const Request& request = context.request;
    EnsureLinked(context);
    CheckInput(HasIndex(kWays, request.arg), "没有这条路");
    std::vector<RelayLeg> legs = LegsToday(context);
    const std::string obstacle = Obstacle(context, legs);
    Rules::Ensure(obstacle.empty(), obstacle);
    const RelayRoute route = Offer(context, legs, request.arg);
    // This also stops a repeated request: once leg 0 of day 100 is stored, the new quote begins
    // with 100-1 while the request still says 100-0.
    Rules::Ensure(request.target == context.day && request.text == route.quote, "风信已换，刷新后再出发");
    Rules::Ensure(route.available, "灯油不足，换条路吧");

    const std::vector<Goods> thanks{{"coins", route.coins}, {"ore", route.ore}};
    Give(context, thanks, "双山递灯");
    const int slot = std::ssize(legs) + 1;
    legs.push_back({.slot = slot, .route = route.id, .cost = route.cost, .points = route.points, .name = route.name});
    Runner& runner = context.EditMine<Runner>(context.week);
    runner.points += route.points;
    ++runner.trips;
    // Day and legs have to change together, as LegsToday takes the list for today's whenever the
    // day matches. Replacing the list drops an earlier day's legs.
    runner.day = context.day;
    runner.legs = std::move(legs);
    // Short, because a long toast would hide the rising lantern for all of its flight.
    context.reply.message = fmt::format("得 {} 分，{}", route.points, Describe(thanks));
}

void HandleRelay(Context& context) {
    const Request& request = context.request;
    if (request.action == "run") return Run(context);
    if (request.action == "claim") return ClaimRelayGift(context, request.target, request.arg);
    // Showing needs no work here, because the function paired with this handler in RelayFeature
    // fills in the view.
    if (request.action != "show") RefuseAction();
}

}  // namespace

RelayView ReadRelay(Context& context) {
    if (!context.world.Linked()) return {};
    const std::vector<RelayLeg> legs = LegsToday(context);
    RelayView view{.enabled = true,
                   .online = true,
                   .world = context.world.Number(),
                   .day = context.day,
                   .week = context.week,
                   .used = static_cast<int>(legs.size()),
                   .limit = kLegs,
                   .oil = OilLeft(legs),
                   .capacity = kOil,
                   .pending = Pending(context),
                   .ends = FairAt(context.week + 7),
                   .intro = "三棒五格油，看准风向，把灯送过桥",
                   .notice = Obstacle(context, legs),
                   .legs = legs,
                   .current = Board(context, context.week),
                   .previous = Board(context, context.week - 7)};
    view.canRun = view.notice.empty();
    view.title = view.current->title;
    view.gifts = Gifts(context, *view.previous);
    for (int leg = 0; leg < kLegs; ++leg) view.forecast.push_back(WayName(Wind(context.day, leg), context.week));
    // With no leg open there are no routes, which also keeps Offer from being asked about a fourth
    // leg.
    for (int way = 0; view.canRun && way < std::ssize(kWays); ++way) view.routes.push_back(Offer(context, legs, way));
    return view;
}

void ClaimRelayGift(Context& context, int week, int id) {
    EnsureLinked(context);
    CheckInput(HasIndex(kLegsNeeded, id), "没有这份回礼");
    // The ranks and sides of the running week can still change, so its gifts wait until the week
    // is over.
    Rules::Ensure(week == context.week - 7, "只能领取上周的回礼，请刷新查看");
    const RelayGift gift = Gifts(context, Board(context, week))[id];
    // Asked before `ready`, which is false for a claimed gift too and would lead to the wrong
    // message.
    Rules::Ensure(!gift.claimed, "这份回礼已经领过了");
    Rules::Ensure(gift.ready, fmt::format("上周递灯满 {} 棒才能领取", gift.need));

    const std::vector<Goods> goods{{gift.item, gift.itemCount}};
    Give(context, goods, "双山递灯");
    context.EditMine<Runner>(week).claimed[id] = true;
    context.reply.message = "领得" + Describe(goods);
}

Feature RelayFeature() {
    return {.operations = {{"relay", HandleRelay, [](Context& context) { context.reply.relay = ReadRelay(context); }}},
            .everyReply = [](Context& context) { context.reply.relayPending = Pending(context); }};
}

}  // namespace jichuan::localstation
