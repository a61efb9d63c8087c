// The overlay and the tick. The page is drawn in GrowthPage.cpp.
#include "features/growth/cultivation/Growth.h"

namespace jichuan {
namespace {

constexpr double kRefreshSeconds = 0.5;

}  // namespace

Growth::Growth(const Context& context, CultivationPage& cultivation)
    : Context(context),
      breathing(context, *this),
      breakthrough(context, *this),
      cultivation(cultivation),
      sheets(context, *this, cultivation) {}

void Growth::GrowthTick() {
    // Read and animated before the early return, so the breath animation keeps running while a
    // request is in flight or a prompt is open.
    const bool holding = breathing.StillHolding();
    breathing.Animate(holding);
    if (!session.h || session.busy || session.h->fighting || shell.PromptOpen()) return;

    const bool previewing = growthPanel == GrowthPanel::Preview;
    // The time gate limits the rewriting to twice a second. The preview counts too, because it may
    // lie over a page other than growth.
    if ((session.page == "growth" || previewing) && Time() >= growthRefreshAt) {
        growthRefreshAt = Time() + kRefreshSeconds;
        session.PreviewStationClock();
        // Over another page the counters may not be there to rewrite, so the handle is tested
        // first.
        if (growthXp) {
            RefreshGrowth();
            ui.RefreshSignals();
        }
        if (previewing) breakthrough.RefreshBreakPreview();
    }
    // Outside the half-second gate, so a repeat is tested for on each tick that gets this far.
    if (holding) breathing.RepeatWhenDue();
}

void Growth::OpenGrowth(GrowthPanel panel) {
    breathing.CancelBreath();
    growthPanel = panel;
    shell.Draw();
}

bool Growth::CloseGrowthOverlay() {
    if (!OverlayOpen()) return false;
    // The reset only changes state, so the drawing has to follow it for the sheet to disappear.
    ResetGrowth();
    shell.Draw();
    return true;
}

void Growth::ResetGrowth() {
    breathing.CancelBreath();
    growthPanel = GrowthPanel::None;
    breakthrough.DropSnapshot();
}

void Growth::CompleteBreak() {
    if (breakthrough.StartReveal()) growthPanel = GrowthPanel::Outcome;
}

void Growth::DrawGrowthOverlay() {
    if (!session.h || session.h->fighting) return;
    switch (growthPanel) {
    case GrowthPanel::None: return;
    case GrowthPanel::Stats: return sheets.GrowthStats();
    case GrowthPanel::Equipment: return sheets.GrowthEquipment();
    case GrowthPanel::Preview: return breakthrough.DrawBreakPreview();
    case GrowthPanel::Outcome: return breakthrough.DrawBreakOutcome();
    }
}

void Growth::GrowthSheet(std::string_view title) {
    // The backdrop closes the overlay and goes in beneath the sheet. The blocker has the sheet's
    // own rectangle, so a tap on the sheet does not reach the backdrop.
    ui.Tap(ui.Box(-2000, -2000, 4720, 5280, {0.161f, 0.219f, 0.193f, 0.59f}, 0), Closing());
    ui.Blocker(52, 214, 616, 852);
    ui.Sheet(52, 214, 616, 852);
    ui.Box(78, 249, 6, 34, Red, 0);
    ui.T(title, 92, 232, 376, 66, 43, Ink, Left, true);
    ui.B("收起", 508, 240, 123, 55, Closing(), Green, 25);
}

Action Growth::Closing() {
    return [this] { CloseGrowthOverlay(); };
}

}  // namespace jichuan
