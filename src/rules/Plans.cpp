/*
 * Packs a loadout into one integer, unpacks it, and saves, uses or clears such codes in the hero's
 * slots. PlanCode and ReadPlan share ForEachDigit, which keeps them inverse to each other. PlanAct
 * makes its checks before it changes the hero.
 */
#include "rules/Plans.h"

#include "rules/Core.h"
#include "rules/Cultivation.h"
#include "rules/Shared.h"
#include "rules/Wardrobe.h"

namespace jichuan::Rules {
namespace {

constexpr int kSlots = 3;
constexpr const char* kInFight = "先结束当前比试，再调整行装谱";

// A code is a mixed-radix number plus one. This visits its digits, least significant first.
template <class Plan, class Visit>
void ForEachDigit(Plan& plan, Visit visit) {
    // The weights are 1, 3, 9 and 36, then 180 for the first tactic. Burst 2 and stance 1 with the
    // other digits at their lowest give 1 + 2 + 3 = 6. Changing an order or a radix changes the
    // meaning of codes already stored.
    visit(plan.burst, 0, 3);
    visit(plan.stance, 0, 3);
    visit(plan.pet, -1, 4);
    visit(plan.outfit, 0, 5);
    for (auto& tactic : plan.tactics) visit(tactic, 0, 3);
}

}  // namespace

int PlanCode(const OutfitPlan& plan) {
    int code = 1, weight = 1;
    bool valid = true;
    ForEachDigit(plan, [&](int value, int lowest, int radix) {
        valid = valid && value >= lowest && value < lowest + radix;
        if (valid) code += (value - lowest) * weight;
        weight *= radix;
    });
    return valid ? code : 0;
}

std::optional<OutfitPlan> ReadPlan(int code) {
    if (code < 1 || code > PlanMax) return std::nullopt;
    OutfitPlan plan;
    int rest = code - 1;
    ForEachDigit(plan, [&](int& value, int lowest, int radix) {
        value = lowest + rest % radix;
        rest /= radix;
    });
    return plan;
}

std::string PlanBlock(const Hero& h, const OutfitPlan& plan) {
    if (PlanCode(plan) == 0) return "搭配超出范围，请重新选择";
    if (h.fighting) return kInFight;
    // Stances follow the three bursts in the spell table, so stance 0 is spell 3.
    for (int spell : {plan.burst, plan.stance + 3}) {
        if (!Known(h, spell)) return "尚未学会" + Spells[spell].name;
    }
    if (plan.pet >= 0 && h.pets[plan.pet] < 1) return "尚未结识" + Pets[plan.pet];
    if (!OutfitOwned(h, plan.outfit)) return OutfitName(plan.outfit) + "还未入柜";
    return {};
}

std::string PlanAct(Hero& h, std::string_view action, int arg, int64_t now) {
    Ensure(!h.fighting, kInFight);
    // A negative arg yields a code below 1, which is refused before slot serves as an index.
    const int code = arg / kSlots, slot = arg % kSlots;
    const std::optional<OutfitPlan> plan = ReadPlan(code);
    Ensure(plan.has_value(), "行装谱编号无效");
    const bool save = action == "planSave", clear = action == "planClear";
    Ensure(save || clear || action == "planUse", "行装谱操作无效");
    // Use and clear must name the code the slot holds now, which catches a page that shows an
    // older plan.
    Ensure(save || code == h.plans[slot], "行装谱已有变化，请刷新");
    if (!clear) EnsureClear(PlanBlock(h, *plan));

    Tick(h, now);
    const std::string label = "行装谱" + Numerals[slot];
    if (save) {
        h.plans[slot] = code;
        return "已保存" + label + "，点换用后生效";
    }
    if (clear) {
        h.plans[slot] = 0;
        return "已清空" + label + "，当前搭配不变";
    }
    // The tactics are the device's to apply.
    h.burst = plan->burst;
    h.stance = plan->stance;
    h.pet = plan->pet;
    h.outfit = plan->outfit;
    return "已换用" + label + " · 五种战术已更新";
}

}  // namespace jichuan::Rules
