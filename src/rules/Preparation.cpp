/*
 * Chooses improvements by lowest weight, tries them on a copy of the hero, and compares fights
 * before and after. PlanPreparation repeats NextPrep and TakeStep on one copy, so each choice sees
 * what the earlier steps left over. ApplyPreparation makes the plan again and acts on the given
 * hero if the code still matches. Rehearse runs practice fights on copies and calls
 * ApplyPreparation on its own copy between the two sets. The goal and purse that made a plan must
 * be passed again to apply or rehearse it.
 */
#include "rules/Preparation.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Growth.h"
#include "rules/Options.h"
#include "rules/Road.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

constexpr int kMaxSteps = 5;
constexpr int kTactics = 3;

// The letter of each action in a plan code. An action that StepChooser can propose needs an entry
// here, or PrepMark refuses it when the step is taken.
constexpr std::pair<std::string_view, const char*> kMarks[] = {
    {"etch", "E"}, {"lamp", "L"}, {"forge", "F"}, {"feed", "P"}, {"skill", "S"}, {"restore", "R"}, {"study", "B"},
};

bool ValidGoal(int goal) {
    return goal >= PrepGoal::Road && goal <= PrepGoal::Beyond;
}

// Weighs every affordable improvement. The lightest wins, and the earlier among equals.
class StepChooser {
public:
    StepChooser(const Hero& hero, int goal, int purse, int64_t now)
        : h(hero), goal(goal), now(now), coins(h.coins - ReserveCoins(purse)), ore(h.ore - ReserveOre(purse)) {}

    std::optional<PreparationStep> Choose() {
        if (goal == PrepGoal::Beyond) WeighEtches();
        WeighGear();
        WeighCompanion();
        WeighManuals();
        WeighAntiques();
        return best;
    }

private:
    void Weigh(int weight, PreparationStep step) {
        if (best && weight >= bestWeight) return;
        best = std::move(step);
        bestWeight = weight;
    }

    void WeighEtches() {
        for (int area = 0; area < kBeyondAreas; ++area) {
            const BeyondEtch etch = EtchInfo(h, area);
            if (!etch.ready || etch.coins > coins || etch.ore > ore) continue;
            const std::string effect = fmt::format("山河{} +{}%", area % 2 == 1 ? "气血" : "攻势", area + 2);
            // A rank adds 6 and an odd area 3. Area 1 at rank 0 weighs 2, so it comes before area
            // 0 at rank 1, which weighs 6.
            Weigh(6 * etch.rank + 3 * (area % 2) - area,
                  {"etch", "灯谱·" + Numerals[area], effect, area, etch.rank, 30});
        }
    }

    void WeighGear() {
        // A level adds 6, so levels spread over the pieces. For Road, piece 0 at level 1 weighs 7
        // and gives way to piece 1 at level 0, which weighs 5.
        constexpr int kPieceWeights[3][3] = {{1, 5, 9}, {8, 1, 5}, {14, 18, 22}};  // by goal
        const std::vector<Choice> options = Options(h, "gear", now);
        // Read by position: the pieces come first on the gear page, then these two. Reordering
        // that page in Options breaks this method.
        const Choice &skill = options[3], &lamp = options[4];
        for (int i = 0; i < std::ssize(Gear); ++i) {
            if (!options[i].ready || GearCoin(h, i) > coins || GearOre(h, i) > ore) continue;
            Weigh(6 * h.gear[i] + kPieceWeights[goal][i], {"forge", Gear[i], GearEffects[i], i, h.gear[i], 16 + i});
        }
        if (skill.ready && SkillCost(h) <= coins) {
            Weigh(7 * h.skill + (goal == PrepGoal::Road ? 5 : 14),
                  {"skill", "灯花诀", "爆发 +8% · 回春 +1%", 0, h.skill, 20});
        }
        if (lamp.ready && LampOre <= ore) Weigh(3 * h.lamp + 17, {"lamp", "四季灯", "攻势和气血 +1%", 0, h.lamp, 14});
    }

    void WeighCompanion() {
        // A hero without a companion is weighed as if pet 0 were chosen. Each pet takes two
        // entries on the page, so pet 1 is read at index 2.
        const int pet = std::max(h.pet, 0);
        if (!Options(h, "pet", now)[2 * pet].ready) return;
        const std::string effect = (h.pet < 0 ? "结识同行 · " : "") + PetEffects[pet] + "增强";
        Weigh(7 * h.pets[pet] + 3, {"feed", Pets[pet], effect, pet, h.pets[pet], 15});
    }

    // The fourth manual only speeds meditation, which wins no fight.
    void WeighManuals() {
        // Rows are goals and columns are manuals. A Tower plan starts with manual 1, the other two
        // goals with manual 0.
        constexpr int kWeights[3][3] = {{4, 9, 14}, {9, 4, 14}, {4, 9, 14}};
        const std::vector<Choice> options = Options(h, "manual", now);
        for (int i = 0; i < 3; ++i) {
            if (options[i].ready) WeighArt(options[i], Books[i], h.manuals[i], 8 * h.manuals[i] + kWeights[goal][i]);
        }
    }

    void WeighAntiques() {
        constexpr int kWeights[3][3] = {{13, 6, 13}, {13, 13, 6}, {13, 6, 13}};
        const std::vector<Choice> options = Options(h, "relic", now);
        for (int i = 0; i < 3; ++i) {
            if (options[i].ready) WeighArt(options[i], Antiques[i], h.relics[i], 10 * h.relics[i] + kWeights[goal][i]);
        }
    }

    void WeighArt(const Choice& option, const Art& art, int rank, int weight) {
        Weigh(weight, {option.action, art.name, art.description, option.arg, rank, art.icon});
    }

    const Hero& h;
    const int goal;
    const int64_t now;
    // Negative when the hero holds less than the reserve. With purse 1, 250 coins leave 150 to
    // spend.
    const int coins;  // that may be spent
    const int ore;
    std::optional<PreparationStep> best;
    int bestWeight = 0;
};

// Applies the step to the planning copy, so that its cost is whatever the action really takes.
void TakeStep(PreparationPlan& plan, PreparationStep step, Hero& h, int64_t now) {
    const Hero before = h;
    // Read before Act, so that the keepsakes of the same companion are compared even if the action
    // changes h.pet.
    const int pet = std::max(h.pet, 0);
    Act(h, step.action, step.arg, now);
    // The inner assignment records the cost of the step, and the outer one adds it to the total of
    // the plan.
    plan.coins += step.coins = before.coins - h.coins;
    plan.ore += step.ore = before.ore - h.ore;
    plan.food += step.food = before.food - h.food;
    plan.dew += step.dew = before.dew - h.dew;
    plan.xp += step.xp = before.xp - h.xp;
    plan.pages += step.pages = before.pages - h.pages;
    plan.relic += step.relic = before.relic - h.relic;
    plan.bonds += step.bonds = before.bonds[pet] - h.bonds[pet];
    if (step.bonds > 0) plan.partner = pet;
    // Mark, arg and two-digit rank: forging piece 1 from rank 3 adds "F103". The rank makes the
    // code differ when the hero has changed in between.
    plan.code += fmt::format("{}{}{:02}", PrepMark(step.action), step.arg, step.rank);
    plan.steps.push_back(std::move(step));
}

// The order must match both std::tie lists in PlanPreparation. The targets are all int, so a
// swapped pair would still compile.
auto Stats(const Hero& h, int goal) {
    const bool trail = goal == PrepGoal::Beyond;
    return std::tuple(Power(h), trail ? BeyondAttack(h, 0) : Attack(h), trail ? BeyondHealth(h, 0) : Life(h),
                      Defense(h), Crit(h), BurstPower(h), Recovery(h));
}

void RehearseSlot(Rehearsal& rehearsal, int slot, const Hero& h, int64_t now) {
    for (int sample = 0; sample < Rehearsal::Samples; ++sample) {
        // A fresh copy for each sample keeps one fight from affecting the next. Seeds depend on
        // the sample alone, so the six slots meet the same seeds and differ by tactic and
        // preparation.
        Hero fighter = PrepCopy(h);
        fighter.seed = PracticeSeed(sample);
        fighter.lootSeed = 197 + sample;
        JourneyLeg leg = std::move(RunJourney(fighter, rehearsal.mode, 1, slot % kTactics, now).legs.front());
        rehearsal.enemy = leg.enemy;
        rehearsal.wins[slot] += leg.won;
        rehearsal.stars[slot] += leg.stars;
        rehearsal.rounds[slot] += leg.round;
        // A sum of whole percentages, up to 1200 over the 12 samples, so a reader has to divide it
        // by Samples.
        rehearsal.health[slot] += leg.maxHp > 0 ? leg.hp * 100 / leg.maxHp : 0;
        if (sample == 0) rehearsal.examples[slot] = std::move(leg);
    }
}

}  // namespace

int ReserveCoins(int purse) {
    return 10 * ReserveOre(purse);
}

int ReserveOre(int purse) {
    if (purse == 2) return 30;
    return purse == 1 ? 10 : 0;
}

Hero PrepCopy(const Hero& h) {
    Hero copy;
    // A field that planning or fighting starts to read must be added here, or the copy shows its
    // default. bagVersion is carried so that Normalize does not pay the bag gift to the copy,
    // whose extra pages would distort the plan.
    for (int Hero::*field :
         {&Hero::path,       &Hero::level, &Hero::stage, &Hero::tower,     &Hero::day,   &Hero::xpRemainder,
          &Hero::guildBonus, &Hero::xp,    &Hero::lamp,  &Hero::camp,      &Hero::skill, &Hero::burst,
          &Hero::stance,     &Hero::pet,   &Hero::seed,  &Hero::coins,     &Hero::ore,   &Hero::pages,
          &Hero::food,       &Hero::dew,   &Hero::relic, &Hero::bagVersion}) {
        copy.*field = h.*field;
    }
    for (std::vector<int> Hero::*list : {&Hero::gear, &Hero::pets, &Hero::decisions, &Hero::bonds, &Hero::manuals,
                                         &Hero::grades, &Hero::affixes, &Hero::relics}) {
        copy.*list = h.*list;
    }
    copy.last = h.last;
    copy.beyond.stars = h.beyond.stars;
    copy.beyond.ranks = h.beyond.ranks;
    Normalize(copy);
    return copy;
}

std::optional<PreparationStep> NextPrep(const Hero& h, int goal, int purse, int64_t now) {
    // The goal indexes the weight tables, so an unknown one must stop here.
    if (!ValidGoal(goal)) return std::nullopt;
    return StepChooser(h, goal, purse, now).Choose();
}

std::string PrepMark(std::string_view action) {
    for (const auto& [name, mark] : kMarks) {
        if (name == action) return mark;
    }
    Refuse("整备步骤未知");
}

PreparationPlan PlanPreparation(const Hero& h, int goal, int purse, int limit, int64_t now) {
    Ensure(ValidGoal(goal) && purse >= 0 && purse <= 2 && limit >= 1 && limit <= kMaxSteps, "请重新选择整备方案");
    if (h.fighting) return {.blocked = "先结束当前战斗"};
    if (h.stage <= 0) return {.blocked = "先过主线第一关"};

    Hero copy = PrepCopy(h);
    // Runs before the first Stats, so that its effects are not credited to the steps.
    Tick(copy, now);
    PreparationPlan plan;
    std::tie(plan.power, plan.attack, plan.life, plan.defense, plan.crit, plan.burst, plan.recovery) =
        Stats(copy, goal);
    while (std::ssize(plan.steps) < limit) {
        std::optional<PreparationStep> step = NextPrep(copy, goal, purse, now);
        if (!step) break;
        TakeStep(plan, std::move(*step), copy, now);
    }
    std::tie(plan.resultPower, plan.resultAttack, plan.resultLife, plan.resultDefense, plan.resultCrit,
             plan.resultBurst, plan.resultRecovery) = Stats(copy, goal);
    if (plan.steps.empty()) {
        // Asks again without a reserve: if a step turns up now, the reserve was what stood in the
        // way.
        plan.blocked = purse > 0 && NextPrep(copy, goal, 0, now) ? "预留后不够用，可调低预留" : "暂时没有可提升的项目";
    }
    return plan;
}

std::string ApplyPreparation(Hero& h, int goal, int purse, int count, std::string_view code, int64_t now,
                             const ActionObserver& after) {
    const PreparationPlan plan = PlanPreparation(h, goal, purse, count, now);
    EnsureClear(plan.blocked);
    // Checked before the first Act, so a mismatch leaves the hero untouched. Each step depends on
    // earlier ones alone, so planning with a limit of count gives the same opening steps as a
    // longer plan.
    Ensure(std::ssize(plan.steps) == count && plan.code == code, "整备内容有变，请重新核对");
    for (const PreparationStep& step : plan.steps) {
        Act(h, step.action, step.arg, now);
        if (after) after(step.action, step.arg);
    }
    return fmt::format("炉边整备完成 · 共 {} 项", count);
}

int PracticeSeed(int sample) {
    // Fixed for each sample, which makes a rehearsal repeatable: sample 0 gives 17239 and sample 1
    // gives 121968.
    return 104729 * sample + 17239;
}

Rehearsal Rehearse(const Hero& h, int goal, int purse, const PreparationPlan& plan, int64_t now) {
    Ensure(ValidGoal(goal), "先选整备方向");
    Rehearsal rehearsal;
    // Road and Tower have equal values in both enums, but goal Beyond is 2, which as a journey
    // mode means Patrol.
    rehearsal.mode = goal == PrepGoal::Beyond ? JourneyMode::Beyond : goal;
    if (h.fighting || h.stage <= 0) {
        rehearsal.blocked = "通过主线首关且空闲时才能演练";
        return rehearsal;
    }

    // The room check needs the goods that a planning copy leaves out.
    Hero copy = PrepCopy(h);
    copy.herbs = h.herbs;
    copy.chest = h.chest;
    copy.polish = h.polish;
    rehearsal.index = JourneyIndex(copy, rehearsal.mode);
    rehearsal.blocked = JourneyBlock(copy, rehearsal.mode, now);
    if (!rehearsal.blocked.empty()) return rehearsal;

    for (int tactic = 0; tactic < kTactics; ++tactic) RehearseSlot(rehearsal, tactic, copy, now);
    // Acts on the copy, so h stays as it was. With an empty plan, the last three slots fight with
    // the same hero as the first three.
    if (!plan.steps.empty()) ApplyPreparation(copy, goal, purse, static_cast<int>(plan.steps.size()), plan.code, now);
    for (int tactic = 0; tactic < kTactics; ++tactic) RehearseSlot(rehearsal, kTactics + tactic, copy, now);
    return rehearsal;
}

}  // namespace jichuan::Rules
