// Checks, sending and the reply. The page is drawn in WorkshopPage.cpp.
#include "features/growth/craft/Workshop.h"

#include <fmt/core.h>

#include "base/Table.h"
#include "rules/Core.h"
#include "rules/RoadTables.h"
#include "rules/Workshop.h"

namespace jichuan {
namespace {

// Shared by the check before the prompt and the one after it.
constexpr char kHarvestFirst[] = "已有成品，请先收获再撤单";
constexpr int kHarvestNote = 8;

std::string Counted(std::string_view item, int64_t amount) {
    return fmt::format("{} ×{}", Rules::ItemName(item), amount);
}

}  // namespace

// Hours are not split into days: 90000 gives "25时". 5400 gives "1时30分", and 0 still gives "0秒"
// because the text would otherwise be empty.
std::string WorkDuration(int64_t seconds) {
    std::string text;
    if (seconds >= 3600) text += fmt::format("{}时", seconds / 3600);
    if (seconds / 60 % 60 != 0) text += fmt::format("{}分", seconds / 60 % 60);
    if (seconds % 60 != 0 || text.empty()) text += fmt::format("{}秒", seconds % 60);
    return text;
}

void Workshop::SignOut() {
    PresetBench(kStove);
    // WorkRecipes is one flat list with six entries per bench, so the first recipe of the second
    // bench has index 6.
    workFocus = {0, kRecipesPerBench};
}

void Workshop::PresetBench(int job) {
    // Used unchecked as an index into the benches and workFocus, so it must be below kBenches.
    workJob = job;
    workBatch = 1;
}

void Workshop::PresetRecipe(int recipe) {
    // The bench follows from the recipe and has to be set first, because the next line stores the
    // focus under the new workJob. An unknown recipe throws here, before anything has changed.
    PresetBench(Rules::WorkRecipes.at(recipe).job);
    workFocus[workJob] = recipe;
}

const WorkshopRecipe* Workshop::Ordered(int job) const {
    const Workbench& bench = Bench(job);
    // The recipe number comes from the saved state, so it is checked against the table before use.
    if (bench.count <= 0 || !HasIndex(Rules::WorkRecipes, bench.recipe)) return nullptr;
    const WorkshopRecipe& r = Rules::WorkRecipes[bench.recipe];
    return r.job == job ? &r : nullptr;
}

int Workshop::Due(int job) const {
    // An order that Ordered rejects has nothing due. So a result above 0 also means that Ordered
    // is not null, which Harvest relies on.
    return Ordered(job) != nullptr ? Rules::WorkDue(Bench(job), session.Now()) : 0;
}

// A recipe that waits for the road names both of its conditions at once.
std::string Workshop::BlockReason(const WorkshopRecipe& r) const {
    // Once the stage is reached WorkBlock decides for the chosen batch. An empty text means that
    // the order can be placed.
    if (r.stage <= session.h->stage) return Rules::WorkBlock(*session.h, r, workBatch);
    return fmt::format("{}{}级且通过主线第{}关开放", Rules::WorkJobs[r.job], r.level, r.stage);
}

void Workshop::WorkshopTick() {
    // Both benches are compared, since both tabs carry a dot for finished work.
    const bool changed = Due(kStove) != workShown[kStove] || Due(kGrindstone) != workShown[kGrindstone];
    // While a finger is down the redraw waits, so that the button under it is not replaced.
    // workShown stays as it was, so a later tick finds the same difference, and the countdown goes
    // on meanwhile.
    if (changed && !FingerDown()) return shell.Draw();
    WorkCountdown();
}

void Workshop::ConfirmWorkStart() {
    const int recipe = workFocus[workJob];
    const int n = workBatch;
    const WorkshopRecipe& r = Rules::WorkRecipes[recipe];
    if (const std::string reason = BlockReason(r); !reason.empty()) return shell.Tell(reason);

    const std::string body =
        fmt::format("{}    {}    铜钱 ×{}\n共需 {}，可分批收获。\n撤单只退未完工的原料，工钱不退。",
                    Counted(r.a, r.aCount * n), Counted(r.b, r.bCount * n), r.cost * n, WorkDuration(r.seconds * n));
    // Recipe and batch are captured as they were asked about; SubmitStart compares them with the
    // selection of the moment.
    shell.Ask(fmt::format("开工 {} ×{}？", r.name, n), body, "确认开工", r.icon,
              [this, snapshot = session.adoptions, recipe, n] { SubmitStart(snapshot, recipe, n); });
}

// The snapshot dates from the drawing that held the button, and the same one is passed on to
// SubmitCancel, so a state adopted before or during the prompt stops the cancelling.
void Workshop::ConfirmWorkCancel(int snapshot) {
    if (!MaySubmit(snapshot)) return;
    if (Due(workJob) > 0) return shell.Tell(kHarvestFirst);
    const WorkshopRecipe& r = *Ordered(workJob);
    // Nothing is due at this point, so all units not yet taken are unfinished and get refunded.
    // With 10 ordered, 4 taken and 2 of a material per unit, 6 units give back 12.
    const int64_t left = Remaining(workJob);
    const std::string body = fmt::format("退还{} 和{}\n未完成的进度作废，已付工钱不退。", Counted(r.a, left * r.aCount),
                                         Counted(r.b, left * r.bCount));
    shell.Ask(fmt::format("撤回 {} ×{}？", r.name, left), body, "确认撤单", r.icon,
              [this, snapshot] { SubmitCancel(snapshot); });
}

void Workshop::Harvest(int snapshot) {
    if (!MaySubmit(snapshot)) return;
    if (Due(workJob) <= 0) return shell.Tell("这一份还没做好");
    SubmitWork("workClaim", workJob, *Ordered(workJob));
}

// Silent when the page is wrong, a request is running or a prompt is open; only an outdated
// snapshot is told to the player.
bool Workshop::MaySubmit(int snapshot) {
    if (session.page != "workshop" || session.busy || shell.PromptOpen()) return false;
    if (snapshot != session.adoptions) shell.Tell("订单已变化，请重新核对");
    return snapshot == session.adoptions;
}

void Workshop::SubmitStart(int snapshot, int recipe, int count) {
    // The confirmation counts only for the very recipe and batch that are still selected.
    if (!MaySubmit(snapshot) || recipe != workFocus[workJob] || count != workBatch) return;
    const WorkshopRecipe& r = Rules::WorkRecipes[recipe];
    if (const std::string block = Rules::WorkBlock(*session.h, r, count); !block.empty()) return shell.Tell(block);
    // Recipe and count travel in one number: recipe 7 with a count of 10 is sent as 710. The count
    // has to stay below 100 to be told apart.
    SubmitWork("workStart", recipe * 100 + count, r);
}

// A unit may have been finished while the prompt was open.
void Workshop::SubmitCancel(int snapshot) {
    if (!MaySubmit(snapshot) || Ordered(workJob) == nullptr) return;
    if (Due(workJob) > 0) return shell.Tell(kHarvestFirst);
    SubmitWork("workCancel", workJob, *Ordered(workJob));
}

void Workshop::SubmitWork(std::string action, int arg, const WorkshopRecipe& r) {
    // Recorded before sending, as the harvest notice needs the numbers from before the reply. The
    // action is copied here and only moved below. The recipe pointer stays valid because the
    // callers pass entries of the rules' table.
    workRequest = WorkRequest{.action = action,
                              .arg = arg,
                              .productBefore = Rules::Amount(*session.h, r.product),
                              .remaining = Remaining(workJob),
                              .level = Rules::WorkLevel(Bench(workJob).xp),
                              .recipe = &r};
    shell.Act(std::move(action), arg);
}

bool Workshop::FinishWorkshop(std::string_view action, int arg, const std::string& message) {
    if (!workInk || !workRequest || workRequest->action != action || workRequest->arg != arg) return false;
    const bool harvest = action == "workClaim";
    // Worked out before the redraw, because WorkshopPage resets workRequest. The session already
    // holds the new state here.
    const std::string notice = harvest ? HarvestNotice(*workRequest).value_or(message) : message;
    shell.Draw();
    shell.Tell(notice);
    sound.Tone(harvest ? kHarvestNote : Sound::kWin);
    // The redraw has replaced workInk, or left it empty if another page came up, so it is tested
    // again.
    if (harvest && workInk && !session.stillFight) workInk->Collect();
    return true;
}

// Absent when the numbers do not add up.
std::optional<std::string> Workshop::HarvestNotice(const WorkRequest& sent) const {
    const WorkshopRecipe& r = *sent.recipe;
    // Example with a yield of 2: 5 units remained and now 2 do, so 3 were harvested. A gain of 7
    // is one more than 3 × 2, so one unit was fine.
    const int64_t harvested = sent.remaining - Remaining(r.job);
    const int gained = Rules::Amount(*session.h, r.product) - sent.productBefore;
    const int64_t fine = gained - harvested * r.yield;
    // A fine unit adds one piece, so there can't be more extras than units. A bag that took less
    // than the plain yield makes the number negative. In both cases the caller falls back on the
    // reply's own message.
    if (harvested < 1 || fine < 0 || fine > harvested) return std::nullopt;

    const int xp = Bench(r.job).xp;
    const int level = Rules::WorkLevel(xp);
    // The new level is compared with the one at sending, so a rise is reported with the harvest
    // that brought it.
    const std::string skill = level > sent.level ? fmt::format("{}升至 {} 级", Rules::WorkJobs[r.job], level)
                                                 : fmt::format("当前熟练 {}", xp);
    return fmt::format("{} +{}    ·    收获 {} 份，其中上品 {} 份\n{}", Rules::ItemName(r.product), gained, harvested,
                       fine, skill);
}

}  // namespace jichuan
