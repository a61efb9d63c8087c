// What a plan costs and what it brings: before it is sent, and once it is paid.
#include <fmt/core.h>

#include "base/Text.h"
#include "features/journey/hearth/Hearth.h"
#include "rules/Preparation.h"
#include "rules/Road.h"
#include "rules/RoadTables.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// One row of the bill. Whether `held` is the stock before or after payment depends on the hero
// passed to CostsOf.
struct Cost {
    std::string name;
    int held = 0;
    int spent = 0;
};

std::vector<Cost> CostsOf(const PreparationPlan& plan, const Hero& h) {
    // A negative partner is raised to 0 because the list below indexes Pets and bonds even when no
    // tokens are spent and the row is dropped afterwards.
    const int partner = std::max(plan.partner, 0);
    std::vector<Cost> costs{
        {"铜钱", h.coins, plan.coins},     {"星砂", h.ore, plan.ore},
        {"功法残页", h.pages, plan.pages}, {"古宝碎片", h.relic, plan.relic},
        {"松子", h.food, plan.food},       {Rules::Pets[partner] + "信物", h.bonds[partner], plan.bonds},
        {"灵露", h.dew, plan.dew},         {"修为", h.xp, plan.xp},
    };
    std::erase_if(costs, [](const Cost& cost) { return cost.spent <= 0; });
    return costs;
}

}  // namespace

// Draws both the bill awaiting confirmation and the settled one; `done` switches the wording, the
// arithmetic in DrawCosts and the buttons.
void Hearth::HearthBill(bool done) {
    std::vector<std::string> steps;
    // A step stores the rank it starts from, so rank + 1 is the one it reaches: rank 3 is listed
    // as 4.
    for (const PreparationStep& step : prep->steps) steps.push_back(fmt::format("{} {}", step.title, step.rank + 1));

    ui.T(done ? "风铃响了，出门吧！" : fmt::format("{}  ·  共 {} 项", Rules::PrepGoals[prepGoal], steps.size()), 33,
         308, 480, 76, 39, Ink, Left, true);
    ui.T(done ? "已存进度" : "尚未扣除", 518, 321, 162, 53, 25, done ? Green : Red, Right);
    ui.T(Join(steps, "  ·  "), 35, 387, 654, 65, 25, Gold, Left);
    ui.Sheet(20, 462, 680, 425);
    // The costs are drawn first because their row count decides where the notes start and which of
    // them fit.
    DrawBillNotes(DrawCosts(done), done);
    DrawStats();
    done ? DrawDoneFoot() : DrawReviewFoot();
}

// Returns the number of rows.
int Hearth::DrawCosts(bool done) {
    ui.T("物资", 57, 477, 240, 48, 27, Green, Left, true);
    ui.T("原有", 272, 477, 132, 48, 25, Green, Right);
    ui.T(done ? "已用" : "将用", 413, 477, 108, 48, 25, Green, Right);
    ui.T("剩余", 533, 477, 126, 48, 25, Green, Right);
    ui.Box(45, 531, 630, 2, Rule, 0);

    // The plan may spend cultivation that has accrued since the last reply.
    Hero payer = *session.h;
    // Works on a copy, so the session's hero stays as the last reply left him. prepTime is the
    // moment the plan was made for, which keeps the bill in step with it.
    if (!done) Rules::Tick(payer, prepTime);

    int row = 0;
    for (const auto& [name, held, spent] : CostsOf(*prep, payer)) {
        const float y = 535 + 42 * row;
        // Once done, the hero has already paid, so the cost is added back. Holding 120 after
        // spending 30 shows 150, 30 and 120, the same row as before payment.
        const int before = done ? held + spent : held;
        // The row count goes up inside this test, after y has been worked out from the old value.
        // Odd rows get the tint.
        if (row++ % 2 == 1) ui.Box(39, y, 641, 42, Pale, 1);
        ui.T(name, 56, y, 235, 42, 24, Ink, Left);
        ui.T(std::to_string(before), 259, y, 145, 42, 23, Gold, Right);
        ui.T(fmt::format("−{}", spent), 407, y, 114, 42, 23, Red, Right);
        ui.T(std::to_string(before - spent), 524, y, 135, 42, 24, Green, Right);
    }
    return row;
}

// As many as the rows leave room for.
void Hearth::DrawBillNotes(int rows, bool done) {
    const float y = 544 + 42 * rows;
    // At five rows the reserve block ends at 754 + 64 = 818, just above the closing note at 819. A
    // sixth row would push it into that note.
    if (rows < 6) {
        const std::string reserve =
            fmt::format("{} 铜钱  ·  {} 星砂", Rules::ReserveCoins(prepPurse), Rules::ReserveOre(prepPurse));
        ui.Box(45, y, 630, 1.5f, Rule, 0);
        ui.T("预留", 55, y + 7, 146, 57, 25, Green, Left, true);
        ui.T(prepPurse > 0 ? reserve : "本次不预留", 190, y + 7, 466, 56, 25, Gold, Right);
    }
    // Three rows put this line at 746 to 803, still clear of 819; with four it would end at 845.
    if (rows <= 3) {
        ui.T(Practised() ? fmt::format("连行将带上本次演练的「{}」", tacticNames[prepDrill])
                         : "只用行囊里的物资，不耗灯玉",
             49, y + 76, 622, 57, 24, Green);
    }
    // Six rows end at 787, above the note; a seventh would end at 829 and run under it.
    if (rows <= 6) {
        const char* terms = prepPurse > 0 ? "物资不足预留量时，不动用该项。" : "只扣表内物资，不购买材料。";
        ui.T(done ? "按原消耗逐项结清" : terms, 47, 819, 626, 46, 22, Gold);
    }
}

void Hearth::DrawStats() {
    struct Stat {
        const char* label;
        int before;
        int after;
        const char* unit = "";
    };
    const PreparationPlan& plan = *prep;
    const Stat stats[] = {
        {ForTrail() ? "山河攻势" : "攻势", plan.attack, plan.resultAttack},
        {ForTrail() ? "山河气血" : "气血", plan.life, plan.resultLife},
        {"通用战力", plan.power, plan.resultPower},
        {"减伤", plan.defense, plan.resultDefense, "%"},
        {"爆发", plan.burst, plan.resultBurst, "%"},
        {"会心", plan.crit, plan.resultCrit, "%"},
    };
    // Fills a grid three wide: index 4 lands in the second column of the second row, at x = 253
    // and y = 958.
    for (int i = 0; i < std::ssize(stats); ++i) {
        const auto& [label, before, after, unit] = stats[i];
        const float x = 30 + 223 * (i % 3);
        const float y = 894 + 64 * (i / 3);
        ui.T(label, x, y, 218, 26, 19, Gold);
        // The unit is used twice by position, giving "5% → 8%". Only a figure that rises turns
        // teal.
        ui.T(fmt::format("{0}{2} → {1}{2}", before, after, unit), x, y + 24, 218, 39, 25, after > before ? Teal : Ink);
    }
}

// Only one remark fits, so the first that applies wins: cultivation spent, then a first companion,
// then a line chosen by the goal.
std::string Hearth::ReviewLine() const {
    if (prep->xp > 0) return fmt::format("静修持续累积，修为实扣 {}。", prep->xp);
    if (prep->bonds > 0 && session.h->pet < 0) return "这次会结识菇仔，并请他一起上路。";
    return ForTrail() ? "刻灯只在山河和问鼎档生效。" : "逐项培养，保留原有行装谱。";
}

void Hearth::DrawReviewFoot() {
    // Confirming can still lead back to a new plan, since CommitHearth checks the day and revision
    // at the tap.
    const Action commit = [this] { CommitHearth(); };
    ui.T(ReviewLine() + "确认后生效。", 25, 1031, 670, 88, 25, Gold);
    ui.B("再调整", 30, 1147, 224, 94, Back(), Green, 31);
    ui.Ribbon("确认整备", 266, 1136, 430, 110, commit, 38);
}

void Hearth::DrawDoneFoot() {
    const char* line = Rules::Pending(*session.h)   ? "卷末到了，请先选下一步。"
                       : shell.ReadyDot("calendar") ? "日历里还有礼可领。"
                                                    : "带着新行装试一试吧。";
    ui.T(line, 25, 1031, 670, 88, 25, Gold);
    ui.B("收礼", 24, 1146, 159, 92, Link("parcel"), Green);
    ui.Dot("calendar", 168, 1144);
    ui.B(session.CanBreak() ? "去突破" : "人物", 192, 1146, 164, 92, Link("growth"), Green);

    // Asks the same JourneyBlock question as HearthNext, but now rather than at the tap, so the
    // button names the trip or the detour as things stand while drawing.
    const bool canStart = Rules::JourneyBlock(*session.h, PrepareMode(), session.Now()).empty();
    const std::string setOut = Practised() ? fmt::format("{}连行", tacticNames[prepDrill]) : "去连行";
    const Action next = [this] { HearthNext(); };
    ui.Ribbon(canStart ? setOut : DetourLabel(), 374, 1137, 324, 109, next, 36);
}

}  // namespace jichuan
