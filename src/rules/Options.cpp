/*
 * Builds the list of choices for each page from the hero's state, and pays out the daily and
 * milestone rewards. Options picks the builder by page name; each builder fills in an action, its
 * argument, the texts and a flag telling whether the hero can do it now. The builders take the
 * hero as const and only describe costs. PayDaily is the entry point that changes the hero,
 * starting from a choice made by the quest page.
 */
#include "rules/Options.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/Battle.h"
#include "rules/Core.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Market.h"
#include "rules/Parcels.h"
#include "rules/Road.h"

namespace jichuan::Rules {

// After the texts come the herbs and coins used, the hero's counter that grows, and by how much.
// The texts repeat these numbers by hand, so change both together.
const std::array<Brewing, 3> Brews{{
    {"炼破境丹", "草药4、钱15 · 每四重突破用", 4, 15, &Hero::pills, 1, "破境丹 +1"},
    {"酿灵露", "草药6、钱25 · 服下增长修为", 6, 25, &Hero::dew, 1, "灵露 +1，回山舍可饮用"},
    {"炒松子", "草药2、钱10 · 松子 +3", 2, 10, &Hero::food, 3, "炒松子 +3"},
}};

namespace {

bool TaskClaimed(const Hero& h, int id) {
    // Bit `id` marks a claimed task: `dailyClaims` of 2 means that task 1 is claimed and task 0 is
    // not.
    return (h.dailyClaims >> id & 1) != 0;
}

std::vector<Choice> QuestOptions(const Hero& h) {
    const bool signedIn = h.login == h.day;
    // The next unclaimed reward lies three stages past the last: stage 3 with no claims, stage 9
    // after two.
    const int milestone = 3 * h.mainClaims + 3;
    return {
        {"login", 0, signedIn ? "今日已签到" : fmt::format("签到 第{}天", Streak(h)), "每日赠钱与松子 · 第七天赠灵露",
         !signedIn},
        {"main", 0, milestone <= MaxStage ? fmt::format("通过第{}关", milestone) : "山路圆满", "100钱 · 星砂5、破境丹1",
         h.stage >= milestone},
        Quest(h, 0, "胜利三场", h.dailyWins, 3, "60钱、灵露1"),
        Quest(h, 1, "开炉两次", h.dailyCrafts, 2, "60钱、草药5"),
        Quest(h, 2, "今日功课", TaskClaimed(h, 0) + TaskClaimed(h, 1), 2, "120钱、信物各2"),
    };
}

Choice GardenOption(const Hero& h, int64_t now) {
    const int64_t wait = std::max<int64_t>(0, h.gardenAt - now);
    // Any value but 1 counts as unsown. Sowing and harvesting share the action "gather", and both
    // wait for `gardenAt`.
    if (h.garden != 1) return {"gather", 0, "播种药圃", "免费播种 · 45秒成熟", wait == 0};
    if (wait > 0) return {"gather", 0, "采药", fmt::format("{} 秒后成熟", wait), false};
    return {"gather", 0, "采药", fmt::format("收获草药 ×{}", GardenYield(h)), true};
}

std::vector<Choice> CraftOptions(const Hero& h, int64_t now) {
    std::vector<Choice> options{GardenOption(h, now)};
    for (int i = 0; i < std::ssize(Brews); ++i) {
        const Brewing& brew = Brews[i];
        // The argument is the position in Brews, so reordering the table changes what a given
        // argument brews.
        options.push_back({"brew", i, brew.title, brew.detail, h.herbs >= brew.herbs && h.coins >= brew.coins});
    }
    options.push_back({"trade", 0, "山场悬赏", "交1枚破境丹 · 星砂 +5，钱 +30", h.pills >= 1});
    return options;
}

Choice FeedOption(const Hero& h, int pet) {
    const int level = h.pets[pet];
    std::string title = (level > 0 ? "培养" : "结识") + Pets[pet] + Lv(level);
    // A companion at the top level returns before the costs of a further level are asked for.
    // Level 0 is one not yet met, for whom the same action is the first meeting.
    if (level >= MaxPet) return {"feed", pet, std::move(title), "已升满", false};
    const int bonds = BondNeed(h, pet), food = FoodNeed(h, pet);
    return {"feed", pet, std::move(title), fmt::format("信物 {}/{} · 松子 {}", h.bonds[pet], bonds, food),
            h.bonds[pet] >= bonds && h.food >= food};
}

std::vector<Choice> PetOptions(const Hero& h) {
    std::vector<Choice> options;
    for (int pet = 0; pet < std::ssize(Pets); ++pet) {
        options.push_back(FeedOption(h, pet));
        // Only a companion who has been met and is not already walking along can be chosen.
        options.push_back({"equip", pet, (h.pet == pet ? "同行中 · " : "同行 · ") + Pets[pet],
                           PetEffects[pet] + " · 巡山可寻信物", h.pet != pet && h.pets[pet] > 0});
    }
    return options;
}

Choice ForgeOption(const Hero& h, int piece) {
    std::string title = Gear[piece] + Lv(h.gear[piece]);
    if (Forged(h, piece)) return {"forge", piece, std::move(title), "已升满", false};
    const int coins = GearCoin(h, piece), ore = GearOre(h, piece);
    return {"forge", piece, std::move(title), fmt::format("{}钱、砂{} · {}", coins, ore, GearEffects[piece]),
            h.coins >= coins && h.ore >= ore};
}

Choice SkillOption(const Hero& h) {
    const bool full = h.skill >= MaxSkill;
    return {"skill", 0, "灯花诀" + Lv(h.skill), full ? "已升满" : fmt::format("{}钱 · 提升爆发与回复", SkillCost(h)),
            !full && h.coins >= SkillCost(h)};
}

Choice LampOption(const Hero& h) {
    std::string title = "四季灯" + Lv(h.lamp);
    if (h.lamp >= MaxLamp) return {"lamp", 0, std::move(title), "灯火圆满", false};
    if (h.level < MaxLevel) return {"lamp", 0, std::move(title), "归山四重开启 · 提升攻势与气血", false};
    // The amounts of dew and ore are written into the text, while the check uses 1 and `LampOre`;
    // keep them in step.
    return {"lamp", 0, std::move(title), fmt::format("修为{} 露1 砂8 · 攻血+1%", LampCost(h)),
            h.xp >= LampCost(h) && h.dew >= 1 && h.ore >= LampOre};
}

std::vector<Choice> GearOptions(const Hero& h) {
    return {ForgeOption(h, 0), ForgeOption(h, 1), ForgeOption(h, 2), SkillOption(h), LampOption(h)};
}

std::vector<Choice> StoryOptions(const Hero& h) {
    // With no choice pending the page is empty. The arguments start at 1, not 0.
    if (!Pending(h)) return {};
    return {
        {"choose", 1, "分一盏灯", "静修加成 +5% · 三友信物各2", true},
        {"choose", 2, "留一粒火", "攻势 +4% · 星砂10", true},
    };
}

Choice BreathOption(const Hero& h) {
    return {"breath", 0, fmt::format("吐纳 {}/4", h.breath),
            h.breath > 0 ? fmt::format("修为 +{} · 每20秒恢复", Need(h) / 2)
                         : fmt::format("{} 秒后恢复一次", BreathSeconds - h.breathTick),
            h.breath >= 1 && h.lamp < MaxLamp};
}

Choice BreakOption(const Hero& h) {
    if (h.level >= MaxLevel) return {"break", 0, "已圆满", "可在行装中温养四季灯", false};
    const int pills = BreakCost(h);
    std::string detail = fmt::format("修为 {}", Need(h));
    // A level that needs no pills leaves them out of the text, and the pill check then passes with
    // none in stock.
    if (pills > 0) detail += fmt::format(" · 破境丹 {}枚", pills);
    return {"break", 0, fmt::format("突破 {}%", Chance(h)), std::move(detail), h.xp >= Need(h) && h.pills >= pills};
}

Choice CampOption(const Hero& h) {
    const bool full = h.camp >= MaxCamp;
    return {"camp", 0, "修缮山舍" + Lv(h.camp), full ? "已升满" : fmt::format("{}钱 · 静修加成 +12%", CampCost(h)),
            !full && h.coins >= CampCost(h)};
}

std::vector<Choice> HomeOptions(const Hero& h) {
    return {
        BreathOption(h),
        BreakOption(h),
        CampOption(h),
        {"drink", 0, fmt::format("饮灵露 ×{}", h.dew), fmt::format("修为 +{}", Need(h)),
         h.dew >= 1 && h.lamp < MaxLamp},
    };
}

Choice RoadOption(const Hero& h) {
    // A pending story choice is tested first, so it holds back the road even after the last stage.
    if (Pending(h)) return {"fight", FightMode::Road, Place(h), "到故事中作出抉择", false};
    if (h.stage >= MaxStage) return {"fight", FightMode::Road, Place(h), "重温结局", false};
    return {"fight", FightMode::Road, Place(h),
            fmt::format("第{}关 · {} · {}钱", h.stage + 1, Enemies[Enemy(h, FightMode::Road)], WinCoins(h)), true};
}

Choice TowerOption(const Hero& h) {
    // The title names the next floor, and the minimum keeps it at `MaxTower` once the top is
    // reached.
    std::string title = fmt::format("望灯塔 {}层", std::min(h.tower + 1, MaxTower));
    if (h.stage < 2) return {"fight", FightMode::Tower, std::move(title), "通过第2关后开启", false};
    if (h.tower >= MaxTower) return {"fight", FightMode::Tower, std::move(title), "登顶望灯塔", false};
    return {"fight", FightMode::Tower, std::move(title), "星砂、灵露 · 提升静修速度", true};
}

std::vector<Choice> MapOptions(const Hero& h) {
    return {
        RoadOption(h),
        TowerOption(h),
        {"fight", FightMode::Patrol, "巡山采集", "草药、星砂、松子 · 可重复", true},
        {"sweep", 0, "赶集扫荡", "消耗1次吐纳 · 领取巡山物资", h.stage >= 1 && h.breath >= 1},
    };
}

Choice RefineOption(const Hero& h, int piece) {
    const int next = h.grades[piece] + 1;
    // This must come before `Quality[next]` is read, as the next grade may not exist.
    if (next > MaxGrade) return {"refine", piece, "金品已成", "品质圆满", false};
    std::string title = "淬至" + Quality[next] + "品";
    // The gear level has to reach the new grade first: going from grade 1 to 2 needs gear level 2.
    if (h.gear[piece] < next) return {"refine", piece, std::move(title), fmt::format("先强化至{}阶", next), false};
    const int polish = PolishCost(h, piece), ore = StarCost(h, piece);
    return {"refine", piece, std::move(title), fmt::format("石{}、砂{}", polish, ore),
            h.polish >= polish && h.ore >= ore};
}

Choice RollOption(const Hero& h, int piece) {
    if (h.grades[piece] == 0) return {"roll", piece, "洗练", "先淬至翠品", false};
    // A candidate of 0 means none is waiting. A waiting one must be kept or discarded before the
    // next roll, so it is not overwritten unseen.
    if (h.candidates[piece] != 0) return {"roll", piece, "洗练", "先处理新词条", false};
    return {"roll", piece, "洗练", "消耗洗练石1", h.polish >= 1};
}

// Unlike the gift tray, a single claim is never refused: what does not fit is lost.
void PayCapped(Hero& h, const ParcelLine& line) {
    // The two lists run in parallel, so `amounts` needs an entry for each item. "bonds" has no
    // item record and goes to Gift; other unknown ids are skipped.
    for (size_t i = 0; i < line.items.size(); ++i) {
        if (const Item* item = Lookup(line.items[i])) {
            item->Write(h, Add(item->Read(h), line.amounts[i]));
        } else if (line.items[i] == "bonds") {
            Gift(h, line.amounts[i]);
        }
    }
}

}  // namespace

std::vector<Choice> Options(const Hero& h, std::string_view page, int64_t now) {
    if (page == "fight") return CombatOptions(h);
    if (page == "quest") return QuestOptions(h);
    if (page == "craft") return CraftOptions(h, now);
    if (page == "pet") return PetOptions(h);
    if (page == "gear") return GearOptions(h);
    if (page == "story") return StoryOptions(h);
    if (page == "home") return HomeOptions(h);
    if (page == "map") return MapOptions(h);
    if (page == "shop") return MarketOptions(h);
    // Any name not matched above is passed on, so a new page handled in this function needs its
    // test before this line.
    return CultivationOptions(h, page);
}

std::vector<Choice> TemperOptions(const Hero& h, int piece) {
    Ensure(piece >= 0 && piece < std::ssize(Gear), "没有这件行装");
    // The same flag opens "keep" and "discard" and closes the roll, so the player either rolls or
    // settles the last result.
    const bool rolled = h.candidates[piece] != 0;
    return {
        RefineOption(h, piece),
        RollOption(h, piece),
        {"keep", piece, "替换词条", "采用新词条", rolled},
        {"discard", piece, "保留原词条", "放弃此次洗练", rolled},
    };
}

Choice Quest(const Hero& h, int id, std::string_view title, int value, int target, std::string_view reward) {
    // A claimed task is closed whatever its count. Otherwise the count shown stops at the target:
    // five wins read as 3/3.
    if (TaskClaimed(h, id)) return {"claim", id, std::string(title), "今日已领取", false};
    return {"claim", id, std::string(title), fmt::format("{}/{} · {}", std::min(value, target), target, reward),
            value >= target};
}

// The caller must pass a choice that can be claimed now, as `ready` is not looked at here. The
// gift is worked out before any claim is recorded, so it is based on the hero's state before the
// claim.
std::string PayDaily(Hero& h, const Choice& chosen) {
    const ParcelLine line = DailyGift(h, chosen.action, chosen.arg, chosen.title);
    PayCapped(h, line);
    if (chosen.action == "login") {
        // Streak is called before `login` moves to today, so it still sees the previous sign-in
        // day.
        h.streak = Streak(h);
        h.login = h.day;
        return fmt::format("签到 · 钱 +{}、松子 +3{}", line.amounts.front(), h.streak == 7 ? "、灵露 +3" : "");
    }
    if (chosen.action == "main") {
        // One more claim moves the next milestone up by three stages.
        ++h.mainClaims;
        return "过关奖励 · " + chosen.detail;
    }
    h.dailyClaims |= 1 << chosen.arg;
    constexpr std::string_view kDot = "·";
    // Drops the progress before the first dot, so "3/3 · 60钱、灵露1" leaves only the reward. The
    // detail must contain a dot, which Quest puts in for an unclaimed task.
    return "已领取 · " + chosen.detail.substr(chosen.detail.find(kDot) + kDot.size());
}

}  // namespace jichuan::Rules
