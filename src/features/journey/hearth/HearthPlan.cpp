// The hearth's frame, and the plan with the settings that shape it.
#include <fmt/core.h>

#include "features/journey/Widgets.h"
#include "features/journey/hearth/Hearth.h"
#include "features/journey/trips/Travel.h"
#include "rules/RoadTables.h"

namespace jichuan {
namespace {

// Indexed by HearthView, so the titles must follow the order of that enum.
constexpr std::array kViewTitles{"炉边整备", "纸上演练", "核对用料", "整装待发", "炉边整备"};
// Indexed by goal, and its length sets how many goal cards DrawSettings draws.
constexpr std::array kGoalNotes{"风铃与攻势优先", "蓑衣与护身优先", "灯谱与摘星优先"};
// Indexed by prepPurse. The bill takes its amounts from Rules::ReserveCoins and Rules::ReserveOre,
// so a change there means changing this text too.
constexpr std::array kReserves{"不预留", "100钱  10砂", "300钱  30砂"};

const char* RankUnit(const PreparationStep& step) {
    return step.action == "restore" ? "星" : step.action == "study" ? "层" : "阶";
}

}  // namespace

// The first cost found decides the wording, so the order matters. Cultivation is tested before ore
// because such a step names ore as well: 200 cultivation, 1 dew and 5 ore would otherwise read as
// coins and ore. Coins alone are the fallback.
std::string StepPrice(const PreparationStep& step) {
    if (step.bonds > 0) return fmt::format("信物 {} · 松子 {}", step.bonds, step.food);
    if (step.pages > 0) return fmt::format("功法残页 {}", step.pages);
    if (step.relic > 0) return fmt::format("古宝碎片 {}", step.relic);
    if (step.xp > 0) return fmt::format("修为 {}\n灵露 {} · 星砂 {}", step.xp, step.dew, step.ore);
    if (step.ore > 0) return fmt::format("铜钱 {} · 星砂 {}", step.coins, step.ore);
    return fmt::format("铜钱 {}", step.coins);
}

// Needs a plan: the plan and bill views read `prep` without a test, so OpenHearth or RefreshHearth
// has to come first.
void Hearth::HearthPage() {
    DrawFrame();
    switch (prepView) {
    case HearthView::Plan: return HearthPlan();
    case HearthView::Compare: return PracticePage();
    case HearthView::Review: return HearthBill(false);
    case HearthView::Done: return HearthBill(true);
    case HearthView::Uncertain: return DrawUncertain();
    }
}

void Hearth::DrawFrame() {
    DrawBackdrop(ui, 0.78f);
    ui.B("返回", 15, 14, 109, 72, Back(), Green, 29);
    ui.T(kViewTitles[static_cast<int>(prepView)], 137, 1, 405, 95, 49, Ink, Left, true);
    DrawCorner();
    TravelPainting(ui, "hearth", 100, prepView == HearthView::Done);
}

// One corner button at most. The review and uncertain views get none, and the one on the finished
// page plans again from the hero as he is after paying.
void Hearth::DrawCorner() {
    const Action explain = [this] {
        shell.Ask(
            "四喜灶的规矩",
            "先抉择和突破，再整备上路，临走记得收礼。\n只养同行伙伴，无人同行时可结识菇仔。不买物资，不消耗灯玉。",
            "知道了", Art::Bell, [] {});
    };
    const Action again = [this] { PlanAgain(); };
    if (prepView == HearthView::Plan) ui.B("如何整备", 534, 14, 171, 72, explain, Green, 27);
    if (prepView == HearthView::Compare) ui.B("看清单", 537, 14, 166, 72, Back(), Green, 29);
    if (prepView == HearthView::Done) ui.B("再整备", 537, 14, 166, 72, again, Green, 29);
}

// Offers no way to send the plan again, since it may already be paid for; syncing is the only
// action here beside the frame's back button.
void Hearth::DrawUncertain() {
    const Action sync = [this] { courier.Send("sync"); };
    ui.Icon(Art::Goose, 294, 461, 132);
    ui.T("先核对驿站存档", 46, 639, 628, 78, 43, Ink, Mid, true);
    ui.T("回信中断，可能已扣除材料。同步后请核对人物和行囊，再决定是否继续。", 78, 749, 564, 137, 28, Gold);
    ui.B("同步存档", 168, 1050, 384, 98, sync, Red, 36);
}

void Hearth::HearthPlan() {
    DrawSettings();
    // An empty plan carries its reason in `blocked`, which takes the place of the list. The
    // settings stay above it so that another goal or reserve can be tried.
    if (prep->steps.empty()) {
        ui.Icon(Art::Bell, 284, 620, 152);
        ui.T(prep->blocked, 34, 789, 652, 67, 31, Ink, Mid, true);
        ui.T("可去日历收礼，或在人物页单独培养。", 34, 862, 652, 55, 25, Gold);
    } else {
        DrawSteps();
    }
    DrawPlanFoot();
}

// Each control plans anew as soon as it is tapped, so the steps below always match the marked
// settings.
void Hearth::DrawSettings() {
    for (int goal = 0; goal < std::ssize(kGoalNotes); ++goal) {
        const PickCard card{Rules::PrepGoals[goal], kGoalNotes[goal], goal == prepGoal};
        DrawPickCard(ui, {25 + 225.f * goal, 320, 219, 96}, card, Replan(prepGoal, goal));
    }

    ui.T("预留", 29, 434, 88, 61, 28, Ink, Left, true);
    for (int purse = 0; purse < std::ssize(kReserves); ++purse) {
        ui.B(kReserves[purse], 122 + 194 * purse, 430, 186, 67, Replan(prepPurse, purse),
             purse == prepPurse ? Red : Green, 24);
    }

    ui.T(fmt::format("最多 {} 项", prepLimit), 33, 514, 218, 63, 29, Ink, Left, true);
    for (int n = 1; n <= kMostSteps; ++n) {
        // n starts at 1, so the boxes run from x = 233 to x = 609 and the last ends at 694.
        const float x = 139 + 94 * n;
        ui.Tap(ui.Box(x, 511, 85, 67, n == prepLimit ? Red : Pale, 5), Replan(prepLimit, n));
        ui.T(std::to_string(n), x, 511, 85, 67, 32, n == prepLimit ? Cream : Ink, Mid, true);
    }
}

void Hearth::DrawSteps() {
    const int count = std::ssize(prep->steps);
    for (int i = 0; i < count; ++i) {
        const PreparationStep& step = prep->steps[i];
        // Rows are 79 apart and 76 high, starting 41 above y. The fifth covers 912 to 988 and just
        // clears the foot's rule at 1000.
        const float y = 637 + 79 * i;
        ui.Box(25, y - 41, 670, 76, Stripe(i), 4);
        ui.Icon(step.icon, 32, y - 38, 68);
        ui.T(fmt::format("{}  {} → {}{}", step.title, step.rank, step.rank + 1, RankUnit(step)), 108, y - 40, 320, 44,
             27, Ink, Left, true);
        ui.T(step.effect, 108, y, 327, 33, 20, Green, Left);
        ui.T(StepPrice(step), 428, y - 37, 254, 68, 23, Gold, Right);
    }
    // After five rows the hint would start at 603 + 395 = 998, on top of the foot's rule.
    if (count == kMostSteps) return;
    // Fewer steps than the limit means the plan ran out under the chosen reserve: 2 of 3 says so.
    // A full 3 of 3 suggests raising the limit instead.
    ui.T(count < prepLimit ? fmt::format("按所选预留，目前可以整备 {} 项", count) : "调高项数可查看更多提升", 32,
         603 + 79 * count, 656, 56, 24, Gold);
}

// The stock figures are those of the last reply less the plan's totals. Unlike the bill, only
// coins and ore are shown here.
void Hearth::DrawPlanFoot() {
    const Hero& h = *session.h;
    ui.Box(28, 1000, 664, 2, Rule, 0);
    ui.T(fmt::format("铜钱 {}  →  {}", h.coins, h.coins - prep->coins), 29, 1007, 336, 57, 26, Ink);
    ui.T(fmt::format("星砂 {}  →  {}", h.ore, h.ore - prep->ore), 359, 1007, 335, 57, 26, Ink);
    ui.T(fmt::format("{}攻势 {} → {}     气血 {} → {}", ForTrail() ? "山河" : "", prep->attack, prep->resultAttack,
                     prep->life, prep->resultLife),
         28, 1062, 664, 53, 25, Green);

    const Action practise = [this] { PeekPractice(); };
    ui.B("纸上演练", 24, 1146, 245, 92, practise, Green, 31);
    // With nothing to pay for, the review is not offered; the main button leads to the parcel page
    // instead.
    if (prep->steps.empty()) {
        ui.B("去收礼", 285, 1144, 409, 97, Link("parcel"), Red, 34);
    } else {
        ui.Ribbon(fmt::format("核对 {} 项", prep->steps.size()), 280, 1135, 421, 111,
                  Choose(shell, prepView, HearthView::Review), 39);
    }
}

}  // namespace jichuan
