// Limited-time events. Each series starts afresh as soon as its last run has ended.
#include "localstation/handlers/Events.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Feature.h"

namespace jichuan::localstation {
namespace {

// What a goal counts, as the page knows it.
struct Kind {
    // Count matches on this field. The other three only pass through GoalView to the page.
    Deed deed;
    const char* word;
    const char* label;
    int icon;
};

struct Goal {
    // A reference, so it must point at one of the constants below and not at a temporary.
    const Kind& kind;
    bool daily;
    int need;
    std::vector<Goods> prize;
};

struct Series {
    const char* title;
    const char* text;
    // Both the length of a run and the distance between starts, as runs follow each other without
    // a gap.
    int days;
    std::vector<Goal> goals;
};

constexpr bool kDaily = true;
constexpr bool kOverall = false;
// The day from which the runs of all series are counted. Moving it shifts their first days, and
// with them the event ids and the periods of stored tallies.
constexpr int kFirstMonday = 4;
// The last decimal digit of an id is the series number, so there is room for ten series. An
// eleventh would share its id with series 0 of a run starting a day later.
constexpr int kIdsPerDay = 10;

// clang-format off
constexpr Kind kWins   {Deed::Win,         "wins",        "比试获胜", 1};
constexpr Kind kBrews  {Deed::Brew,        "brew",        "炼制成品", 2};
constexpr Kind kRoams  {Deed::RoamCollect, "roamCollect", "探索归来", 18};
constexpr Kind kDuels  {Deed::Duel,        "duel",        "与人切磋", 9};
constexpr Kind kBreaths{Deed::Breath,      "breath",      "静心吐纳", 19};

// Stored progress goes by position: add series and goals at the end.
const Series kSeries[] = {
    {"踏青问路", "过山、登塔、巡山与山河首通，都算胜场。", 7, {
        {kWins,    kDaily,   2,  {{"coins", 60}}},
        {kBreaths, kDaily,   3,  {{"herbs", 3}}},
        {kRoams,   kDaily,   1,  {{"food", 2}}},
        {kWins,    kOverall, 5,  {{"ore", 4}, {"coins", 80}}},
        {kRoams,   kOverall, 5,  {{"pages", 3}}},
        {kWins,    kOverall, 12, {{"chest", 1}, {"coins", 120}}},
        {kWins,    kOverall, 25, {{kJade, 10}, {"relic", 2}}}}},
    {"炉火连宵", "开炉炼制，或从百工坊收取成品，都记一笔。", 14, {
        {kBrews,   kDaily,   1,  {{"herbs", 2}}},
        {kBrews,   kOverall, 6,  {{"dew", 2}}},
        {kBreaths, kOverall, 30, {{"pills", 1}}},
        {kBrews,   kOverall, 15, {{"polish", 3}}},
        {kBrews,   kOverall, 30, {{kJade, 10}, {"chest", 1}}}}},
    {"灯下会友", "提灯访友，点到为止。切磋不论胜负，都有一份薄礼。", 28, {
        {kDuels,   kDaily,   1,  {{"coins", 40}}},
        {kDuels,   kOverall, 5,  {{"food", 6}}},
        {kRoams,   kOverall, 15, {{"relic", 3}}},
        {kDuels,   kOverall, 15, {{kJade, 15}, {"pages", 4}}}}},
};
// clang-format on

// One run of a series.
struct Run {
    // Index into kSeries, and also the key under which the player's Progress is filed.
    int number;  // of the series
    int firstDay;

    const Series& Of() const { return kSeries[number]; }
    int Id() const { return firstDay * kIdsPerDay + number; }
};

// Steps back to the latest start on or before the day. For the 14-day series on day 30, (30 - 4) %
// 14 is 12, so the run began on day 18; on day 32 the remainder is 0 and a new run begins. The day
// must not lie before kFirstMonday, or the remainder turns negative and the start lands after the
// day.
Run RunOn(int number, int day) {
    return {number, day - (day - kFirstMonday) % kSeries[number].days};
}

// Nothing resets a tally when its period ends. TallyOf compares the period on reading, and the old
// values are overwritten at the next Store.
struct Tally {
    int period = 0;  // the day of a daily goal, else the first day of the run
    int have = 0;
    bool claimed = false;

    JICHUAN_RECORD(period, have, claimed)
};

// One for each account and series.
struct Progress {
    static constexpr char kKind[] = "events";
    std::vector<Tally> goals;

    JICHUAN_RECORD(goals)
};

// A tally of another period reads as a fresh one.
Tally TallyOf(Context& context, const Run& run, int slot) {
    // For an announced run that has not begun, a daily goal takes the run's first day: seen on day
    // 20, a run from day 25 has period 25. Progress of the current run, filed in the same slot,
    // therefore does not show up in the preview.
    const int period = run.Of().goals[slot].daily ? std::max(context.day, run.firstDay) : run.firstDay;
    // The stored list stays empty until the first Store, so the slot may lie past its end.
    const Tally stored = At(context.Mine<Progress>(run.number).goals, slot);
    return stored.period == period ? stored : Tally{.period = period};
}

// Replaces whatever the slot held, so it is meant for the run in progress; both callers get theirs
// from RunOn for today. The resize gives the other slots blank tallies with period 0.
void Store(Context& context, const Run& run, int slot, const Tally& tally) {
    std::vector<Tally>& goals = context.EditMine<Progress>(run.number).goals;
    goals.resize(run.Of().goals.size());
    goals[slot] = tally;
}

// The key names run, slot and period. A daily goal in slot 0 of run 181 has key 181/0/20 on day 20
// and 181/0/21 the day after, so a claim from yesterday's page no longer matches; an overall goal
// keeps its key for the whole run.
EventGoal GoalView(Context& context, const Run& run, int slot) {
    const Goal& goal = run.Of().goals[slot];
    const Tally tally = TallyOf(context, run, slot);
    return {.slot = slot,
            .have = tally.have,
            .need = goal.need,
            .icon = goal.kind.icon,
            .kind = goal.kind.word,
            .label = goal.kind.label,
            .prize = Describe(goal.prize),
            .key = fmt::format("{}/{}/{}", run.Id(), slot, tally.period),
            .daily = goal.daily,
            .claimed = tally.claimed,
            .ready = tally.have >= goal.need && !tally.claimed};
}

EventBanner BannerView(Context& context, const Run& run) {
    const Series& series = run.Of();
    EventBanner banner{.id = run.Id(),
                       .title = series.title,
                       .text = series.text,
                       .starts = FairAt(run.firstDay),
                       .ends = FairAt(run.firstDay + series.days)};
    for (int slot = 0; slot < std::ssize(series.goals); ++slot) {
        // The ready flag adds as 0 or 1, so pending is the number of goals that can be claimed
        // now.
        banner.pending += banner.goals.emplace_back(GoalView(context, run, slot)).ready;
    }
    return banner;
}

// One deed advances every matching goal at once: a win counts for the daily goal and for all three
// overall win goals of the first series.
void Count(Context& context, Deed deed, int times) {
    for (int number = 0; number < std::ssize(kSeries); ++number) {
        const Run run = RunOn(number, context.day);
        for (int slot = 0; slot < std::ssize(run.Of().goals); ++slot) {
            const Goal& goal = run.Of().goals[slot];
            if (goal.kind.deed != deed) continue;
            Tally tally = TallyOf(context, run, slot);
            if (tally.have >= goal.need) continue;
            // Capped at the need, so 3 deeds on a tally of 4 out of 5 add just 1. As a claimed
            // goal is already full, the test above also leaves it alone until its next period.
            tally.have += std::min(times, goal.need - tally.have);
            Store(context, run, slot, tally);
        }
    }
}

void HandleEvents(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action != "claim") RefuseAction();
    // Must come before the message is built, since it checks the id and slot that EventPrize then
    // uses as bare indexes.
    ClaimEventGoal(context, request.target, request.arg, request.text);
    context.reply.message = "收下盛会礼：" + Describe(EventPrize(request.target, request.arg));
}

// In every reply: the red dots and the calendar read it, and the page is first drawn from the reply in hand.
void ShowEvents(Context& context) {
    EventsView& view = context.reply.events.emplace();
    // With one day, the list holds exactly the run in progress of each series.
    view.list = EventsWithin(context, 1);
    for (const EventBanner& banner : view.list) view.pending += banner.pending;
}

}  // namespace

// Ordered by series and then by start, not by date overall. On day 20 with 14 days, the 7-day
// series gives runs from days 18, 25 and 32, and the 14-day one gives runs from 18 and 32.
std::vector<EventBanner> EventsWithin(Context& context, int days) {
    std::vector<EventBanner> banners;
    for (int number = 0; number < std::ssize(kSeries); ++number) {
        for (Run run = RunOn(number, context.day); run.firstDay < context.day + days; run.firstDay += run.Of().days) {
            banners.push_back(BannerView(context, run));
        }
    }
    return banners;
}

// Checks nothing: the caller must pass an id and slot known to exist. The reference points into
// the constant table and stays valid.
const std::vector<Goods>& EventPrize(int id, int slot) {
    return kSeries[id % kIdsPerDay].goals[slot].prize;
}

void ClaimEventGoal(Context& context, int id, int slot, std::string_view key) {
    const int number = id % kIdsPerDay;
    // The series number has to be in range before RunOn may index the table with it.
    CheckInput(HasIndex(kSeries, number), "没有这场盛会");
    const Run run = RunOn(number, context.day);
    // Compares the whole id, which refuses runs that are over as well as those merely announced.
    Rules::Ensure(run.Id() == id, "这场盛会不在举行期间，请刷新");
    CheckInput(HasIndex(run.Of().goals, slot), "没有这项任务");

    const EventGoal goal = GoalView(context, run, slot);
    Rules::Ensure(goal.key == key, "任务已重置，请刷新");
    Rules::Ensure(!goal.claimed, "这份礼已经领过了");
    Rules::Ensure(goal.ready, "任务尚未完成");

    Give(context, EventPrize(id, slot), run.Of().title);
    // Store writes the whole tally, so the period and count are read again and kept beside the
    // claimed mark. Setting the mark after Give means that an exception there leaves the goal
    // unclaimed.
    Tally tally = TallyOf(context, run, slot);
    tally.claimed = true;
    Store(context, run, slot, tally);
}

Feature EventsFeature() {
    return {.operations = {{"events", HandleEvents}}, .count = Count, .everyReply = ShowEvents};
}

}  // namespace jichuan::localstation
