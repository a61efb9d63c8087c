// The night soup run: two runs a day, each day's best summed into a weekly board, and four gifts a week.
#include "localstation/handlers/SoupRun.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/Ranks.h"
#include "rules/Kettle.h"

namespace jichuan::localstation {
namespace {

using Rules::Ensure;

constexpr int kRunsADay = 2;
constexpr int kPodium = 3;
// Limits the leaders that are listed and also sets the middle tier of RankCount.
constexpr int kLeaders = 12;

struct Prize {
    const char* title;
    int need;  // points in the week; a run that arrives earns about 700
    const char* item;
    int count;
};

// clang-format off
constexpr std::array<Prize, 4> kPrizes{{
    {"头一碗热汤",  600, "herbs",  6},
    {"三夜不熄灶", 1900, "dew",    2},
    {"五更送到家", 3200, "chest",  1},
    {"周榜谢礼",      0, "polish", 0},  // by rank
}};
// clang-format on
constexpr int kRankSlot = 3;

// Rank 0 or less stands for no place on the board and gives nothing. Ranks 1 to 3 give 4, ranks 4
// to 12 give 3, and from 13 on it is 2.
int RankCount(int rank) {
    return rank <= 0 ? 0 : rank <= kPodium ? 4 : rank <= kLeaders ? 3 : 2;
}

// Filed under `{account}`.
struct SoupPot {
    static constexpr char kKind[] = "soup-pot";
    int day = 0;  // of the latest start
    int used = 0;
    // Stays here after the run is done, so its outcome can be shown until the next start replaces
    // it or the week turns.
    std::optional<KettleRun> run;

    // The stored count belongs to the day of the latest start. On a later day it reads as 0, so no
    // reset has to be written at midnight.
    int UsedOn(int today) const { return day >= today ? used : 0; }
    // Monday clears the road.
    const KettleRun* RunOf(int week) const { return run && run->day >= week ? &*run : nullptr; }
    JICHUAN_RECORD(day, used, run)
};

// Filed under `{account, week}`, from the week's first finished run on.
struct SoupScore {
    static constexpr char kKind[] = "soup-score";
    std::array<int, 7> best{};  // by the weekday on which the run started
    std::array<bool, kPrizes.size()> claimed{};

    int Points() const { return std::accumulate(best.begin(), best.end(), 0); }
    // Counts the days whose best is not 0: 700, 0, 650 and four zeros make 2 days, with 1350
    // points. A run that ends with no points leaves its day uncounted.
    int Days() const { return std::ssize(best) - std::count(best.begin(), best.end(), 0); }
    JICHUAN_RECORD(best, claimed)
};

// The three point gifts open as soon as the week's sum reaches their need, even while the week is
// running. The rank gift waits for the week to end, since ranks move until then, and takes at
// least one point.
bool GiftReady(Context& context, int week, int slot) {
    const SoupScore& score = context.Mine<SoupScore>(week);
    if (score.claimed[slot]) return false;
    return slot == kRankSlot ? week < context.week && score.Points() > 0 : score.Points() >= kPrizes[slot].need;
}

int Pending(Context& context) {
    int pending = 0;
    for (int slot = 0; slot < std::ssize(kPrizes); ++slot) {
        pending += GiftReady(context, context.week, slot) + GiftReady(context, context.week - 7, slot);
    }
    return pending;
}

// Without the names, which only the leaders need.
std::vector<KettlePeer> Standings(World& world, int week) {
    std::vector<KettlePeer> peers;
    for (const Filed<SoupScore>& score : world.Numbered<SoupScore>(week)) {
        peers.push_back({.id = score.key.owner, .points = score->Points(), .days = score->Days()});
    }
    RankByPoints(peers);
    return peers;
}

KettleWeek ReadWeek(Context& context, int week) {
    const SoupScore& score = context.Mine<SoupScore>(week);
    KettleWeek board{.week = week, .points = score.Points(), .days = score.Days()};
    for (KettlePeer& peer : Standings(context.world, week)) {
        // Looked up before the cut in the next line, so a player in 20th place gets a rank too.
        // The total goes on counting past the 12 leaders.
        if (peer.id == context.id) board.rank = peer.rank;
        if (++board.total > kLeaders) continue;
        const Hero& hero = context.world.FindAccount(peer.id)->hero;
        peer.name = hero.name;
        peer.outfit = hero.outfit;
        board.leaders.push_back(std::move(peer));
    }
    // The gifts are pushed in slot order, one for each slot, because ClaimKettleGift uses the slot
    // as an index.
    for (int slot = 0; slot < std::ssize(kPrizes); ++slot) {
        const Prize& prize = kPrizes[slot];
        board.gifts.push_back({.slot = slot,
                               .need = prize.need,
                               .count = slot == kRankSlot ? RankCount(board.rank) : prize.count,
                               .item = prize.item,
                               .title = prize.title,
                               .ready = GiftReady(context, week, slot),
                               .claimed = score.claimed[slot]});
    }
    return board;
}

// The view without its boards.
KettleView ReadOffer(Context& context) {
    const SoupPot& pot = context.Mine<SoupPot>();
    KettleView view{.day = context.day,
                    .week = context.week,
                    .used = pot.UsedOn(context.day),
                    .left = kRunsADay - pot.UsedOn(context.day),
                    .best = context.Mine<SoupScore>(context.week).best[Weekday(context.day)],
                    .ends = FairAt(context.week + 7),
                    .reset = FairAt(context.day + 1)};
    if (const KettleRun* run = pot.RunOf(context.week)) {
        view.run = *run;
        view.scene = Kettle::Describe(*run);
        view.active = !run->done;
    }
    // The first reason that applies is the one shown, and an empty reason is what allows a start.
    // An unfinished run of this week blocks a new one even if the day has runs left.
    if (context.hero.stage < 1) {
        view.reason = "先过主线第 1 关，再来送汤";
    } else if (view.active) {
        view.reason = "这一锅还在路上，先送完再出发";
    } else if (view.left <= 0) {
        view.reason = "今日两程已走完，明日零点再来";
    }
    view.canStart = view.reason.empty();
    // Follows the latest start and the step of the run, so a request built on an older view no
    // longer matches. In the first run of day 100, at step 3, it reads 100/1/3; without a run the
    // last number is 0.
    view.quote = fmt::format("{}/{}/{}", pot.day, pot.used, view.run ? view.run->step : 0);
    return view;
}

void Start(Context& context) {
    const KettleView offer = ReadOffer(context);
    // The day is checked apart from the quote, which holds the day of the latest start and so does
    // not change at midnight.
    Ensure(context.request.target == offer.day && context.request.text == offer.quote, "汤单已变化，请刷新后再出发");
    Ensure(offer.canStart, offer.reason);
    // Replaces the whole pot. `offer.used` is already 0 on a new day, so the first start there
    // stores 1. A finished run can be dropped, as Pick has filed its points.
    context.EditMine<SoupPot>() = {.day = context.day, .used = offer.used + 1, .run = Kettle::Start(context.day)};
}

void Pick(Context& context) {
    const Request& request = context.request;
    CheckInput(HasIndex(Kettle::Roads, request.arg), "请从三项中选一项");
    const KettleView offer = ReadOffer(context);
    // An active offer means that the pot holds a run, which the dereferences below rely on.
    Ensure(offer.active, "这一程已经结束，请刷新汤单");
    // Here `target` is the step of the run, whereas Start takes it as the day.
    Ensure(request.target == offer.run->step && request.text == offer.quote, "夜路已变化，请刷新后再选");

    KettleRun& run = *context.EditMine<SoupPot>().run;
    Kettle::Advance(run, request.arg);
    if (!run.done) return;
    // The score belongs to the day on which the run started, even if it ends after midnight.
    // Taking the weekday from that day gives the first day of its week: day 102 with weekday 2 is
    // filed under week 100, at index 2.
    int& best = context.EditMine<SoupScore>(run.day - Weekday(run.day)).best[Weekday(run.day)];
    // The second run of a day can raise its best but not lower it.
    best = std::max(best, run.points);
}

void HandleKettle(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action == "start") return Start(context);
    if (request.action == "pick") return Pick(context);
    if (request.action != "claim") RefuseAction();
    context.reply.message = ClaimKettleGift(context, request.target, request.arg);
}

}  // namespace

KettleView ReadKettle(Context& context) {
    KettleView view = ReadOffer(context);
    view.pending = Pending(context);
    view.current = ReadWeek(context, context.week);
    view.previous = ReadWeek(context, context.week - 7);
    return view;
}

std::string ClaimKettleGift(Context& context, int week, int slot) {
    CheckInput(HasIndex(kPrizes, slot), "没有这份回礼");
    Ensure(week == context.week || week == context.week - 7, "只能领本周和上周的回礼");
    const KettleGift gift = ReadWeek(context, week).gifts[slot];
    // The order picks the message: `ready` is false in all three cases, so the more exact reasons
    // have to come first.
    Ensure(!gift.claimed, "这份回礼已经领过");
    Ensure(slot != kRankSlot || week < context.week, "周一零点结榜后才能领取");
    Ensure(gift.ready, "这份回礼还未达标");

    const std::vector<Goods> goods{{gift.item, gift.count}};
    Give(context, goods, "送汤回礼");
    context.EditMine<SoupScore>(week).claimed[slot] = true;
    return gift.title + " · " + Describe(goods);
}

Feature SoupRunFeature() {
    return {.operations = {{"kettle", HandleKettle, [](Context& c) { c.reply.kettle = ReadKettle(c); }}},
            .everyReply = [](Context& c) { c.reply.kettlePending = Pending(c); }};
}

}  // namespace jichuan::localstation
