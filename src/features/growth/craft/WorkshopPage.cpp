/*
 * Draws the workshop page for the selected bench and keeps its clock running. WorkshopPage goes
 * from the two bench tabs to the skill line, the running order, the six recipes and the preview of
 * a new order. The tabs have to come before the order, because they store the finished units in
 * workShown, which the order panel reads and WorkshopTick later compares. WorkCountdown comes last
 * and is also called by the tick, where it changes just the clock and the bar. The buttons lead to
 * the checking methods in Workshop.cpp, so a tap on something not yet possible gets its reason
 * there.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "features/growth/craft/Stove.h"
#include "features/growth/craft/Workshop.h"
#include "rules/Core.h"
#include "rules/RoadTables.h"
#include "rules/Workshop.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// Used for drawing the bar and again for its width in WorkCountdown, so both stay in step.
constexpr Rect kProgressBar{181, 512, 285, 9};

std::string RecipeNote(const Hero& h, const WorkshopRecipe& r) {
    // The level is named before the stage when both are lacking. The time per unit appears only
    // when neither stands in the way.
    if (Rules::WorkLevel(h.workshop.benches[r.job].xp) < r.level) return fmt::format("{}级解锁", r.level);
    if (h.stage < r.stage) return fmt::format("第{}关后", r.stage);
    return WorkDuration(r.seconds) + "/份";
}

}  // namespace

void Workshop::WorkshopPage() {
    // A reply to a request from an earlier drawing finds nothing to match from here on, and
    // FinishWorkshop returns false for it.
    workRequest.reset();
    DrawHead();
    for (int job = 0; job < kBenches; ++job) DrawBenchTab(job);
    DrawSkill();
    WorkOrder();
    for (int position = 0; position < kRecipesPerBench; ++position) DrawRecipe(position);
    WorkPreview();
    WorkCountdown();
}

void Workshop::DrawHead() {
    ui.Icon(workJob == kGrindstone ? Art::Polish : Art::Pill, 45, 174, 68);
    ui.T("百工坊", 118, 170, 229, 74, 47, Ink, Left, true);
    ui.QuietLink("山野寻材", 353, 175, 155, 62, Link("roam"));
    ui.QuietLink("即时开炉", 519, 175, 154, 62, Link("craft"));
}

void Workshop::DrawBenchTab(int job) {
    const Workbench& bench = Bench(job);
    // The tabs start at 45 and 366.
    const float x = 45 + 321 * job;
    const std::string state = Ordered(job) == nullptr ? "空闲" : fmt::format("{}/{} 已领", bench.taken, bench.count);
    ui.InkLink(fmt::format("{} {}级   {}", Rules::WorkJobs[job], Rules::WorkLevel(bench.xp), state), x, 249, 308, 64,
               Choose(shell, workJob, job), 27, job == workJob ? Red : Green, false);
    // Recorded for both benches, not just the selected one, since a finished unit on the other
    // bench must also make the tick redraw.
    workShown[job] = Due(job);
    if (workShown[job] > 0) ui.Box(x + 284, 251, 15, 15, Red, 8);
}

void Workshop::DrawSkill() {
    const Workbench& bench = Bench(workJob);
    const int level = Rules::WorkLevel(bench.xp);
    // WorkThresholds[level] is the experience at which the next level begins. At the top level
    // that index would lie past the end, so it is read only below it.
    const bool mastered = level == std::ssize(Rules::WorkThresholds);
    // At the top level the bar is measured against the experience itself and so appears full.
    const int next = mastered ? bench.xp : Rules::WorkThresholds[level];
    ui.T(mastered ? "手艺圆满" : fmt::format("熟练 {}/{}", bench.xp, next), 48, 319, 205, 42, 25, Ink, Left);
    ui.Gauge(48, 360, 191, 13, static_cast<float>(bench.xp) / next, Green);

    // Counts down with each miss: when misses is one below WorkGuarantee the result is 1, and the
    // next unit is certain to be fine.
    const int within = Rules::WorkGuarantee - bench.misses;
    const std::string guarantee = within == 1 ? "下份必出" : fmt::format("{}份内必出", within);
    ui.T(fmt::format("上品率 {}%   ·   {}上品", Rules::WorkChance(bench.xp), guarantee), 243, 322, 427, 52, 24, Red,
         Right);
}

void Workshop::WorkOrder() {
    const WorkshopRecipe* ordered = Ordered(workJob);
    ui.Raw(ui.Paint("village"), 44, 386, 632, 155, {workJob == kGrindstone ? 0.625f : 0.3f, 0.12f, 0.375f, 0.276f});
    ui.Box(44, 386, 632, 155, Color::FromBytes(36, 56, 45, 209), 0);
    if (workJob == kStove) DrawStove(ui, 60, 452, 106, 71);
    workInk = ui.Layer().Add<CraftInk>("百工坊手艺", {47, 386, 132, 155}, engine.clock);
    // Takes the count stored by the tabs instead of asking Due again, so the picture, the dot and
    // the harvest button agree even if a unit is finished during the drawing.
    workInk->Bench(workJob, ordered != nullptr, workShown[workJob] > 0, session.stillFight);
    ordered != nullptr ? DrawRunningOrder(*ordered) : DrawIdleBench();
}

void Workshop::DrawIdleBench() {
    ui.T(workJob == kStove ? "丹炉待火" : "匠台待工", 184, 393, 463, 61, 35, Yellow, Mid, true);
    ui.T("选方后可批量开工，离线照常制作。", 184, 454, 471, 38, 24, Cream);
    ui.T("两门手艺各接一单，可同时开工。", 184, 492, 471, 38, 23, Cream);
}

void Workshop::DrawRunningOrder(const WorkshopRecipe& r) {
    const Workbench& bench = Bench(workJob);
    const auto [x, y, w, h] = kProgressBar;
    ui.T(fmt::format("{} ×{}   已领 {} 份", r.name, bench.count, bench.taken), 181, 394, 297, 54, 28, Yellow, Mid,
         true);
    // Left empty here and filled by WorkCountdown at the end of the page.
    workClock = ui.T("", 181, 446, 300, 58, 22, Cream);
    ui.Box(x, y, w, h, Color::FromBytes(57, 64, 56), 4);
    // Lies over the dark track at full width until WorkCountdown sets its size.
    workProgress = ui.Box(x, y, w, h, Yellow, 4);

    const int due = workShown[workJob];
    // Both buttons keep the adoption count of this drawing, so a tap after the state has been
    // replaced is refused by MaySubmit.
    const auto harvest = [this, snapshot = session.adoptions] { Harvest(snapshot); };
    const auto cancel = [this, snapshot = session.adoptions] { ConfirmWorkCancel(snapshot); };
    // Can be tapped during production as well; Harvest then says that the unit is not ready.
    ui.B(due > 0 ? fmt::format("收获 {} 份", due) : "制作中", 479, 396, 189, 63, harvest, due > 0 ? Red : Green, 26);
    ui.B("撤单", 479, 466, 189, 63, cancel, Gold, 26);
}

void Workshop::WorkCountdown() {
    const WorkshopRecipe* ordered = Ordered(workJob);
    // An idle bench has no clock to write to, so there is nothing to do.
    if (!workClock || ordered == nullptr) return;
    const Workbench& bench = Bench(workJob);
    const int64_t now = session.Now();
    const int64_t each = ordered->seconds;
    const int64_t total = each * bench.count;
    // The clamp keeps done between 0 and total, also for a start that lies in the future or long
    // past. With 5 units of 60 seconds begun 130 seconds ago, done is 130 of 300.
    const int64_t done = now - std::clamp(bench.started, now - total, now);
    // In that example the next unit takes 60 - 10 = 50 seconds and the whole order 170. Exactly at
    // 120 the next one shows a full 60, never 0.
    workClock->SetText(done == total ? "全部完成，可一次收获剩余成品"
                                     : fmt::format("下份 {}   ·   全部 {}", WorkDuration(each - done % each),
                                                   WorkDuration(total - done)));
    // The width is a float and is multiplied first, so the division keeps its fraction: 285 × 130
    // / 300 gives 123.5. At least 2 stays visible at the start.
    workProgress->SetSize({std::max(2.f, kProgressBar.w * done / total), kProgressBar.h});
}

void Workshop::DrawRecipe(int position) {
    // Position 4 on the second bench is recipe 10. It stands in the middle column of the lower
    // row, at 258, 645.
    const int index = position + kRecipesPerBench * workJob;
    const WorkshopRecipe& r = Rules::WorkRecipes[index];
    const float x = 44 + 214 * (position % 3);
    const float y = 554 + 91 * (position / 3);
    const bool focused = index == workFocus[workJob];
    // Changes the colour of the name only. A locked recipe can still be selected, and the preview
    // then shows why it can't be started.
    const bool locked = !Rules::WorkGate(*session.h, r).empty();

    if (focused) ui.InkDab(x - 10, y - 5, 224, 95, Color::FromBytes(208, 221, 190, 237));
    ui.Icon(r.icon, x + 7, y + 10, 60);
    Label& name = ui.T(r.name, x + 71, y + 2, 124, 42, 29, focused ? Green : locked ? Gold : Ink, Left, true);
    ui.T(RecipeNote(*session.h, r), x + 71, y + 43, 126, 34, 21, focused ? Green : Gold, Left);
    ui.TapArea(x, y, 204, 83, Choose(shell, workFocus[workJob], index), &name);
}

void Workshop::WorkPreview() {
    const WorkshopRecipe& r = Rules::WorkRecipes[workFocus[workJob]];
    const int n = workBatch;
    // The division counts the fine units the guarantee makes certain. If WorkGuarantee were 10,
    // then 7 misses and a batch of 5 would give 12 / 10 = 1, so a yield of 2 would promise at
    // least 11.
    const int low = (n + Bench(workJob).misses) / Rules::WorkGuarantee + n * r.yield;
    // The best case, with every unit fine. When it equals the lower bound a single number is shown
    // instead of a range.
    const int high = n * (r.yield + 1);
    const std::string upTo = low == high ? "" : fmt::format("～{}", high);
    ui.InkDab(32, 740, 656, 4, Rule);
    ui.T(fmt::format("{} ×{}{}", Rules::ItemName(r.product), low, upTo), 60, 745, 339, 53, 32, Ink, Left, true);
    ui.T("共需 " + WorkDuration(r.seconds * n), 394, 749, 264, 48, 25, Gold, Right);
    ui.T(fmt::format("每份产出 {} 件，上品额外得 1 件    ·    每份熟练 +1", r.yield), 58, 797, 604, 43, 23, Green);
    WorkCost(57, r.a, r.aCount * n);
    WorkCost(263, r.b, r.bCount * n);
    WorkCost(469, "coins", r.cost * n);

    for (int i = 0; i < std::ssize(Rules::WorkBatches); ++i) {
        const int batch = Rules::WorkBatches[i];
        ui.InkLink(fmt::format("{} 份", batch), 45 + 160 * i, 940, 148, 66, Choose(shell, workBatch, batch), 28,
                   batch == n ? Red : Green, false);
    }
    // A reason takes the place of the button's text and turns it grey, but the button still
    // answers: ConfirmWorkStart tells the same reason.
    const std::string reason = BlockReason(r);
    const auto start = [this] { ConfirmWorkStart(); };
    ui.B(reason.empty() ? fmt::format("开工   {} ×{}", r.name, n) : reason, 45, 1016, 628, 90, start,
         reason.empty() ? Red : MarketGrey, 32);
}

void Workshop::WorkCost(float x, std::string_view item, int amount) {
    // The result is used without a null test, so the item must be an id the rules know; "coins"
    // goes through the same lookup as the materials.
    const Rules::Item& material = *Rules::Lookup(item);
    const int held = material.Read(*session.h);
    ui.Icon(material.icon, x, 853, 57);
    ui.T(fmt::format("{} ×{}", material.name, amount), x + 59, 841, 135, 39, 24, Ink, Left);
    // Each cost is judged on its own, so red marks exactly the material that falls short for the
    // chosen batch.
    ui.T(fmt::format("有 {}", held), x + 59, 880, 135, 36, 22, held < amount ? Red : Green, Left);
}

}  // namespace jichuan
