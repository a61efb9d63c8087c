// Rules::Act: hands an action to its feature, or checks it against its page's option list and applies it.
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Canteen.h"
#include "rules/Core.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Market.h"
#include "rules/Options.h"
#include "rules/Plans.h"
#include "rules/Roaming.h"
#include "rules/Trial.h"
#include "rules/Wardrobe.h"
#include "rules/Workshop.h"

namespace jichuan::Rules {
namespace {

// An effect runs only once its option was found ready, which covers every cost.
using Effect = std::string (*)(Hero& h, const Choice& chosen, int64_t now);

std::string Equip(Hero& h, const Choice& chosen, int64_t) {
    h.pet = chosen.arg;
    return fmt::format("与{}同行", Pets[h.pet]);
}

std::string Feed(Hero& h, const Choice& chosen, int64_t) {
    const int pet = chosen.arg;
    // Both costs are taken before the level goes up in the last line.
    h.bonds[pet] -= BondNeed(h, pet);
    h.food -= FoodNeed(h, pet);
    // A negative index means no companion, so the pet just fed comes along.
    if (h.pet < 0) h.pet = pet;
    return Pets[pet] + "升至" + Lv(++h.pets[pet]);
}

std::string Drink(Hero& h, const Choice&, int64_t) {
    --h.dew;
    return fmt::format("清露入喉，修为 +{}", RewardXp(h, Need(h)));
}

std::string Breathe(Hero& h, const Choice&, int64_t) {
    --h.breath;
    return fmt::format("吐纳山气，修为 +{}", RewardXp(h, Need(h) / 2));
}

// The generator steps even when success is certain.
std::string BreakThrough(Hero& h, const Choice&, int64_t) {
    // The pills are spent whichever way the roll falls, while xp is spent only on success.
    h.pills -= BreakCost(h);
    // Rolls below the chance succeed: with a chance of 70, a roll of 69 passes and 70 fails.
    if (Roll(h, 100) >= Chance(h)) {
        h.pity = 1;
        return "火候稍欠，修为保留，下次必成";
    }
    h.pity = 0;
    // Need is read before the level rises, so the price is that of the level being left.
    h.xp -= Need(h);
    ++h.level;
    return "破境成功 · " + Rank(h);
}

std::string MendCamp(Hero& h, const Choice&, int64_t) {
    h.coins -= CampCost(h);
    ++h.camp;
    // Rate is read after the camp has grown, so the line shows the new income.
    return fmt::format("山舍焕新，每分修为 +{}", Rate(h));
}

std::string Forge(Hero& h, const Choice& chosen, int64_t) {
    const int piece = chosen.arg;
    h.coins -= GearCoin(h, piece);
    h.ore -= GearOre(h, piece);
    return Gear[piece] + "升至" + Lv(++h.gear[piece]);
}

std::string RaiseSkill(Hero& h, const Choice&, int64_t) {
    h.coins -= SkillCost(h);
    return "灯花诀升至" + Lv(++h.skill);
}

std::string RaiseLamp(Hero& h, const Choice&, int64_t) {
    --h.dew;
    h.ore -= LampOre;
    h.xp -= LampCost(h);
    return "四季灯升至" + Lv(++h.lamp) + " · 攻势、气血 +1%";
}

// One action serves both halves of the cycle: an empty garden is planted and given its harvest
// time, any other is harvested and emptied. Whether the crop is ripe is not tested here but left
// to the option's ready flag.
std::string Gather(Hero& h, const Choice&, int64_t now) {
    if (h.garden == 0) {
        h.garden = 1;
        h.gardenAt = now + GardenSeconds;
        return "药苗已种下，45秒后采收";
    }
    h.garden = 0;
    h.gardenAt = 0;
    h.herbs = Add(h.herbs, GardenYield(h));
    return fmt::format("收获草药 ×{}", GardenYield(h));
}

std::string Brew(Hero& h, const Choice& chosen, int64_t) {
    const Brewing& brew = Brews[chosen.arg];
    ++h.dailyCrafts;
    h.herbs -= brew.herbs;
    h.coins -= brew.coins;
    // `product` is a pointer to member, so the recipe itself names which of the hero's stocks
    // receives the yield.
    h.*brew.product = Add(h.*brew.product, brew.yield);
    return brew.result;
}

std::string Trade(Hero& h, const Choice&, int64_t) {
    --h.pills;
    h.ore = Add(h.ore, 5);
    h.coins = Add(h.coins, 30);
    return "悬赏完成 · 星砂 +5、钱 +30";
}

std::string Choose(Hero& h, const Choice& chosen, int64_t) {
    // A decision falls due every six stages: stage 6 fills slot 0 and stage 12 slot 1. Below stage
    // 6 the index would be negative, so this relies on the option being offered at the right time.
    h.decisions[h.stage / 6 - 1] = chosen.arg;
    if (chosen.arg == 1) {
        Gift(h, 2);
    } else {
        h.ore = Add(h.ore, 10);
    }
    return (h.stage == MaxStage ? "四喜灶开张 · " : "灯火长明 · ") + chosen.detail;
}

std::string StartFight(Hero& h, const Choice& chosen, int64_t) {
    return Begin(h, chosen.arg);
}

std::string Sweep(Hero& h, const Choice&, int64_t) {
    --h.breath;
    return GatherLoot(h);
}

std::string PlayMove(Hero& h, const Choice& chosen, int64_t) {
    return Turn(h, chosen.arg);
}

// Runs until `fighting` is cleared. Turn hands over to End on a win, a defeat or the last round,
// which bounds the loop. The line of each exchange is dropped and the final log returned.
std::string PlayOut(Hero& h, const Choice&, int64_t) {
    while (h.fighting) Turn(h, Tactic(h));
    return h.log;
}

std::string Retreat(Hero& h, const Choice&, int64_t) {
    h.fighting = false;
    return h.log = "收灯歇脚，随时可以再来";
}

std::string Claim(Hero& h, const Choice& chosen, int64_t) {
    return PayDaily(h, chosen);
}

// Shared by eight rows of the table, so the action's name is passed on to tell them apart.
std::string Practise(Hero& h, const Choice& chosen, int64_t) {
    return Cultivate(h, chosen.action, chosen.arg);
}

// Ties an action to the page whose options must offer it and to the function that applies it. A
// new action needs a row here and an option on that page with the same name.
struct ListedAction {
    std::string_view action;
    std::string_view page;
    Effect effect;
};

// clang-format off
constexpr ListedAction kListedActions[] = {
    {"move",    "fight",  PlayMove},
    {"auto",    "fight",  PlayOut},
    {"retreat", "fight",  Retreat},
    {"fight",   "map",    StartFight},
    {"sweep",   "map",    Sweep},
    {"breath",  "home",   Breathe},
    {"break",   "home",   BreakThrough},
    {"camp",    "home",   MendCamp},
    {"drink",   "home",   Drink},
    {"login",   "quest",  Claim},
    {"main",    "quest",  Claim},
    {"claim",   "quest",  Claim},
    {"gather",  "craft",  Gather},
    {"brew",    "craft",  Brew},
    {"trade",   "craft",  Trade},
    {"feed",    "pet",    Feed},
    {"equip",   "pet",    Equip},
    {"forge",   "gear",   Forge},
    {"skill",   "gear",   RaiseSkill},
    {"lamp",    "gear",   RaiseLamp},
    {"choose",  "story",  Choose},
    {"open",    "stock",  Practise},
    {"study",   "manual", Practise},
    {"restore", "relic",  Practise},
    {"spell",   "spells", Practise},
    {"refine",  "temper", Practise},
    {"roll",    "temper", Practise},
    {"keep",    "temper", Practise},
    {"discard", "temper", Practise},
};
// clang-format on

const ListedAction& Listed(std::string_view action) {
    // Refuse must not return, as there is no row to give back after the loop.
    for (const ListedAction& listed : kListedActions) {
        if (listed.action == action) return listed;
    }
    Refuse("不认识的操作");
}

// Explains why an option that exists cannot be used yet. Cases without a hint of their own fall
// back on the option's detail.
std::string NotReadyHint(const Hero& h, const Choice& chosen) {
    if (chosen.action == "break" && h.level < MaxLevel) {
        // With 100 xp out of a needed 120 the hint asks for 20 more; with enough xp, it points to
        // the pills instead.
        return h.xp < Need(h) ? fmt::format("还差{}修为，试试吐纳", Need(h) - h.xp) : "到工坊炼破境丹";
    }
    if (chosen.action == "sweep") return h.stage > 0 ? "吐纳次数不足" : "通过首关开启扫荡";
    if (chosen.action == "equip") return h.pet == chosen.arg ? "已在同行" : "需先结识这位伙伴";
    return "暂不可用 · " + chosen.detail;
}

std::string ListedAct(Hero& h, std::string_view action, int arg, int64_t now) {
    const ListedAction& listed = Listed(action);
    // Actions of the fight page need a running fight and all others need none. The message follows
    // from which side of the rule was broken.
    Ensure(h.fighting == (listed.page == "fight"), h.fighting ? "请先结束这场比试" : "这场比试已结束");
    // The options are rebuilt from the hero as he is now, so a choice made on an outdated page is
    // checked against the present state.
    const std::vector<Choice> options = listed.page == "temper" ? TemperOptions(h, arg) : Options(h, listed.page, now);
    // Both fields must match, since one action can be listed several times with different
    // arguments, as the moves of a fight are.
    const auto chosen = std::find_if(options.begin(), options.end(), [&](const Choice& option) {
        return option.arg == arg && option.action == action;
    });
    Ensure(chosen != options.end(), "此操作当前不可用");
    if (!chosen->ready) Refuse(NotReadyHint(h, *chosen));
    return listed.effect(h, *chosen, now);
}

// These features compare the clock with the hero's last day, so the tick must come after them.
std::optional<std::string> FeatureAct(Hero& h, std::string_view action, int arg, int64_t now, int& unitsMade) {
    // An empty result means that no feature owns the action and Act should go on; a feature's own
    // line, even an empty one, ends the search. Only the workshop is given `unitsMade`.
    if (action == "trialStart" || action == "trialGift" || action == "trialSeal") return TrialAct(h, action, arg, now);
    if (action == "beyond" || action == "etch" || action == "lightSweep") return BeyondAct(h, action, arg, now);
    if (action == "dress" || action == "tailor") return OutfitAct(h, action, arg);
    if (action == "stoveServe" || action == "stoveGift") return CanteenAct(h, action, arg, now);
    if (action.starts_with("work")) return WorkshopAct(h, action, arg, now, unitsMade);
    if (action.starts_with("roam")) return RoamAct(h, action, arg, now);
    return std::nullopt;
}

// Ends the fight with a score of zero. It returns a line instead of refusing, and the text from
// Tick is dropped in favour of this one.
std::string ExpireTrial(Hero& h, int64_t now) {
    Tick(h, now);
    h.fighting = false;
    h.trial.expired = true;
    h.trial.score = 0;
    return h.log = "本场已跨周，未计分，请重新上擂";
}

}  // namespace

// Knows the actions of the table only; those of the features, plans, market and sync are refused.
std::string_view Page(std::string_view action) {
    return Listed(action).page;
}

// The order matters: plans leave before any tick, features run ahead of it, and the rest act on a
// hero already brought up to `now`. Fights in the trial or beyond modes are checked before the
// tick, and only for moves, so a retreat stays open when a check fails.
std::string Act(Hero& h, std::string_view action, int arg, int64_t now) {
    Normalize(h);
    if (action == "planSave" || action == "planUse" || action == "planClear") return PlanAct(h, action, arg, now);

    int unitsMade = 0;
    if (std::optional<std::string> line = FeatureAct(h, action, arg, now, unitsMade)) {
        Tick(h, now);
        h.dailyCrafts = Add(h.dailyCrafts, unitsMade);  // after the tick, or a new day would wipe them
        return *line;
    }

    const bool exchange = h.fighting && (action == "move" || action == "auto");
    if (exchange && h.mode == FightMode::Trial) {
        Ensure(TrialClockOk(h, now), "请校准时间");
        // The week is compared before the foe, so a fight carried into a new week is closed with a
        // message instead of being refused at each move.
        if (h.trial.week != TrialWeek(now)) return ExpireTrial(h, now);
        Ensure(h.round >= 1 && h.round <= MaxRounds && h.enemy == TrialSeason(h.trial.week) + 1,
               "擂台已变化，请先撤退");
    }
    if (exchange && h.mode == FightMode::Beyond) CheckBeyondBattle(h);

    // Must come before the options are built, because they are judged by the hero's stocks and the
    // time.
    std::string line = Tick(h, now);
    if (action == "sync") return line;
    if (action == "sell" || action == "buy") return MarketAct(h, action, arg);
    return ListedAct(h, action, arg, now);
}

}  // namespace jichuan::Rules
