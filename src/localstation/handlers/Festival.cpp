// The festival: seven arrival gifts, weekly tasks, and a travel pass of two tracks that lasts a season.
#include "localstation/handlers/Festival.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "localstation/Feature.h"

namespace jichuan::localstation {
namespace {

using Prize = std::vector<Goods>;

// A weekly task, complete once `need` deeds of the kind `deed` have been counted within one week.
struct Task {
    const char* title;
    Deed deed;
    int need;
    Prize prize;
};

// One step of the season's two tracks. Both prizes ask for the same total of season score, and
// `extra` also asks for the upgrade.
struct Tier {
    int need;
    Prize free;
    Prize extra;
};

// Seasons begin on day numbers that are 4 plus a multiple of 28, so day 40 belongs to the season
// that began on day 32.
constexpr int kFirstMonday = 4;
constexpr int kPassPrice = 160;
// Caps what one day adds to the season score. A season can bring 28 * 40 = 1120, and the last tier
// at 860 takes 22 full days.
constexpr int kDailyScore = 40;
constexpr int kJadeIcon = 25;

// Claims are stored by position.
// clang-format off
constexpr std::array kSeasonNames{"杏花山会", "荷风山会", "桂影山会", "听雪山会"};
constexpr std::array kWeekThemes{"开市迎客", "炉边闲话", "以武会友", "提灯送行"};

// Points for a single deed. Count multiplies them by the number of deeds and then applies the
// daily cap.
constexpr std::array<std::pair<Deed, int>, 5> kScores{{
    {Deed::Visit, 10}, {Deed::Win, 5}, {Deed::Brew, 4}, {Deed::Breath, 2}, {Deed::Duel, 3},
}};

const std::array<Prize, 7> kArrivals{{
    {{kJade, 10},  {"coins", 100}},
    {{"herbs", 8}, {"food", 4}},
    {{"ore", 6},   {"coins", 150}},
    {{kJade, 20},  {"dew", 2}},
    {{"pages", 4}, {"polish", 2}},
    {{"pills", 1}, {"relic", 3}},
    {{kJade, 30},  {"chest", 2}},
}};

// Guest::tasks takes its size and order from this table, so moving a row would hand a stored count
// and its claim bit to another task.
const std::array<Task, 5> kTasks{{
    {"到访三天",     Deed::Visit,   3, {{kJade, 5},   {"coins", 100}}},
    {"比试胜十五场", Deed::Win,    15, {{kJade, 10},  {"ore", 5}}},
    {"炼制八回",     Deed::Brew,    8, {{"herbs", 8}, {"dew", 1}}},
    {"吐纳二十回",   Deed::Breath, 20, {{"dew", 2},   {"coins", 80}}},
    {"与人切磋三回", Deed::Duel,    3, {{kJade, 5},   {"food", 5}}},
}};

// Unlock takes the front tier for the lowest, so `need` has to rise from row to row.
const std::array<Tier, 12> kTiers{{
    { 30, {{"coins", 120}},               {{kJade, 10},   {"coins", 200}}},
    { 70, {{"herbs", 8}},                 {{"ore", 10},   {"herbs", 10}}},
    {120, {{kJade, 10}},                  {{"chest", 2}}},
    {180, {{"ore", 6}},                   {{kJade, 20},   {"dew", 3}}},
    {250, {{"food", 8}},                  {{"pages", 8},  {"food", 10}}},
    {320, {{kJade, 10}, {"chest", 1}},    {{"polish", 6}, {"coins", 400}}},
    {400, {{"dew", 3}},                   {{kJade, 20},   {"pills", 2}}},
    {480, {{"pages", 5}},                 {{"relic", 8}}},
    {570, {{kJade, 10}, {"coins", 300}},  {{"chest", 3},  {"ore", 15}}},
    {660, {{"polish", 4}},                {{kJade, 20},   {"pages", 10}}},
    {760, {{"relic", 5}},                 {{"polish", 8}, {"relic", 8}}},
    {860, {{kJade, 20}, {"chest", 2}},    {{kJade, 30},   {"chest", 5}}},
}};
// clang-format on

// Each `...Claims` has a bit for every gift taken.
struct Season {
    // The day number on which the season began. A new guest has 0, which makes Today open a
    // season.
    int cycle = 0;
    int score = 0;
    bool upgraded = false;
    int freeClaims = 0;
    int extraClaims = 0;

    JICHUAN_RECORD(cycle, score, upgraded, freeClaims, extraClaims)
};

struct Guest {
    static constexpr char kKind[] = "festival";
    int arrivals = 0;
    int arrivalClaims = 0;
    int day = 0;
    // Score already earned on `day`, kept so that several calls of Count share one daily cap.
    int dayScore = 0;
    int week = 0;
    std::array<int, kTasks.size()> tasks{};
    int taskClaims = 0;
    Season season;
    Season last;

    JICHUAN_RECORD(arrivals, arrivalClaims, day, dayScore, week, tasks, taskClaims, season, last)
};

// The arrival gifts are kept until all are taken; only then does a new season bring seven more.
void OpenSeason(Guest& guest, int cycle) {
    // Only the season directly before this one is kept for late claims. With cycle 60, a stored
    // season of 32 becomes `last`; one of 4 is dropped, and the empty season put there has no
    // score to reach a tier.
    guest.last = guest.season.cycle == cycle - kFestivalDays ? guest.season : Season{};
    guest.season = {.cycle = cycle};
    // Seven gifts fill bits 0 to 6, so all are taken when the claims equal 127. Count and claims
    // are cleared together, or the new gifts would show as claimed.
    if (guest.arrivalClaims == (1 << kArrivals.size()) - 1) guest.arrivals = guest.arrivalClaims = 0;
}

// The stored state, moved on to today.
Guest Today(Context& context) {
    // This is a copy, so reading the festival stores nothing. Changes go through EditToday.
    Guest guest = context.Mine<Guest>();
    const int cycle = context.day - (context.day - kFirstMonday) % kFestivalDays;
    if (guest.season.cycle < cycle) OpenSeason(guest, cycle);
    if (guest.week < context.week) {
        guest.week = context.week;
        guest.tasks = {};
        guest.taskClaims = 0;
    }
    // The stored day is compared with `<`, so the cap starts afresh only when the day number has
    // grown.
    if (guest.day < context.day) {
        guest.day = context.day;
        guest.dayScore = 0;
    }
    return guest;
}

// Writes the rolled-over state back before handing it out for changes. The right side of the
// assignment is evaluated first, so Today still sees the old record.
Guest& EditToday(Context& context) {
    return context.EditMine<Guest>() = Today(context);
}

// Picks the bit set for a kind of gift. A kind it does not know falls through to the free track,
// so callers pass kinds taken from the list that Gifts builds.
int& ClaimsOf(Guest& guest, std::string_view kind) {
    if (kind == "welcome") return guest.arrivalClaims;
    if (kind == "week") return guest.taskClaims;
    Season& season = kind.starts_with("last") ? guest.last : guest.season;
    return kind == "extra" || kind == "lastExtra" ? season.extraClaims : season.freeClaims;
}

// Completes a gift of which `index`, `have`, `need`, `kind` and `title` are known.
FestivalGift Rated(Guest& guest, FestivalGift gift, bool unlocked = true) {
    const Prize& prize = FestivalPrize(gift);
    // The first goods of a prize give the icon. Jade has its own constant and is not looked up in
    // the rules.
    gift.icon = prize[0].item == kJade ? kJadeIcon : Rules::Lookup(prize[0].item)->icon;
    gift.prize = Describe(prize);
    // The shift binds tighter than `&`: claims of 5 (binary 101) give 1 for index 2 and 0 for
    // index 1.
    gift.claimed = ClaimsOf(guest, gift.kind) >> gift.index & 1;
    gift.ready = unlocked && !gift.claimed && gift.have >= gift.need;
    return gift;
}

// Takes the guest by value because ClaimsOf needs one that can be changed, while ReadFestival
// holds a const one.
std::vector<FestivalGift> Gifts(Guest guest) {
    std::vector<FestivalGift> gifts;
    for (int i = 0; i < std::ssize(kArrivals); ++i) {
        const std::string title = fmt::format("到访第 {} 天", i + 1);
        gifts.push_back(Rated(guest, {i, guest.arrivals, i + 1, 0, "welcome", title}));
    }
    for (int i = 0; i < std::ssize(kTasks); ++i) {
        gifts.push_back(Rated(guest, {i, guest.tasks[i], kTasks[i].need, 0, "week", kTasks[i].title}));
    }
    const auto addTrack = [&](const Season& season, const char* kind, const char* name, bool unlocked) {
        for (int i = 0; i < std::ssize(kTiers); ++i) {
            const std::string title = fmt::format("{}第 {} 阶", name, i + 1);
            FestivalGift gift = Rated(guest, {i, season.score, kTiers[i].need, 0, kind, title}, unlocked);
            // The current season shows all its tiers; the last one shows just those that can still
            // be taken. The address tells the two apart, so `season` must be a reference into
            // `guest`.
            if (gift.ready || &season == &guest.season) gifts.push_back(std::move(gift));
        }
    };
    addTrack(guest.season, "free", "行旅令", true);
    addTrack(guest.season, "extra", "进阶礼", guest.season.upgraded);
    addTrack(guest.last, "lastFree", "上期行旅令", true);
    addTrack(guest.last, "lastExtra", "上期进阶礼", guest.last.upgraded);
    return gifts;
}

void Count(Context& context, Deed deed, int times) {
    Guest& guest = EditToday(context);
    // A visit adds one arrival whatever `times` says, and the count stops at seven.
    if (deed == Deed::Visit) guest.arrivals = std::min<int>(guest.arrivals + 1, kArrivals.size());
    for (int i = 0; i < std::ssize(kTasks); ++i) {
        // Adds no more than is still lacking: at 14 of 15 wins, three more wins add 1.
        if (kTasks[i].deed == deed) guest.tasks[i] += std::min(times, kTasks[i].need - guest.tasks[i]);
    }
    for (const auto& [scored, points] : kScores) {
        if (scored != deed) continue;
        // The product is taken in 64 bits so that a large `times` cannot overflow. With 36 points
        // already earned today, three wins are worth 15 but add only 4.
        const int earned = std::min<int64_t>(int64_t{points} * times, kDailyScore - guest.dayScore);
        guest.dayScore += earned;
        guest.season.score += earned;
    }
}

void Unlock(Context& context, const FestivalView& view) {
    Rules::Ensure(!view.upgraded, "本期已经进阶");
    // The page sends the price it showed, so a player does not pay another price than the one
    // agreed to.
    Rules::Ensure(context.request.arg == view.price, "进阶价格有变，请刷新");
    Rules::Ensure(view.ceiling >= kTiers.front().need, "剩余时间不足以达到首档");
    ChangeJade(context, -view.price, view.name + " · 进阶行旅令");
    // Gifts rates the extra track by this flag, so the tiers already reached become ready at once.
    EditToday(context).season.upgraded = true;
    context.reply.message = "行旅令已进阶，达标的礼都可以领了";
}

void HandleFestival(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    const FestivalView view = ReadFestival(context);
    // The key names the season's first day. A page left open over the change of season is refused
    // here, before its index could claim a gift of the new season.
    Rules::Ensure(request.text == view.key, "山会已换季，请刷新");
    if (request.action == "unlock") return Unlock(context, view);
    ClaimFestivalGift(context, request.action, request.arg);
    // FestivalPrize does not check the index, so it may be asked only after the claim has found
    // the gift.
    context.reply.message = "收下山会礼：" + Describe(FestivalPrize({.index = request.arg, .kind = request.action}));
}

// In every reply: without it the page would offer only a sign-in.
void ShowFestival(Context& context) {
    context.reply.festival = ReadFestival(context);
    // `pending` was counted before the list is cleared, so a compact reply still tells how many
    // gifts wait.
    if (context.reply.compact) context.reply.festival->gifts.clear();
}

}  // namespace

FestivalView ReadFestival(Context& context) {
    const Guest guest = Today(context);
    const Season& season = guest.season;
    // Today counts as a day left, which is why `ceiling` takes off what today has already earned.
    // On day 40 of season 32, 20 days are left; a score of 200 with 25 earned today gives 200 +
    // 800 - 25 = 975.
    const int daysLeft = season.cycle + kFestivalDays - guest.day;
    // Names follow each other season by season: 32 / 28 % 4 is 1, the second name. Within season
    // 32, a week beginning on day 46 has theme (46 - 32) / 7 = 2, the third.
    FestivalView view{.name = kSeasonNames[season.cycle / kFestivalDays % kSeasonNames.size()],
                      .weekTheme = kWeekThemes[(guest.week - season.cycle) / 7],
                      .key = fmt::format("season/{}", season.cycle),
                      .day = guest.day,
                      .cycle = season.cycle,
                      .week = guest.week,
                      .score = season.score,
                      .price = kPassPrice,
                      .arrivals = guest.arrivals,
                      .ceiling = season.score + daysLeft * kDailyScore - guest.dayScore,
                      .upgraded = season.upgraded,
                      .gifts = Gifts(guest)};
    for (const FestivalGift& gift : view.gifts) view.pending += gift.ready;
    return view;
}

// The reference points into the constant tables, so it outlives the gift passed in. The index must
// be in range.
const std::vector<Goods>& FestivalPrize(const FestivalGift& gift) {
    if (gift.kind == "welcome") return kArrivals[gift.index];
    if (gift.kind == "week") return kTasks[gift.index].prize;
    return gift.kind == "extra" || gift.kind == "lastExtra" ? kTiers[gift.index].extra : kTiers[gift.index].free;
}

void ClaimFestivalGift(Context& context, std::string_view kind, int index) {
    Guest& guest = EditToday(context);
    const std::vector<FestivalGift> gifts = Gifts(guest);
    const auto gift = std::find_if(gifts.begin(), gifts.end(),
                                   [&](const FestivalGift& g) { return g.kind == kind && g.index == index; });
    // Gifts of the last season that are claimed or out of reach are not listed, so they are
    // refused here as unknown.
    CheckInput(gift != gifts.end(), "山会礼簿里没有这一份");
    Rules::Ensure(!gift->claimed, "这份礼已经领过了");
    Rules::Ensure(gift->have >= gift->need, "这份礼还未达成");
    // Claimed and unreached gifts were refused above, so what is left is a reached tier of a track
    // not upgraded.
    Rules::Ensure(gift->ready, "进阶行旅令后才能领取");
    Give(context, FestivalPrize(*gift), "四季山会 · " + gift->title);
    // Marks the gift once Give has returned. Index 2 sets the bit 4, turning claims of 3 into 7.
    ClaimsOf(guest, kind) |= 1 << index;
}

Feature FestivalFeature() {
    return {.operations = {{"festival", HandleFestival}}, .count = Count, .everyReply = ShowFestival};
}

}  // namespace jichuan::localstation
