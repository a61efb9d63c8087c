#pragma once

#include "features/growth/cultivation/Breakthrough.h"
#include "features/growth/cultivation/Breathing.h"
#include "features/growth/cultivation/CultivationPage.h"
#include "features/growth/cultivation/StatSheets.h"

namespace jichuan {

enum class GrowthPanel { None, Stats, Equipment, Preview, Outcome };

// The page on which the hero is raised, and the one sheet at a time that may lie over it or over any other page.
class Growth : Context {
public:
    Growth(const Context& context, CultivationPage& cultivation);

    void GrowthPage();
    // Every frame, also while a request is in flight.
    void GrowthTick();

    GrowthPanel Panel() const { return growthPanel; }
    bool OverlayOpen() const { return growthPanel != GrowthPanel::None; }
    void OpenGrowth(GrowthPanel panel);
    // False when there was none to close.
    bool CloseGrowthOverlay();
    void DrawGrowthOverlay();
    // Ends a held breath and closes the overlay, without a rebuild.
    void ResetGrowth();
    // A "break" has been carried out: the next drawing shows its outcome, if its preview sent it.
    void CompleteBreak();

    // For the sheets: the frame that each begins with, and the action that closes it.
    void GrowthSheet(std::string_view title);
    Action Closing();

    Breathing breathing;
    Breakthrough breakthrough;

private:
    struct BigButton {
        Handle<Picture> plate;
        Handle<Picture> stamp;
        Handle<Label> title;
        Handle<Label> hint;
    };

    void DrawScene();
    void DrawGearPlate(int slot);
    void DrawPower();
    void DrawProgress();
    BigButton DrawBigButton(float x, std::string action);
    void DrawLinks();
    void GrowthLink(int index, int icon, std::string_view label, std::string_view detail, Action action);

    void RefreshGrowth();
    void RefreshProgress();
    void RefreshButtons();
    static void GrowthFocus(const BigButton& button, bool ready, bool primary);

    CultivationPage& cultivation;
    StatSheets sheets;
    GrowthPanel growthPanel = GrowthPanel::None;
    double growthRefreshAt = 0;

    Handle<Label> growthXp;
    Handle<Label> growthWait;
    Handle<Picture> growthBar;
    Handle<Picture> growthBead;
    BigButton growthBreath;
    BigButton growthBreak;
};

}  // namespace jichuan
