// The trail book: a goal for each of the first seven days, lasting achievements, and a week of gifts for coming back.
#include "localstation/handlers/Trailbook.h"

#include <algorithm>
#include <numeric>

#include "localstation/Feature.h"
#include "rules/Roaming.h"
#include "rules/Tables.h"

namespace jichuan::localstation {
namespace {

constexpr int kDaysAway = 7;      // that open a return period
constexpr int kReturnDays = 7;    // that it lasts
constexpr int kDaysBetween = 28;  // from the start of one to the start of the next

struct Tally {
    int visits = 0;
    int wins = 0;
    int brews = 0;
    int harvests = 0;
    std::vector<int> claimed;

    JICHUAN_RECORD(visits, wins, brews, harvests, claimed)
};

struct Book {
    static constexpr char kKind[] = "trailbook";
    int firstDay = 0;
    int lastDay = 0;  // of the latest request
    Tally total;
    int cycle = 0;  // counts the return periods
    int64_t returned = 0;
    Tally period;  // of the latest one

    int64_t Ends() const { return cycle > 0 ? FairAt(FairDate(returned) + kReturnDays) : 0; }
    JICHUAN_RECORD(firstDay, lastDay, total, cycle, returned, period)
};

// What a goal counts, the page on which it grows, and its icon.
struct Measure {
    int (*read)(const Hero&, const Tally&);
    const char* route;
    int icon;
};

int Sum(const std::vector<int>& levels) {
    return std::accumulate(levels.begin(), levels.end(), 0);
}

int Crafted(const Hero& hero) {
    const auto& benches = hero.workshop.benches;
    return std::accumulate(benches.begin(), benches.end(), 0,
                           [](int sum, const auto& bench) { return sum + bench.xp; });
}

struct Goal {
    int id;
    std::string_view kind;
    int day;  // of the book or of the return period, on which it opens
    const char* label;
    const Measure& measure;
    int need;
    std::vector<Goods> prize;

    bool ForReturn() const { return kind == "return"; }
};

// clang-format off
constexpr Measure kVisits  {[](const Hero&, const Tally& t) { return t.visits; },            "home",      0};
constexpr Measure kWins    {[](const Hero&, const Tally& t) { return t.wins; },              "map",       1};
constexpr Measure kBrews   {[](const Hero&, const Tally& t) { return t.brews; },             "craft",     2};
constexpr Measure kHarvests{[](const Hero&, const Tally& t) { return t.harvests; },          "roam",      5};
constexpr Measure kLevel   {[](const Hero& h, const Tally&) { return h.level; },             "growth",   19};
constexpr Measure kStage   {[](const Hero& h, const Tally&) { return h.stage; },             "map",      12};
constexpr Measure kTower   {[](const Hero& h, const Tally&) { return h.tower; },             "map",      10};
constexpr Measure kGear    {[](const Hero& h, const Tally&) { return Sum(h.gear); },         "gear",     17};
constexpr Measure kPets    {[](const Hero& h, const Tally&) { return Sum(h.pets); },         "pet",       9};
constexpr Measure kSites   {[](const Hero& h, const Tally&) { return Rules::RoamCount(h); }, "roam",     18};
constexpr Measure kCrafts  {[](const Hero& h, const Tally&) { return Crafted(h); },          "workshop", 15};

// Claims are stored by id, so an id is never given to another goal.
const Goal kGoals[] = {
    { 1, "start",  1, "入册到访",         kVisits,    1, {{"coins", 120}, {"herbs", 3}}},
    { 2, "start",  2, "走过主线三关",     kStage,     3, {{"coins", 160}, {"ore", 4}}},
    { 3, "start",  3, "探访两处山野",     kSites,     2, {{"food", 6}, {"dew", 1}}},
    { 4, "start",  4, "行装合计五级",     kGear,      5, {{"ore", 8}, {"polish", 2}}},
    { 5, "start",  5, "伙伴合计两级",     kPets,      2, {{"food", 8}, {"pages", 3}}},
    { 6, "start",  6, "百工坊做成三件",   kCrafts,    3, {{"pills", 1}, {"dew", 2}}},
    { 7, "start",  7, "突破五次",         kLevel,     5, {{"chest", 2}, {"relic", 3}}},

    {21, "long",   0, "到访七天",         kVisits,    7, {{"coins", 300}, {"chest", 1}}},
    {22, "long",   0, "走过十二关",       kStage,    12, {{"ore", 12}, {"pages", 4}}},
    {23, "long",   0, "登塔二十层",       kTower,    20, {{"polish", 4}, {"dew", 3}}},
    {24, "long",   0, "山行百胜",         kWins,    100, {{"coins", 800}, {"chest", 2}}},
    {25, "long",   0, "伙伴合计十二级",   kPets,     12, {{"food", 16}, {"relic", 3}}},
    {26, "long",   0, "行装合计二十四级", kGear,     24, {{"ore", 20}, {"polish", 6}}},
    {27, "long",   0, "百工坊做成四十件", kCrafts,   40, {{"herbs", 20}, {"pages", 6}}},
    {28, "long",   0, "集齐山野图鉴",     kSites,    12, {{"chest", 3}, {"relic", 5}}},
    {29, "long",   0, "到访三十天",       kVisits,   30, {{"coins", 1200}, {"chest", 3}}},
    {30, "long",   0, "走完四卷山路",     kStage,    24, {{"chest", 4}, {"relic", 6}}},

    {41, "return", 1, "回山歇脚",         kVisits,    1, {{"coins", 400}, {"dew", 2}}},
    {42, "return", 1, "再胜五场",         kWins,      5, {{"ore", 10}, {"pages", 3}}},
    {43, "return", 1, "重开炉火两回",     kBrews,     2, {{"herbs", 10}, {"pills", 1}}},
    {44, "return", 1, "收取山野两回",     kHarvests,  2, {{"food", 8}, {"polish", 2}}},
    {45, "return", 3, "回山到访三天",     kVisits,    3, {{"chest", 2}, {"relic", 3}}},
};
// clang-format on

const Goal* FindGoal(int id) {
    const auto found = std::find_if(std::begin(kGoals), std::end(kGoals), [id](const Goal& g) { return g.id == id; });
    return found == std::end(kGoals) ? nullptr : found;
}

bool Returning(const Book& book, int64_t now) {
    return now < book.Ends();
}

// Without its texts, which the pending count of every reply does not need.
TrailGoal Progress(Context& context, const Book& book, const Goal& goal) {
    const Tally& tally = goal.ForReturn() ? book.period : book.total;
    TrailGoal row{.id = goal.id, .cycle = goal.ForReturn() ? book.cycle : 0, .day = goal.day, .need = goal.need};
    row.have = std::min(goal.need, goal.measure.read(context.hero, tally));
    row.claimed = std::find(tally.claimed.begin(), tally.claimed.end(), goal.id) != tally.claimed.end();
    if (goal.ForReturn() && book.cycle == 0) return row;

    const int firstDay = goal.ForReturn() ? FairDate(book.returned) : book.firstDay;
    row.unlock = FairAt(firstDay + std::max(0, goal.day - 1));
    const bool open = context.now >= row.unlock && (!goal.ForReturn() || Returning(book, context.now));
    row.ready = open && !row.claimed && row.have >= row.need;
    return row;
}

// Enters a new player in the book, and opens a return period for one who has been away.
void CatchUpBook(Context& context) {
    Book& book = context.EditMine<Book>();
    if (book.firstDay == 0) book.firstDay = context.day;
    const bool wasAway = book.lastDay > 0 && context.day - book.lastDay >= kDaysAway;
    const bool rested = book.cycle == 0 || context.day - FairDate(book.returned) >= kDaysBetween;
    if (wasAway && rested) {
        ++book.cycle;
        book.returned = context.now;
        book.period = {};
    }
    book.lastDay = std::max(book.lastDay, context.day);
}

void Add(Tally& tally, Deed deed, int times) {
    const auto raise = [times](int& counter) { counter = std::min(counter + times, Rules::InventoryCap); };
    if (deed == Deed::Visit) raise(tally.visits);
    if (deed == Deed::Win) raise(tally.wins);
    if (deed == Deed::Brew) raise(tally.brews);
    if (deed == Deed::RoamCollect) raise(tally.harvests);
}

void CountInBook(Context& context, Deed deed, int times) {
    Book& book = context.EditMine<Book>();
    Add(book.total, deed, times);
    if (Returning(book, context.now)) Add(book.period, deed, times);
}

void HandleTrailbook(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action != "claim") RefuseAction();
    ClaimTrailGoal(context, request.target, request.arg);
    const Goal& goal = *FindGoal(request.target);
    context.reply.message = std::string(goal.label) + " · " + Describe(goal.prize);
}

void ShowTrailbook(Context& context) {
    context.reply.trailbook = ReadTrailbook(context);
}

void CountPending(Context& context) {
    const Book& book = context.Mine<Book>();
    context.reply.hasTrailbook = true;
    context.reply.trailReturn = Returning(book, context.now);
    context.reply.trailPending = std::count_if(std::begin(kGoals), std::end(kGoals),
                                               [&](const Goal& goal) { return Progress(context, book, goal).ready; });
}

}  // namespace

TrailbookView ReadTrailbook(Context& context) {
    const Book& book = context.Mine<Book>();
    TrailbookView view{.day = std::max(1, context.day - book.firstDay + 1),
                       .cycle = book.cycle,
                       .fresh = context.day == book.firstDay,
                       .active = Returning(book, context.now),
                       .starts = FairAt(book.firstDay),
                       .returned = book.returned,
                       .ends = book.Ends()};
    for (const Goal& goal : kGoals) {
        TrailGoal& row = view.goals.emplace_back(Progress(context, book, goal));
        row.icon = goal.measure.icon;
        row.kind = goal.kind;
        row.label = goal.label;
        row.prize = Describe(goal.prize);
        row.route = goal.measure.route;
        if (row.ready) ++view.pending;
    }
    return view;
}

std::vector<Goods> TrailPrize(int id) {
    const Goal* goal = FindGoal(id);
    return goal ? goal->prize : std::vector<Goods>{};
}

void ClaimTrailGoal(Context& context, int id, int cycle) {
    const Goal* goal = FindGoal(id);
    CheckInput(goal != nullptr, "行旅册里没有这一项");
    Book& book = context.EditMine<Book>();
    const TrailGoal row = Progress(context, book, *goal);
    Rules::Ensure(cycle == row.cycle, "回归礼已换期，请刷新");
    Rules::Ensure(!row.claimed, "这一项已经领过");
    Rules::Ensure(!goal->ForReturn() || Returning(book, context.now), "只在回归期内累计和领取");
    Rules::Ensure(context.now >= row.unlock, "还未到开放的日子");
    Rules::Ensure(row.ready, "目标还未达成");
    Give(context, goal->prize, "行旅册");
    (goal->ForReturn() ? book.period : book.total).claimed.push_back(id);
}

Feature TrailbookFeature() {
    return {.operations = {{"trailbook", HandleTrailbook, ShowTrailbook}},
            .catchUp = CatchUpBook,
            .count = CountInBook,
            .everyReply = CountPending};
}

}  // namespace jichuan::localstation
