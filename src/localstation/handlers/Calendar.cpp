// The calendar's rows, made from the views of the features that they lead to. The client adds the daily tasks, the
// canteen and the lamp trail by itself.
#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "localstation/Feature.h"
#include "localstation/handlers/Arena.h"
#include "localstation/handlers/Events.h"
#include "localstation/handlers/Feast.h"
#include "localstation/handlers/Festival.h"
#include "localstation/handlers/Relay.h"
#include "localstation/handlers/Schedule.h"
#include "localstation/handlers/SoupRun.h"
#include "localstation/handlers/Trailbook.h"
#include "rules/Lights.h"
#include "rules/Trial.h"

namespace jichuan::localstation {
namespace {

// The tabs that rows point to, as their pages count them.
constexpr int kThisWeekTab = 1;  // of the soup run and the feast
constexpr int kLastWeekTab = 2;
constexpr int kGiftsTab = 2;  // of the trial and the relay
constexpr int kArenaAwardsTab = 3;
constexpr int kLeagueAwardsTab = 4;
// The order gives the numbers 0 to 4 that rows carry as `tab`.
enum FestivalTab { kArrivalsTab, kTasksTab, kPassTab, kUpgradeTab, kLastSeasonTab };

// How far the player has got with some gifts or goals.
struct Tally {
    int all = 0;
    int ready = 0;
    int claimed = 0;

    // Also true for an empty tally, so a section without gifts counts as done.
    bool Done() const { return claimed == all; }
    std::string Line() const { return fmt::format("已领 {} / {} 份", claimed, all); }
};

// Only gifts that pass the test enter the three numbers, so `Done` and `Line` speak of that subset
// alone.
template <class Gifts, class Test>
Tally TallyOf(const Gifts& gifts, Test counts) {
    Tally tally;
    for (const auto& gift : gifts) {
        if (!counts(gift)) continue;
        ++tally.all;
        tally.ready += gift.ready;
        tally.claimed += gift.claimed;
    }
    return tally;
}

template <class Gifts>
Tally TallyOf(const Gifts& gifts) {
    return TallyOf(gifts, [](const auto&) { return true; });
}

// Views keep gifts of several sections in one list and tell them apart by how `kind` begins: the
// festival's sections are `welcome`, `week`, `free`, `last` and `extra`. A prefix that another
// section's kind also begins with would count both.
template <class Gifts>
Tally OfKind(const Gifts& gifts, std::string_view prefix) {
    return TallyOf(gifts, [prefix](const auto& gift) { return gift.kind.starts_with(prefix); });
}

// Fills in a row's progress.
CalendarRow With(const Tally& tally, CalendarRow row) {
    // A summary of `到访 3 天` becomes `到访 3 天 · 已领 1 / 7 份`; an empty one gets the tally alone,
    // without the separator.
    row.summary += (row.summary.empty() ? "" : " · ") + tally.Line();
    row.ready = tally.ready;
    row.done = tally.Done();
    return row;
}

// Each event gives one row for its lasting goals and, once it has begun, a second for today's
// goals.
void AddEvents(Schedule& schedule) {
    const int today = schedule.context.day;
    for (const EventBanner& banner : EventsWithin(schedule.context, Schedule::kDays)) {
        CalendarRow row{.kind = "events",
                        .title = banner.title,
                        .detail = banner.text,
                        .prize = "达成目标后到限时盛会领取，到期不补。",
                        .id = banner.id,
                        .starts = banner.starts,
                        .ends = banner.ends};
        // With works on a copy, so `row` keeps an empty summary and can serve for the daily row
        // below.
        schedule.Add(With(TallyOf(banner.goals, [](const auto& goal) { return !goal.daily; }), row),
                     "累计目标，限期有礼");

        const Tally daily = TallyOf(banner.goals, [](const auto& goal) { return goal.daily; });
        // Events that open after the start of today get no daily row yet.
        if (daily.all == 0 || banner.starts > FairAt(today)) continue;
        row.sub = "daily";
        row.title += " · 今日";
        row.starts = FairAt(today);
        row.ends = FairAt(today + 1);
        schedule.Add(With(daily, row), "");
    }
}

void AddFestival(Schedule& schedule) {
    const FestivalView& view = *schedule.context.reply.festival;
    const Tally arrivals = OfKind(view.gifts, "welcome");
    // The row goes once each arrival gift is claimed; until then it stays without an end.
    if (!arrivals.Done()) {
        schedule.Add(With(arrivals, {.kind = "festival",
                                     .title = "山会七日礼",
                                     .summary = fmt::format("到访 {} 天", view.arrivals),
                                     .detail = "每天首次到访记一天，不必连续。已达成的礼长期保留。",
                                     .prize = "灯玉、山灵匣和修行物资",
                                     .tab = kArrivalsTab}),
                     "到访一天，多一份礼");
    }
    schedule.AddWeekly(
        With(OfKind(view.gifts, "week"), {.kind = "festival",
                                          .title = "山会周常",
                                          .summary = view.weekTheme,
                                          .detail = "到访、比试、炼制、吐纳与切磋各有一项，周一零点更新。",
                                          .prize = "灯玉、星砂和灵露",
                                          .tab = kTasksTab}),
        "每周五项任务");

    // Kept without a tally, since both this season's row and last season's leftovers start from
    // it. With adds the figures to a copy.
    const CalendarRow pass{.kind = "festival",
                           .title = "行旅令",
                           .summary = fmt::format("{} 积分", view.score),
                           .detail = "每季二十八天，每天最多积 40 分。已达标而未领的礼，下一季还可补领。",
                           .prize = "灯玉、山灵匣和各色山货",
                           .tab = kPassTab};
    schedule.AddRecurring(With(OfKind(view.gifts, "free"), pass), "积分逐阶换礼", view.cycle, kFestivalDays);

    // Also the closing time for last season's leftovers, which can be claimed for one season more.
    const int64_t seasonEnds = FairAt(view.cycle + kFestivalDays);
    schedule.AddSettlement(pass, "上期行旅令", kLastSeasonTab, OfKind(view.gifts, "last").ready, seasonEnds);

    // Names its own start and end, as Add is given no period, unlike AddRecurring above.
    schedule.Add(
        With(OfKind(view.gifts, "extra"), {.kind = "festival",
                                           .title = "进阶行旅令",
                                           .summary = view.upgraded ? "已进阶" : "尚未进阶",
                                           .detail = "进阶只在本季有效，不加积分。已达标的档位在进阶后即可领取。",
                                           .prize = fmt::format("本季 {} 灯玉，每一阶多领一份礼。", view.price),
                                           .tab = kUpgradeTab,
                                           .starts = FairAt(view.cycle),
                                           .ends = seasonEnds,
                                           .paid = true}),
        "每一阶多领一份礼");
}

void AddTrailbook(Schedule& schedule) {
    const TrailbookView book = ReadTrailbook(schedule.context);
    // One row for each section of the book, until its last goal is claimed. `ends` is 0 for the
    // sections that do not expire.
    const auto add = [&](int tab, const char* section, const char* title, const char* detail, int64_t ends) {
        const Tally tally = OfKind(book.goals, section);
        if (tally.Done()) return;
        schedule.Add(With(tally, {.kind = "trailbook",
                                  .title = title,
                                  .detail = detail,
                                  .prize = "达成后到行旅册领取山货。",
                                  .tab = tab,
                                  .ends = ends}),
                     "行旅册里的目标");
    };
    add(0, "start", "启程七日", "入册后每天开放一项，奖励长期保留。", 0);
    add(1, "long", "山行成就", "一路走来的累计成就，随时可领。", 0);
    // The return section counts only while the book says it is active, and is the one with a
    // closing time.
    if (book.active) add(2, "return", "故人归山", "回山后七天内累计和领取，逾期不补。", book.ends);
}

void AddTrial(Schedule& schedule) {
    const Context& context = schedule.context;
    // Counts the claimable gifts of one week. A week is named by its first day, so `context.week -
    // 7` below is the week before.
    const auto ready = [&](int week) {
        int count = 0;
        for (int slot = 0; slot < std::ssize(Rules::TrialNeeds); ++slot) {
            count += Rules::TrialGift(context.hero, week, slot, context.now).ready;
        }
        return count;
    };
    CalendarRow row{.kind = "trial",
                    .title = "四时擂",
                    .summary = fmt::format("本周 {} 分", Rules::TrialPoints(context.hero, context.week)),
                    .detail = "三档擂台各取最好成绩，周一零点换擂。周礼可留到下一周再领。",
                    .prize = "星砂、功法残页和古宝碎片",
                    .ready = ready(context.week)};
    row.tab = row.ready > 0 ? kGiftsTab : 0;
    schedule.AddWeekly(row, "每周换擂，三档积分");

    schedule.AddSettlement(row, "四时擂 · 上周礼", kGiftsTab, ready(context.week - 7), schedule.WeekEnds());
}

void AddLights(Schedule& schedule) {
    // One bit for each lit lane: a mask of 0b1011 gives 3. popcount takes unsigned types only,
    // hence the explicit argument.
    const int lit = std::popcount<unsigned>(Rules::LightState(schedule.context.hero, schedule.context.now).mask);
    schedule.AddWeekly({.kind = "lights",
                        .title = "万家灯火",
                        .summary = fmt::format("本周点亮 {} / {} 巷", lit, Rules::LightBoardsPerWeek),
                        .detail = "把同样的灯两两连起，铺满整条巷子。灯路每周一换新，灯芯与花灯保留。",
                        .prize = "街坊的来信，以及制花灯用的灯芯",
                        .done = lit == Rules::LightBoardsPerWeek},
                       "每周十二条新灯路");
}

// Draws on the summary in the reply and not on the arena's own record, so building the calendar
// deals no rivals.
void AddArena(Schedule& schedule) {
    const ArenaView& view = schedule.context.reply.arena.value();
    const CalendarRow row{.kind = "arena",
                          .title = "论道场",
                          .summary = fmt::format("{} · 今日 {} / {} 场", view.tier, view.used, view.limit),
                          .detail = "挑一位对手，三局两胜。次数每天重置，赛季结束后按名次发奖。",
                          .prize = "段位币，可在论道场兑换山货",
                          .done = view.used >= view.limit};
    // The length comes from the view's own closing time, which ArenaSummary sets to the season's
    // first day plus 28.
    schedule.AddRecurring(row, "每日论道，赛季结算", view.season, FairDate(view.ends) - view.season);
    // 0 for the end: UnclaimedSeasons reaches back over all past seasons, so these awards do not
    // lapse.
    schedule.AddSettlement(row, "论道场 · 赛季奖", kArenaAwardsTab, ArenaAwards(schedule.context), 0);
}

void AddLeague(Schedule& schedule) {
    // A clan of 0 means that the player has none; the row still appears and invites them to join.
    const LeagueView& view = schedule.context.reply.league.value();
    const CalendarRow row{
        .kind = "league",
        .title = "山门联赛",
        .summary = view.clan == 0 ? "加入山门后即可出战" : fmt::format("今日出战 {} / {}", view.used, view.limit),
        .detail = "与同门争夺据点，积累贡献。周一零点结算，出过战的都有周奖。",
        .prize = "铜钱、星砂和山灵匣",
        .done = view.used >= view.limit};
    schedule.AddWeekly(row, "山门争据点，周一结算");
    schedule.AddSettlement(row, "山门联赛 · 周奖", kLeagueAwardsTab, view.pending, 0);
}

void AddRelay(Schedule& schedule) {
    const RelayView view = ReadRelay(schedule.context);
    // No rows at all while the relay is off, so the calendar shows nothing that leads to it.
    if (!view.enabled) return;
    const CalendarRow row{.kind = "relay",
                          .title = "双山递灯",
                          .summary = fmt::format("今日已递 {} / {} 棒", view.used, view.limit),
                          .detail = "看准风向，把灯送过桥。两座驿站同榜，回礼在下一周内领取。",
                          .prize = "每棒有铜钱，周礼有功法残页和洗练石",
                          .done = view.used >= view.limit};
    schedule.AddWeekly(row, "每日三棒，两山同榜");
    schedule.AddSettlement(row, "双山递灯 · 上周回礼", kGiftsTab, view.pending, schedule.WeekEnds());
}

void AddSoupRun(Schedule& schedule) {
    const KettleView view = ReadKettle(schedule.context);
    // Gifts from this week's run only; those of last week get a row of their own below.
    const int ready = TallyOf(view.current->gifts).ready;
    // Done needs three things: no gift waiting, no run left today and none under way. With the
    // last run still on the road, `left` may be 0 and the row stays open.
    const CalendarRow row{.kind = "kettle",
                          .title = "百味长夜",
                          .summary = view.active ? "还有一锅在路上" : fmt::format("今日还可送 {} 程", view.left),
                          .detail = "每天取最好的一程，按周累计。周一零点结榜，回礼可留到下一周再领。",
                          .prize = "积分回礼，结榜后另有名次礼",
                          .tab = ready > 0 ? kThisWeekTab : 0,
                          .ready = ready,
                          .done = ready == 0 && view.left == 0 && !view.active};
    schedule.AddWeekly(row, "每日两程，按周结榜");
    schedule.AddSettlement(row, "百味长夜 · 上周回礼", kLastWeekTab, TallyOf(view.previous->gifts).ready,
                           schedule.WeekEnds());
}

void AddFeast(Schedule& schedule) {
    const FeastView view = ReadFeast(schedule.context);
    const int ready = TallyOf(view.gifts).ready;
    // A full day's count alone does not finish the row: with 3 of 3 used and a gift waiting it
    // stays open and points to this week's tab.
    const CalendarRow row{
        .kind = "feast",
        .title = "山门合灶",
        .summary = view.clan == 0 ? "加入山门后即可开锅" : fmt::format("今日开锅 {} / {}", view.used, view.limit),
        .detail = "与同门凑一桌饭。自己和全门的碗数都够了就有回礼，下一周内仍可补领。",
        .prize = "合灶回礼里的各色山货",
        .tab = ready > 0 ? kThisWeekTab : 0,
        .ready = ready,
        .done = ready == 0 && view.used >= view.limit};
    schedule.AddWeekly(row, "每日三锅，同门合灶");
    schedule.AddSettlement(row, "山门合灶 · 补领", kLastWeekTab, TallyOf(view.previous).ready, schedule.WeekEnds());
}

void AddStore(Schedule& schedule) {
    const Shop& shop = *schedule.context.reply.shop;
    // Only benefits whose action is `claim` count, so other items in the list do not raise the
    // number.
    const int ready = std::count_if(shop.benefits.begin(), shop.benefits.end(),
                                    [](const ShopItem& item) { return item.action == "claim" && item.ready; });
    // With a gift waiting, the row ends at midnight, when that gift is lost; with none it has no
    // end.
    schedule.Add({.kind = "store",
                  .title = "礼契每日礼",
                  .summary = ready > 0 ? "今日的山礼还没领" : "月卡与季卡的每日山礼",
                  .detail = "开通礼契后，有效期内每天可领一份山礼，过期不补。",
                  .prize = "礼契用灯玉开通，不会自动续期。",
                  .ready = ready,
                  .ends = ready > 0 ? FairAt(schedule.context.day + 1) : 0,
                  .paid = true},
                 "月卡与季卡的每日山礼");

    // One row for each offer, whether or not it can be taken. A bar such as too little jade takes
    // the place of the terms in the summary, while `done` depends on the count alone.
    for (const BasketOffer& offer : shop.baskets) {
        std::vector<Goods> picks;
        for (const auto& [item, count] : offer.picks) picks.push_back({item, count});
        const std::string terms = fmt::format("{} 灯玉 · 限换 {} 次", offer.price, offer.limit);
        schedule.Add({.kind = "basket",
                      .title = "四喜挑担 · " + offer.title,
                      .summary = offer.reason.empty() ? terms : offer.reason,
                      .detail = "挑担每周一收摊换货。每次从三份山货里挑一份。",
                      .prize = fmt::format("{} 灯玉任选其一：{}", offer.price, Describe(picks)),
                      .id = offer.id,
                      .starts = offer.starts,
                      .ends = offer.ends,
                      .paid = true,
                      .done = offer.used >= offer.limit},
                     terms);
    }
}

// The calendar is only shown; rows lead elsewhere for claiming, so other actions are refused.
void HandleCalendar(Context& context) {
    if (context.request.action != "show") RefuseAction();
}

// The views that every full reply carries are filled in by now.
void ShowCalendar(Context& context) {
    Schedule schedule(context);
    // Each function adds its rows to the shared Schedule. They have the same signature, so that
    // one list can hold them, and a new feature needs its function put there.
    for (const auto add : {AddEvents, AddFestival, AddTrailbook, AddTrial, AddLights, AddArena, AddLeague, AddRelay,
                           AddSoupRun, AddFeast, AddStore}) {
        add(schedule);
    }

    CalendarView& view = context.reply.calendar.emplace();
    view.day = context.day;
    view.days = Schedule::kDays;
    view.rows = std::move(schedule.rows);
    // The sum over all rows, so one feature can add through both its current row and its
    // settlement row.
    for (const CalendarRow& row : view.rows) view.pending += row.ready;
}

}  // namespace

Feature CalendarFeature() {
    return {.operations = {{"calendar", HandleCalendar, ShowCalendar}}};
}

}  // namespace jichuan::localstation
