/*
 * Runs timed crafting orders, one at a time on each bench. StartOrder takes the materials and
 * wages up front and notes the start time; nothing ticks afterwards, as WorkDue works out the
 * finished units from the clock. Claims may be partial and move bench.taken forward, while
 * cancelling returns the materials of units not yet taken. WorkshopAct checks the time and the
 * stored order before either of these touches the bench.
 */
#include "rules/Workshop.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "rules/RoadTables.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

constexpr int kBenchIncrement = 43;

bool IsBatch(int units) {
    return std::find(WorkBatches.begin(), WorkBatches.end(), units) != WorkBatches.end();
}

// Requires taken below count, because an order whose last unit is claimed is cleared at once by
// EndOrder.
bool OrderIsSound(const Workbench& bench, int job, int64_t now) {
    return HasIndex(WorkRecipes, bench.recipe) && WorkRecipes[bench.recipe].job == job && IsBatch(bench.count) &&
           bench.taken >= 0 && bench.taken < bench.count && bench.started >= 0 && bench.started <= now;
}

// Finishes one unit and tells whether it is fine. The generator steps even for a guaranteed one.
bool FinishUnit(Workbench& bench) {
    // Drawn before the guarantee is looked at, so the number of draws equals the number of units.
    // Experience grows by unit, so the chance can rise within one claim.
    const bool lucky = Step(bench.seed, kBenchIncrement) % 100 < WorkChance(bench.xp);
    // After five misses in a row the sixth unit is fine.
    const bool fine = lucky || bench.misses >= WorkGuarantee - 1;
    bench.misses = fine ? 0 : bench.misses + 1;
    bench.xp = Add(bench.xp, 1);
    ++bench.taken;
    return fine;
}

std::string StartOrder(Hero& h, int recipe, int units, int64_t now) {
    Ensure(HasIndex(WorkRecipes, recipe) && IsBatch(units), "配方或份数有误");
    const WorkshopRecipe& r = WorkRecipes[recipe];
    // Every shortage is ruled out here, before the first material is spent.
    EnsureClear(WorkBlock(h, r, units));
    Spend(h, r.a, units * r.aCount);
    Spend(h, r.b, units * r.bCount);
    h.coins -= units * r.cost;

    Workbench& bench = h.workshop.benches[r.job];
    bench.recipe = recipe;
    bench.count = units;
    bench.taken = 0;
    bench.started = now;
    return fmt::format("{} ×{} 已开工，离线也会继续制作", r.name, units);
}

std::string CancelOrder(Hero& h, Workbench& bench) {
    const WorkshopRecipe& r = WorkRecipes[bench.recipe];
    const int left = bench.count - bench.taken;
    const int a = left * r.aCount;
    const int b = left * r.bCount;
    // Both refunds are checked before either is granted, so a full bag cannot leave half a refund.
    // With 5 ordered and 2 taken, materials for 3 come back.
    Ensure(CanGrant(h, r.a, a) && CanGrant(h, r.b, b), "原料已满，整理背包后再撤单");
    Grant(h, r.a, a);
    Grant(h, r.b, b);
    EndOrder(bench);
    return fmt::format("已退{}×{}、{}×{}，工钱不退", ItemName(r.a), a, ItemName(r.b), b);
}

std::string ClaimUnits(Hero& h, Workbench& bench, int units) {
    const WorkshopRecipe& r = WorkRecipes[bench.recipe];
    // Rolled on a copy: a full bag must not use up the draws.
    Workbench after = bench;
    int fine = 0;
    for (int unit = 0; unit < units; ++unit) fine += FinishUnit(after);
    // A fine unit adds one extra piece: 5 units yielding 2 each, 3 of them fine, make 13.
    const int amount = units * r.yield + fine;
    Ensure(CanGrant(h, r.product, amount), ItemName(r.product) + "已满，整理背包后再收获");
    Grant(h, r.product, amount);

    std::string line = fmt::format("{} +{} · {}份中有{}份上品", ItemName(r.product), amount, units, fine);
    const int level = WorkLevel(after.xp);
    // Compared while bench still holds the old experience; copying first would hide the new level.
    if (level > WorkLevel(bench.xp)) line += fmt::format(" · {}升至{}级", WorkJobs[r.job], level);
    bench = after;
    if (bench.taken == bench.count) EndOrder(bench);
    return line;
}

}  // namespace

// The search skips the first threshold, so the lowest level is 1. Experience equal to a threshold
// already counts as that level.
int WorkLevel(int xp) {
    return static_cast<int>(std::upper_bound(WorkThresholds.begin() + 1, WorkThresholds.end(), xp) -
                            WorkThresholds.begin());
}

// Level 1 gives 15 percent, and each further level adds 2.
int WorkChance(int xp) {
    return 2 * WorkLevel(xp) + 13;
}

std::string WorkGate(const Hero& h, const WorkshopRecipe& r) {
    if (WorkLevel(h.workshop.benches[r.job].xp) < r.level) return fmt::format("{}{}级开放", WorkJobs[r.job], r.level);
    if (h.stage < r.stage) return fmt::format("主线通过第{}关开放", r.stage);
    return "";
}

std::string WorkBlock(const Hero& h, const WorkshopRecipe& r, int count) {
    if (std::string gate = WorkGate(h, r); !gate.empty()) return gate;
    // A count above zero marks a busy bench.
    if (h.workshop.benches[r.job].count > 0) return "请先完成这门手艺的订单";
    if (Amount(h, r.a) < count * r.aCount) return ItemName(r.a) + "不足";
    if (Amount(h, r.b) < count * r.bCount) return ItemName(r.b) + "不足";
    if (h.coins < count * r.cost) return "铜钱不足";
    return "";
}

int WorkDue(const Workbench& bench, int64_t now) {
    if (bench.count <= 0 || bench.started >= now || !HasIndex(WorkRecipes, bench.recipe)) return 0;
    // The order is as the station sent it, so no field of it is trusted in the arithmetic.
    const int64_t elapsed = now - std::max<int64_t>(bench.started, 0);
    // At 60 seconds a unit, 200 seconds finish 3; with 1 already taken, 2 are due. The start time
    // is not moved by a claim, so taken must be subtracted.
    const int64_t finished = std::min<int64_t>(bench.count, elapsed / WorkRecipes[bench.recipe].seconds);
    return static_cast<int>(std::clamp<int64_t>(finished - bench.taken, 0, bench.count));
}

bool WorkshopReady(const Hero& h, int64_t now) {
    const std::vector<Workbench>& benches = h.workshop.benches;
    // The size is tested first because the two benches are read by fixed index.
    return benches.size() >= WorkJobs.size() && (WorkDue(benches[0], now) > 0 || WorkDue(benches[1], now) > 0);
}

void EndOrder(Workbench& bench) {
    // The count of 0 marks the bench idle, as recipe 0 is itself a valid row. Experience, misses
    // and seed stay, so progress and luck carry over to the next order.
    bench.recipe = bench.count = bench.taken = 0;
    bench.started = 0;
}

std::string WorkshopAct(Hero& h, std::string_view action, int arg, int64_t now, int& made) {
    // Cleared before the first check, so a refused action reports no units made.
    made = 0;
    Ensure(!h.fighting, "请先结束这场比试");
    Ensure(now >= h.last && now >= 0, "时间异常，请稍后再试");
    // The argument packs the recipe and the batch: 305 is recipe 3 with 5 units. The other actions
    // pass the bench index instead.
    if (action == "workStart") return StartOrder(h, arg / 100, arg % 100, now);

    Ensure(action == "workClaim" || action == "workCancel", "不认识的百工坊操作");
    Ensure(HasIndex(WorkJobs, arg), "请先选一门手艺");
    Workbench& bench = h.workshop.benches[arg];
    Ensure(bench.count > 0, "没有进行中的订单");
    Ensure(OrderIsSound(bench, arg, now), "订单记录或时间异常");
    const int due = WorkDue(bench, now);
    if (action == "workCancel") {
        // Finished units must be claimed first, since cancelling would turn them back into
        // materials.
        Ensure(due == 0, "已有成品，请先收获再撤单");
        return CancelOrder(h, bench);
    }
    Ensure(due > 0, "尚无成品，稍候再来");
    std::string line = ClaimUnits(h, bench, due);
    made = due;
    return line;
}

}  // namespace jichuan::Rules
