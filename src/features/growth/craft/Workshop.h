#pragma once

#include <array>
#include <optional>

#include "paint/CraftInk.h"
#include "rules/Records.h"
#include "ui/Context.h"

namespace jichuan {

// "1时1分1秒", leaving out the parts that are zero.
std::string WorkDuration(int64_t seconds);

// The two benches: taking an order, counting it down, handing it over.
class Workshop : Context {
public:
    enum : int { kStove, kGrindstone, kBenches };

    explicit Workshop(const Context& context) : Context(context) {}

    // For the ways in that point at one bench, or at one recipe. Both go back to a batch of one.
    void PresetBench(int job);
    void PresetRecipe(int recipe);

    void WorkshopPage();
    void WorkshopTick();
    void SignOut();
    // True when the reply is to this drawing's request, and has been shown.
    bool FinishWorkshop(std::string_view action, int arg, const std::string& message);

private:
    static constexpr int kRecipesPerBench = 6;

    // An action on its way, and what the harvest notice is worked out from.
    struct WorkRequest {
        std::string action;
        int arg;
        int productBefore;
        int64_t remaining;
        int level;
        const WorkshopRecipe* recipe;
    };

    const Workbench& Bench(int job) const { return session.h->workshop.benches[job]; }
    // Null for an idle bench, and for an order whose recipe is not one of that bench's.
    const WorkshopRecipe* Ordered(int job) const;
    int64_t Remaining(int job) const { return int64_t{Bench(job).count} - Bench(job).taken; }
    int Due(int job) const;
    std::string BlockReason(const WorkshopRecipe& r) const;

    // `snapshot` is the session's count of adoptions when the player looked at the bench.
    void ConfirmWorkStart();
    void ConfirmWorkCancel(int snapshot);
    void Harvest(int snapshot);
    bool MaySubmit(int snapshot);
    void SubmitStart(int snapshot, int recipe, int count);
    void SubmitCancel(int snapshot);
    void SubmitWork(std::string action, int arg, const WorkshopRecipe& r);
    std::optional<std::string> HarvestNotice(const WorkRequest& sent) const;

    void DrawHead();
    void DrawBenchTab(int job);
    void DrawSkill();
    void WorkOrder();
    void DrawIdleBench();
    void DrawRunningOrder(const WorkshopRecipe& r);
    void WorkCountdown();
    void DrawRecipe(int position);
    void WorkPreview();
    void WorkCost(float x, std::string_view item, int amount);

    int workJob = kStove;
    std::array<int, kBenches> workFocus{0, kRecipesPerBench};
    int workBatch = 1;
    std::array<int, kBenches> workShown{};  // finished units, as last drawn

    Handle<Label> workClock;
    Handle<Picture> workProgress;
    Handle<CraftInk> workInk;
    std::optional<WorkRequest> workRequest;  // counts only while the drawing that sent it is shown
};

}  // namespace jichuan
