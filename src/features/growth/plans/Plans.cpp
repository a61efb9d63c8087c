/*
 * Edits one saved loadout at a time as a draft and sends the player's decision to save, clear or
 * use it. LoadPlan sets the slot, its stored code and the draft together, and later checks compare
 * against these to find unsaved edits or a slot changed elsewhere. PlanSubmit sends an action, and
 * PlanAfter checks the adopted reply against what was sent before storing tactics on the device.
 */
#include "features/growth/plans/Plans.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "rules/Plans.h"
#include "rules/Wardrobe.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

constexpr int kSlots = 3;

}  // namespace

std::string Plans::PlanLabel(int slot) {
    return "谱" + Rules::Numerals[slot];
}

std::string Plans::PlanPet(int id) {
    return id < 0 ? "无伙伴" : Rules::Pets[id];
}

std::string Plans::PlanLine(const OutfitPlan& plan) {
    // The spell table holds the three bursts first, so stance 1 is spell 4.
    return fmt::format("{}  {}  {}  {}", Rules::Spells[plan.burst].name, Rules::Spells[plan.stance + 3].name,
                       PlanPet(plan.pet), Rules::OutfitName(plan.outfit));
}

void Plans::OpenPlans() {
    planTactics = false;
    LoadPlan(0);
}

void Plans::LoadPlan(int slot) {
    planSlot = slot;
    planSource = session.h->plans[slot];
    // An empty or unreadable slot starts from what is worn now. The initial code is therefore
    // taken from the draft, not the slot, or an untouched empty page would count as edited.
    planDraft = Rules::ReadPlan(planSource).value_or(CurrentPlan());
    planInitial = Rules::PlanCode(planDraft);
}

Action Plans::Loading(int slot) {
    return [this, slot] {
        LoadPlan(slot);
        shell.Draw();
    };
}

OutfitPlan Plans::CurrentPlan() const {
    const Hero& h = *session.h;
    OutfitPlan plan{.burst = h.burst, .stance = h.stance, .pet = h.pet, .outfit = h.outfit};
    for (int mode = 0; mode < std::ssize(plan.tactics); ++mode) {
        plan.tactics[mode] = SavedTactic(engine.settings, TacticKey(session, mode));
    }
    return plan;
}

bool Plans::PlanDirty() const {
    return Rules::PlanCode(planDraft) != planInitial;
}

void Plans::LeavePlan(Action next) {
    if (!PlanDirty()) return next();
    shell.Ask("放弃草稿？", "这次调整还没保存。放弃后保留原来的行装谱和当前搭配。", "放弃草稿", Art::Book,
              std::move(next));
}

bool Plans::PlansBack() {
    if (!PlanDirty()) return false;
    LeavePlan([this] { shell.ReturnPage(); });
    return true;
}

void Plans::Capture() {
    planDraft = CurrentPlan();
    shell.Draw();
    shell.Tell("已录入当前搭配和本机战术，点保存写入。");
}

void Plans::PlanSubmit(std::string_view action) {
    // Comes first, so that a draft based on an outdated plan cannot replace the newer one.
    if (SlotChanged()) {
        return shell.Ask("行装谱有更新", "请重新读取当前方案，未保存的草稿会被替换。", "重新读取", Art::Book,
                         Loading(planSlot));
    }
    // Clearing goes before the rules check, so a draft that the rules refuse can still be
    // discarded.
    if (action == "planClear") return Clear();
    if (const std::string block = Rules::PlanBlock(*session.h, planDraft); !block.empty()) return shell.Tell(block);
    action == "planSave" ? Save() : Use();
}

Action Plans::Sending(std::string action, int code) {
    // Packs the slot and code into one number when the action is made: slot 1 with code 500 gives
    // 1501. PlanAfter takes it apart again by remainder and division.
    return [this, action = std::move(action), arg = planSlot + kSlots * code] { shell.Act(action, arg); };
}

void Plans::Clear() {
    if (planSource == 0) return PlanDirty() ? LeavePlan(Loading(planSlot)) : shell.Tell("还没有保存任何搭配。");
    shell.Ask("清空" + PlanLabel(planSlot) + "？",
              "清空后会丢弃这一页及未保存的调整。正在使用的神通、伙伴、衣装和本机战术不变。", "确认清空", Art::Book,
              Sending("planClear", planSource));
}

void Plans::Save() {
    const int code = Rules::PlanCode(planDraft);
    if (code == planSource) return shell.Tell("此搭配已保存。");
    const Action save = Sending("planSave", code);
    // An empty slot has nothing to lose, so it is saved without asking.
    if (planSource == 0) return save();
    shell.Ask("覆盖" + PlanLabel(planSlot) + "？", "原方案将被草稿替换。保存不会改变正在使用的搭配和战术。", "确认覆盖",
              Art::Book, save);
}

void Plans::Use() {
    // What is sent is the stored code, so the draft must match it first.
    if (planSource == 0 || PlanDirty()) return shell.Tell("请先保存这份搭配，再点换用。");
    if (planDraft == CurrentPlan()) return shell.Tell("已在使用此搭配和战术。");
    shell.Ask("换用" + PlanLabel(planSlot) + "？",
              PlanLine(planDraft) + "\n本机五种玩法的战术将一并替换。行装、培养等级和背包保留。", "确认换用", Art::Book,
              Sending("planUse", planSource));
}

std::string Plans::PlanAfter(std::string_view action, int arg, std::string message) {
    const bool cleared = action == "planClear";
    LoadPlan(arg % kSlots);
    if (planSource != (cleared ? 0 : arg / kSlots)) return "这页行装谱已有更新，请重新核对。";

    if (action == "planUse") {
        OutfitPlan worn = CurrentPlan();
        // Tactics are left out of the comparison because they live on the device and are written
        // only after the rest is confirmed.
        worn.tactics = planDraft.tactics;
        if (worn != planDraft) return "当前搭配已有变化，请核对后再换用。";
        if (!StorePlanTactics()) return "已换用搭配，本机战术未能完整保存。请检查可用空间。";
    }
    sound.Tone(cleared ? Sound::kLoss : Sound::kChime);
    return message;
}

bool Plans::StorePlanTactics() {
    std::vector<TacticChoice> choices;
    for (int mode = 0; mode < std::ssize(planDraft.tactics); ++mode) {
        choices.push_back({TacticKey(session, mode), planDraft.tactics[mode]});
    }
    return StoreTactics(engine.settings, choices);
}

}  // namespace jichuan
