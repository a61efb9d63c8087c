/*
 * Runs site exploration and the camp, using the option previews as the gate for each action.
 * RoamAct works out which site an action means, builds that site's options and goes on only if the
 * matching one is ready; Visit, Choose, Upgrade and Collect rely on that. A first visit only marks
 * the site as pending, and the later answer pays the discovery and moves the camp there. The
 * camp's yield is worked out from the time since it was set plus the seconds saved for its site,
 * and is paid only when collected.
 */
#include "rules/Roaming.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/RoadTables.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

// The answers to a site's encounter.
enum Answer { kUnexplored, kMoreGoods, kMoreStamps };

constexpr int kSeasonSites = 3;
constexpr int kDailyTicks = 6;  // collected in a day, they earn a chest
constexpr int kTicksAnHour = 3600 / RoamStep;

// The recorded answer does double duty: it marks the site as explored and sets its lasting bonus
// in Units or Stamps.
bool Explored(const RoamState& r, int i) {
    return r.choices[i] > kUnexplored;
}

int ExploredIn(const RoamState& r, int season) {
    const int first = season * kSeasonSites;
    return Explored(r, first) + Explored(r, first + 1) + Explored(r, first + 2);
}

bool AlbumComplete(const RoamState& r, int season) {
    return r.sets & (1 << season);
}

// With an interval of 3 an item costs 60 units, which is three ticks at the base yield of 20.
int UnitsAnItem(int i) {
    return Routes[i].interval * 20;
}

// While a tick waits, nothing may change what the camp pays.
bool TickWaits(const RoamState& r, int64_t now) {
    return Elapsed(r, now) >= RoamStep;
}

// "15.6" for 1560: no trailing zeros, and no locale.
std::string Hundredths(int value) {
    if (value % 100 == 0) return std::to_string(value / 100);
    if (value % 10 == 0) return fmt::format("{}.{}", value / 100, value / 10 % 10);
    return fmt::format("{}.{:02}", value / 100, value % 100);
}

std::string AlbumProgress(const RoamState& r) {
    for (int season = 0; season < std::ssize(Sides); ++season) {
        if (!AlbumComplete(r, season)) return fmt::format("{}卷图鉴 {}/3", Sides[season], ExploredIn(r, season));
    }
    return "四季图鉴已齐";
}

std::string VisitBlock(const Hero& h, int i, int64_t now) {
    const RoamState& r = h.roam;
    if (i == r.site) return "正在此处驻足";
    if (r.pending >= 0) return "先处理" + Routes[r.pending].name + "的偶遇";
    // Collecting first keeps the seconds that CampAt saves for the old site below one full step.
    if (TickWaits(r, now)) return "切换前先领取驻足收益";
    return Lock(h, i);
}

Choice VisitOption(const Hero& h, int i, int64_t now) {
    const char* title = i == h.roam.site ? "驻足中" : Explored(h.roam, i) ? "前往驻足" : "首次探访";
    const std::string reason = VisitBlock(h, i, now);
    return {"roamVisit", i, title, reason.empty() ? RoamYield(h, i) : reason, reason.empty()};
}

Choice AnswerOption(const Hero& h, int i, Answer side, int64_t now) {
    const RoamLoot loot = Discovery(h.roam, i, side);
    std::string reason = loot.FullReason(h);
    // Answering moves the camp, so a waiting tick has to be collected first. Collecting stays
    // possible while the encounter is pending.
    if (reason.empty() && TickWaits(h.roam, now)) reason = "先领取驻足收益";
    const std::string gain = side == kMoreGoods ? "物产 +30%" : "山印翻倍";
    return {"roamChoose", side, side == kMoreGoods ? Routes[i].left : Routes[i].right,
            reason.empty() ? gain + " · " + loot.Short() : reason, i == h.roam.pending && reason.empty()};
}

Choice CollectOption(const Hero& h, int64_t now) {
    const RoamLoot loot = Harvest(h.roam, now);
    const std::string full = loot.FullReason(h);
    return {"roamCollect", 0, "领取收益", full.empty() ? RoamPending(h, now) : full, loot.ticks > 0 && full.empty()};
}

// The level cap is tested before Improve is read, which keeps the index inside the table. Level 0
// pays 4 stamps, level 1 pays 12.
Choice UpgradeOption(const RoamState& r, int i, int64_t now) {
    Choice option{"roamUpgrade", i, "修建据点"};
    if (!Explored(r, i)) {
        option.detail = "先完成首探";
    } else if (r.levels[i] >= RoamMaxLevel) {
        // Waiting ticks are priced at the level held when they are collected, so an upgrade now
        // would raise their yield too. Sites without the camp are not affected.
        option.detail = "已到最高等级";
    } else if (i == r.site && TickWaits(r, now)) {
        option.detail = "升级前先领取驻足收益";
    } else {
        option.detail = fmt::format("山印 {} · 产量 +10%", Improve[r.levels[i]]);
        // With too few stamps the price stays as the detail, and RoamAct refuses with that text.
        option.ready = r.tokens >= Improve[r.levels[i]];
    }
    return option;
}

// The argument of "roamChoose" is the side, so its site comes from pending. A site passed in as
// the argument is returned unchecked here, and RoamOptions tests its range.
int SiteOf(const RoamState& r, std::string_view action, int arg) {
    if (action == "roamVisit" || action == "roamUpgrade") return arg;
    if (action == "roamCollect") {
        Ensure(r.site >= 0, "请先选择驻足地点");
        return r.site;
    }
    Ensure(action == "roamChoose" || action == "roamCancel", "未知探访操作");
    Ensure(r.pending >= 0, "此处没有待选偶遇");
    return r.pending;
}

// A first visit leaves the old camp in place and running; only a visit to an explored site moves
// it at once.
std::string Visit(RoamState& r, int site, int64_t now) {
    if (!Explored(r, site)) {
        r.pending = site;
        return "在" + Routes[site].name + "遇见一桩新鲜事";
    }
    CampAt(r, site, now);
    return "已在" + Routes[site].name + "驻足";
}

std::string Choose(Hero& h, int site, int side, int64_t now) {
    RoamState& r = h.roam;
    const RoamLoot loot = Discovery(r, site, side);
    // The grant can still refuse, so it comes before anything is recorded. The loot is worked out
    // before the album bit is set, or the album bonus would be lost.
    loot.GrantAll(h);
    if (SetFinished(r, site)) r.sets |= 1 << (site / kSeasonSites);
    r.choices[site] = side;
    r.pending = -1;
    CampAt(r, site, now);
    return "收录" + Routes[site].relic + " · " + loot.Short();
}

std::string Upgrade(RoamState& r, int site) {
    // The price belongs to the level being left, so it is taken before the level rises.
    r.tokens -= Improve[r.levels[site]];
    const int level = ++r.levels[site];
    return fmt::format("{}修至{}级", Routes[site].name, level);
}

// The seconds of an unfinished tick and the units of an unfinished item carry over.
std::string Collect(Hero& h, int site, int64_t now) {
    RoamState& r = h.roam;
    const RoamLoot loot = Harvest(r, now);
    loot.GrantAll(h);
    // With interval 3, a fraction of 10 and two ticks of 26 units, the sum is 62: Harvest pays one
    // item and 2 units stay.
    r.fractions[site] = (r.fractions[site] + loot.ticks * Units(r, site)) % UnitsAnItem(site);
    // Elapsed reads both since and the saved seconds, so this has to come before since is reset.
    r.seconds[site] = Elapsed(r, now) % RoamStep;
    r.since = now;
    // Daily compares the stored day, so today is updated before the day. The other way round, an
    // earlier day's count would carry over into the new one.
    r.today = std::min(kDailyTicks, Daily(r, now) + loot.ticks);
    r.day = Day(now);
    return "驻足收获 · " + loot.Short();
}

}  // namespace

std::string RoamLoot::Short() const {
    std::string text = fmt::format("山印+{}", tokens);
    if (amount > 0) text += fmt::format(" {}+{}", ItemName(item), amount);
    if (boxes > 0) text += fmt::format(" 山灵匣+{}", boxes);
    return text;
}

std::string RoamLoot::FullReason(const Hero& h) const {
    if (InventoryCap - h.roam.tokens < tokens) return "山印已满，请先升级";
    if (amount > 0 && !CanGrant(h, item, amount)) return ItemName(item) + "已满，请先使用";
    if (boxes > 0 && !CanGrant(h, "chest", boxes)) return "山灵匣已满，请先开匣";
    return "";
}

void RoamLoot::GrantAll(Hero& h) const {
    // Everything is checked before the first grant, so the loot is given whole or not at all.
    EnsureClear(FullReason(h));
    h.roam.tokens += tokens;
    if (amount > 0) Grant(h, item, amount);
    if (boxes > 0) Grant(h, "chest", boxes);
}

void CheckSite(int i) {
    Ensure(HasIndex(Routes, i), "山路图中没有这处地点");
}

int RoamCount(const Hero& h) {
    int count = 0;
    for (int i = 0; i < std::ssize(Routes); ++i) count += Explored(h.roam, i);
    return count;
}

// Site 5, the last of season 1, needs stage 6, site 2 explored, and either site 3 or site 4
// explored.
std::string Lock(const Hero& h, int i) {
    const int season = i / kSeasonSites;
    const int first = season * kSeasonSites;
    if (h.stage < 6 * season) return fmt::format("主线通过第{}关开放", 6 * season);
    if (season > 0 && !Explored(h.roam, first - 1)) return "先探访" + Routes[first - 1].name;
    if (i == first + 2 && !Explored(h.roam, first) && !Explored(h.roam, first + 1)) {
        return "先探访" + Routes[first].name + "或" + Routes[first + 1].name;
    }
    return "";
}

// Out of a base of 20, each level adds 10% and the goods answer 30%: level 3 with that answer
// makes 20 + 6 + 6 = 32.
int Units(const RoamState& r, int i) {
    return 20 + 2 * r.levels[i] + (r.choices[i] == kMoreGoods ? 6 : 0);
}

int Stamps(const RoamState& r, int i) {
    return r.choices[i] == kMoreStamps ? 2 : 1;
}

// A clock behind since counts as no time, and time beyond RoamLimit earns nothing. The cap is
// applied in 64 bits, before the cast to int.
int Elapsed(const RoamState& r, int64_t now) {
    if (r.site < 0) return 0;
    const int64_t running = now > r.since ? now - r.since : 0;
    return static_cast<int>(std::min<int64_t>(RoamLimit, running + r.seconds[r.site]));
}

int Daily(const RoamState& r, int64_t now) {
    return r.day == Day(now) ? r.today : 0;
}

// Leaving the site itself out of the count asks whether the other two are explored. The album bit
// stops the bonus from being offered twice.
bool SetFinished(const RoamState& r, int i) {
    const int season = i / kSeasonSites;
    return ExploredIn(r, season) - Explored(r, i) == kSeasonSites - 1 && !AlbumComplete(r, season);
}

// Where the site's own item is a chest, both amounts are merged into boxes, so that FullReason
// tests their sum against the cap and not each part alone.
RoamLoot RoamReward(int i, int amount, int tokens, int boxes, int ticks) {
    const std::string& item = Routes[i].item;
    if (item == "chest") return {tokens, amount + boxes, 0, ticks, item};
    return {tokens, amount, boxes, ticks, item};
}

// The goods answer doubles the first find and gives 3 stamps; the stamps answer gives 9. Finishing
// an album adds 6 stamps and a chest, so at most 15 stamps.
RoamLoot Discovery(const RoamState& r, int i, int side) {
    const bool album = SetFinished(r, i);
    const int amount = Routes[i].first * (side == kMoreGoods ? 2 : 1);
    const int tokens = (side == kMoreStamps ? 9 : 3) + (album ? 6 : 0);
    return RoamReward(i, amount, tokens, album ? 1 : 0, 0);
}

RoamLoot Harvest(const RoamState& r, int64_t now) {
    if (r.site < 0) return {};
    const int ticks = Elapsed(r, now) / RoamStep;
    const int amount = (r.fractions[r.site] + Units(r, r.site) * ticks) / UnitsAnItem(r.site);
    const int collected = Daily(r, now);
    // The chest comes with the collection that crosses the daily goal: 4 ticks taken and 3 more
    // reach 7 and pay it, and later ones that day start from 6 and do not.
    const bool bonus = collected < kDailyTicks && collected + ticks >= kDailyTicks;
    return RoamReward(r.site, amount, ticks * Stamps(r, r.site), bonus ? 1 : 0, ticks);
}

std::string RoamStatus(const Hero& h, int i) {
    CheckSite(i);
    const RoamState& r = h.roam;
    if (i == r.pending) return "待选偶遇";
    if (Explored(r, i)) return fmt::format("{} · {}级", i == r.site ? "驻足中" : "已占领", r.levels[i]);
    const std::string lock = Lock(h, i);
    return lock.empty() ? "可首探" : lock;
}

std::string RoamGoal(const Hero& h) {
    // There is no clock here, so the count is judged by the hero's own day.
    const int collected = h.roam.day == h.day ? h.roam.today : 0;
    return fmt::format("{} · 今日领取 {}/{}刻", AlbumProgress(h.roam), collected, kDailyTicks);
}

std::string RoamYield(const Hero& h, int i) {
    CheckSite(i);
    // Scaled by 100 before dividing to keep two decimals in integers: 26 units at interval 2 make
    // 65 hundredths of an item a tick.
    const std::string hourly = Hundredths(100 * Units(h.roam, i) * kTicksAnHour / UnitsAnItem(i));
    return fmt::format("{} {} · 山印 {} / 时", ItemName(Routes[i].item), hourly, Stamps(h.roam, i) * kTicksAnHour);
}

std::string RoamPending(const Hero& h, int64_t now) {
    if (h.roam.site < 0) return "选一处山野驻足";
    const RoamLoot loot = Harvest(h.roam, now);
    if (loot.ticks > 0) return (loot.ticks >= RoamLimit / RoamStep ? "已满 · " : "") + loot.Short();
    // No full tick has passed at this point, so the wait is between 1 second and one whole step.
    const int wait = RoamStep - Elapsed(h.roam, now);
    return fmt::format("距下次收获 {}分{}秒", wait / 60, wait % 60);
}

std::vector<Choice> RoamOptions(const Hero& h, int index, int64_t now) {
    CheckSite(index);
    // The order has to match the RoamOption enum, which names these positions.
    return {
        VisitOption(h, index, now),
        AnswerOption(h, index, kMoreGoods, now),
        AnswerOption(h, index, kMoreStamps, now),
        CollectOption(h, now),
        UpgradeOption(h.roam, index, now),
        {"roamCancel", 0, "稍后再来", "保留原驻足位置", index == h.roam.pending},
    };
}

void CampAt(RoamState& r, int next, int64_t now) {
    // Elapsed already includes the seconds saved earlier, so the result replaces them. It has to
    // be read before site and since change.
    if (r.site >= 0) r.seconds[r.site] = Elapsed(r, now);
    r.site = next;
    r.since = now;
}

std::string RoamAct(Hero& h, std::string_view action, int arg, int64_t now) {
    Ensure(!h.fighting, "请先结束这场比试");
    Ensure(now >= h.last && now >= h.roam.since, "时间异常，请稍后再试");
    const int site = SiteOf(h.roam, action, arg);
    const std::vector<Choice> options = RoamOptions(h, site, now);
    // An argument that no option carries, such as side 3 for "roamChoose", finds nothing and is
    // refused.
    const auto chosen = std::find_if(options.begin(), options.end(), [&](const Choice& option) {
        return option.action == action && option.arg == arg;
    });
    Ensure(chosen != options.end(), "探访参数无效");
    Ensure(chosen->ready, chosen->detail);

    if (action == "roamVisit") return Visit(h.roam, site, now);
    if (action == "roamChoose") return Choose(h, site, arg, now);
    if (action == "roamUpgrade") return Upgrade(h.roam, site);
    if (action == "roamCollect") return Collect(h, site, now);
    h.roam.pending = -1;
    return "已记下路标，改日再来";
}

}  // namespace jichuan::Rules
