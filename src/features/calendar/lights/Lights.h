#pragma once

#include <memory>

#include "features/calendar/lights/LightGrid.h"
#include "station/Feature.h"

namespace jichuan {

inline constexpr int kDistrictLanes = 3;

bool IsLit(const LightsState& state, int lane);
// How many of the district's lanes are lit.
int LightGroup(const LightsState& state, int district);
int LitCount(int mask);
// The first unlit lane, or -1 when all are lit.
int LightNext(int mask);

// The weekly lantern lanes: twelve puzzles, the letter behind each, and the lanterns that their wicks make.
class Lights : Feature {
public:
    explicit Lights(const Feature& feature) : Feature(feature) {}

    void OpenLights();
    void LightsPage();
    void LightsTick();
    bool LightsBack();
    void SaveLightDraft();
    void SignOut() { lightSketch.reset(); }

    void LightsReceipt(const Request& request, const std::string& message);
    // A request ended without an answer to trust, or the receipts page has taken the doubt over.
    void SetUncertain(bool uncertain) { litUncertain = uncertain; }
    // Fresh state has arrived, and may show that the open lane was lit after all. The caller draws.
    void LightsRecheck();

private:
    enum class LightPanel { Lanes, Puzzle, Story, Gallery };
    static constexpr float kSceneTop = 104;

    // Lights.cpp
    LightsState State() const;
    bool WeekOver() const;
    std::string LightClock() const;
    std::string LightKey() const;
    std::string LightDraft(int lane) const;
    void StartLight(int lane);
    void ShowDistrict(int district);
    void ShowLetter(int lane);
    void TurnGallery(int index);
    void AskBuild(const Choice& offer, int rank);
    void SendLight(std::string action, int arg, int expected = 0, std::string solution = {});

    // LightsPage.cpp
    void DrawTopLine();
    void DrawCheckPanel();
    void LeftButton(std::string_view label, Action tap);
    void RightButton(std::string_view label, Action tap, Color color = Red);
    void LightLanes(const LightsState& state);
    void DrawDistrictTab(const LightsState& state, int district);
    void DrawLane(int lane, bool lit, bool blocked);
    void DrawNextStep(const LightsState& state, int open, bool blocked);
    void LightStory(const LightsState& state);
    void LightGallery(const LightsState& state);
    void DrawLanternTile(const LightsState& state, int index);
    void DrawLanternTerms(const LightsState& state);

    // LightPuzzle.cpp
    void LightPuzzle();
    void DrawPuzzleButtons();
    void DrawHintButtons();
    void TraceLight();
    void VisitCell(int cell, bool down);
    void UndoStroke();
    void ClearStrokes();
    void OpenHint();
    void TurnHint(int step);
    void CloseHint();
    void ConfirmLight();
    bool Hinting() const { return litHint != LightSketch::kNone; }

    LightPanel lightView = LightPanel::Lanes;
    int litWeek = 0;
    int litArea = 0;                   // the district shown
    int litNode = 0;                   // the lane of the puzzle or of the letter
    int litChoice = 0;                 // the lantern selected in the gallery
    int litHint = LightSketch::kNone;  // the pair whose route is shown
    bool litPractice = false;          // the lane is lit already, so nothing is saved or sent
    bool litUncertain = false;
    std::shared_ptr<LightSketch> lightSketch;

    int64_t lampMinute = 0;  // that the countdown shows
    Handle<Label> lampTimer;
    Handle<Label> lampProgress;
    Handle<Label> lampGuide;
    Handle<Label> lampAction;
    LightGrid grid;
};

}  // namespace jichuan
