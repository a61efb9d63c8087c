#pragma once

#include <optional>

#include "engine/Routine.h"
#include "paint/CultivationInk.h"
#include "ui/Context.h"

namespace jichuan {

class Growth;

// A "break" is never sent straight from a tap. Its preview shows the gain, the cost and the chance; only the preview's
// own button lets it through, and the reply turns the sheet into the outcome.
class Breakthrough : Context {
public:
    Breakthrough(const Context& context, Growth& growth) : Context(context), growth(growth) {}

    // Asked before a "break" is sent. True when it has taken the tap over, and nothing must be sent.
    bool PreviewBreak();
    void DrawBreakPreview();
    void RefreshBreakPreview();

    // False without a snapshot to compare the hero with.
    bool StartReveal();
    void DrawBreakOutcome();
    void DropSnapshot() { breakBefore.reset(); }

    Action showDew;  // opens the bag on the dew

private:
    static constexpr double RevealSeconds = 1.45;  // when the level rose
    static constexpr double SettleSeconds = 0.86;  // when it did not

    // One drawing of the outcome: its verdict, and the widgets that the reveal moves.
    struct Reveal {
        bool advanced = false;
        bool milestone = false;
        bool playing = false;
        Handle<CultivationInk> halo;
        Handle<CultivationInk> lamp;
        Handle<Label> rank;
        Handle<Node> details;
        Handle<Label> label;  // of the one button under an advance
        Handle<Node> skipArea;

        double Duration() const { return advanced ? RevealSeconds : SettleSeconds; }
    };

    void ConfirmBreak();
    void DrawComplete();
    void DrawRanks(const Hero& after);
    void DrawCosts();
    void DrawChance();
    void DrawPreviewButtons();

    void DrawOutcomeScene(Reveal& reveal);
    void PrepareBreakInk(Node& figure, Reveal& reveal);
    void DrawGains();
    void DrawSetback();
    void DrawContinue(Reveal& reveal);
    void DrawRetry();
    Routine RevealBreak(Reveal reveal);
    void SkipBreak();

    Growth& growth;
    std::optional<Hero> breakBefore;
    bool confirmingBreak = false;
    bool previewShort = false;  // the preview was drawn with too few points
    Handle<Label> previewXp;
    Handle<Label> previewDeficit;
    double breakStart = 0;
    bool breakCued = false;  // the reveal's note has been played, or missed
};

}  // namespace jichuan
