/*
 * Builds the calendar's rows from the hero's progress and supplies the tests, keys and ordering
 * used on them. FairList turns each daily activity into one row per day, so that OnFairDay can
 * treat it like a row with a fixed period. Periods are half-open: a row includes its start and
 * excludes its end, and an end of 0 means that it has none.
 */
#include "features/calendar/calendar/FairRows.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "base/Days.h"
#include "base/Text.h"
#include "rules/Canteen.h"
#include "rules/Core.h"
#include "rules/Parcels.h"

namespace jichuan {
namespace {

constexpr int kWinsWanted = 3;
constexpr int kCraftsWanted = 2;
constexpr int kAllTasks = 0b111;
constexpr int kGuests = 3;
constexpr int kSweeps = 2;

// A row that comes back every day: as it stands today, and the summary that it has on later days.
struct Daily {
    CalendarRow today;
    const char* outlook;
};

// What the daily tasks will look like once the station has begun the new day.
Hero Morning(const Hero& h, int today) {
    // Counters that are not copied, such as `dailyWins`, keep their defaults, so the wins of an
    // earlier day don't show as today's.
    Hero fresh;
    fresh.day = today;
    fresh.login = h.login;
    fresh.streak = h.streak;
    fresh.stage = h.stage;
    fresh.mainClaims = h.mainClaims;
    fresh.fighting = h.fighting;
    return fresh;
}

Daily QuestRow(const Hero& h, int64_t now) {
    const std::vector<ParcelLine> lines = Rules::LocalParcels(h, now);
    const int ready =
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.group == Rules::ParcelDaily; });
    return {{.kind = "quest",
             .title = "每日功课",
             .summary = fmt::format("胜场 {}/3 · 开炉 {}/2", std::min(h.dailyWins, kWinsWanted),
                                    std::min(h.dailyCrafts, kCraftsWanted)),
             .detail = "主线、登塔和巡山胜利计入三胜。山河首通计入活动胜场。功课零点重置，过关礼可留待以后领取。",
             .prize = "铜钱、松子、草药、灵露和伙伴信物",
             .ready = ready,
             .done = (h.dailyClaims & kAllTasks) == kAllTasks && h.login == FairDate(now) && ready == 0},
            "签到、比试与开炉"};
}

Daily CanteenRow(const Hero& h, int64_t now) {
    const int served = Rules::CanteenServed(h, now);
    return {{.kind = "canteen",
             .title = "四喜灶",
             .summary = fmt::format("今日招待 {} / {}", served, kGuests),
             .detail = "给街坊端上合口的饭菜，积累口碑。招待次数每天重置，口碑与回礼保留。",
             .prize = "达标后到四喜灶取回礼",
             .done = served >= kGuests && !Rules::CanteenReady(h, now)},
            "每日招待街坊"};
}

Daily BeyondRow(const BeyondState& beyond, int today) {
    // The count belongs to `sweepDay`; on another day it is stale and reads as 0.
    const int sweeps = beyond.sweepDay == today ? beyond.sweeps : 0;
    return {{.kind = "beyond",
             .title = "灯外山河 · 巡灯",
             .summary = fmt::format("今日已巡 {} / {} 次", sweeps, kSweeps),
             .detail = "点亮第一盏灯后，每日可按已过的最高关巡灯两次。次数不累积。",
             .prize = "铜钱和星砂",
             .done = sweeps >= kSweeps},
            "每日可巡两次"};
}

CalendarRow CanteenGiftRow(const Rules::StoveGift& gift) {
    return {.kind = "canteen",
            .title = "四喜灶 · 街坊回礼",
            .summary = gift.title,
            .detail = "街坊已经备好谢礼，回四喜灶领。口碑会一直保留。",
            .prize = gift.Reward(),
            .ready = 1,
            .today = true};
}

}  // namespace

FairRows FairList(FairRows rows, const Hero& h, int64_t now) {
    const int today = FairDate(now);
    // A hero whose `day` lies before today still carries the old counters, so the tasks are worked
    // out from a fresh copy. The canteen takes `now` and the lamp trail compares days, so both use
    // the hero as it is.
    std::vector<Daily> dailies{h.day < today ? QuestRow(Morning(h, today), now) : QuestRow(h, now)};
    if (h.stage > 0) dailies.push_back(CanteenRow(h, now));
    if (h.stage > 0 && h.beyond.stars[0] > 0) dailies.push_back(BeyondRow(h.beyond, today));

    for (int64_t day = today; day <= int64_t{today} + kFairLastDay; ++day) {
        for (const Daily& daily : dailies) {
            // The reference is good only until the next row is added, since the vector may then
            // reallocate.
            CalendarRow& row = rows.emplace_back(daily.today);
            row.starts = FairAt(day);
            row.ends = FairAt(day + 1);
            if (day == today) continue;
            row.summary = daily.outlook;
            row.ready = 0;
            row.done = false;
        }
    }
    // This row is given no start or end and is held to today by its flag. It shares its pin key
    // with the daily canteen row, so both are marked together.
    if (Rules::CanteenReady(h, now)) rows.push_back(CanteenGiftRow(*Rules::CanteenGift(h)));
    return rows;
}

bool OnFairDay(const CalendarRow& row, int date, int today) {
    if (date == today ? row.future : row.today) return false;
    // A row ending exactly at the midnight that opens `date` belongs to the day before, and one
    // starting at the midnight that closes it belongs to the day after.
    return row.starts < FairAt(int64_t{date} + 1) && (row.ends == 0 || row.ends > FairAt(date));
}

bool FairSoon(const CalendarRow& row, int date) {
    return row.ends > 0 && row.ends <= FairAt(int64_t{date} + 1) && !row.done;
}

bool FairOpen(const CalendarRow& row, int64_t now) {
    return now >= row.starts && (row.ends == 0 || row.ends > now);
}

std::string Pin(const CalendarRow& row) {
    // An event with id 12 becomes events/12. A kind without a branch below is its own key, so one
    // pin covers a daily row on all its days. FairPins::Prune relies on the events/ and basket/
    // prefixes.
    std::string key = row.kind;
    if (row.kind == "events" || row.kind == "basket") {
        key += "/" + std::to_string(row.id);
    } else if (row.kind == "store") {
        key += "/" + row.title;
    } else if (row.kind == "festival" || row.kind == "trailbook") {
        key += "/" + std::to_string(row.tab);
    } else if (row.sub == "previous") {
        key += "/previous";
    }
    std::replace(key.begin(), key.end(), '|', '/');  // stored keys are joined with it
    return key;
}

// Each weight exceeds the sum of those after it.
int FairPriority(const CalendarRow& row, int date, bool pinned) {
    // A free event with a gift, unpinned and not ending soon, gets 48 + 16 + 4 = 68. The same
    // event pinned but with nothing to collect gets 96 + 16 + 4 = 116 and comes later.
    return 256 * row.done + 96 * (row.ready <= 0) + 48 * !pinned + 16 * !FairSoon(row, date) + 8 * row.paid +
           4 * (row.sub != "previous") + 2 * (row.kind != "events");
}

bool FairEarlier(const CalendarRow& a, const CalendarRow& b) {
    // A row without an end sorts after those that have one.
    const auto end = [](const CalendarRow& row) {
        return row.ends == 0 ? std::numeric_limits<int64_t>::max() : row.ends;
    };
    if (end(a) != end(b)) return end(a) < end(b);
    if (const int order = Utf16Compare(a.title, b.title)) return order < 0;
    if (a.id != b.id) return a.id < b.id;
    return Utf16Compare(a.sub, b.sub) < 0;
}

}  // namespace jichuan
