#pragma once

#include <optional>
#include <string>

#include "rules/Records.h"
#include "station/Feature.h"

namespace jichuan {

class Trips;

// Getting ready for a trip: a plan of improvements made on this device, tried on paper, then sent as one request.
//   Hearth.cpp          planning, sending, moving on
//   HearthPlan.cpp      the page's frame and the plan
//   HearthPractice.cpp  the next fight before and after the plan
//   HearthBill.cpp      what it costs
class Hearth : Feature {
public:
    Hearth(const Feature& feature, Trips& trips) : Feature(feature), trips(trips) {}

    bool OpenHearth();  // false, with a toast, when the hearth is not open to the player
    void HearthPage();
    bool HearthBack();
    void SignOut();

    // Plans afresh from the hero of the last reply.
    void RefreshHearth();
    void FinishHearth();
    // The plan may or may not have been paid for; nothing goes on until the save has been read again.
    void LoseTrack() { prepView = HearthView::Uncertain; }

private:
    enum class HearthView { Plan, Compare, Review, Done, Uncertain };
    static constexpr int kMostSteps = 5;

    int DefaultGoal() const;
    int PrepareMode() const;
    bool ForTrail() const;
    bool Practised() const { return practiceBook && practiceBook->blocked.empty(); }
    void PlanAgain();
    Action Replan(int& setting, int value);
    void PeekPractice();
    void CommitHearth();
    void HearthNext();
    std::string DetourLabel() const;

    void DrawFrame();
    void DrawCorner();
    void DrawUncertain();
    void HearthPlan();
    void DrawSettings();
    void DrawSteps();
    void DrawPlanFoot();

    void PracticePage();
    void DrawNoPractice();
    void DrawDrillCard(int tactic);
    void DrawComparison();
    void DrawExample();
    void DrawPracticeFoot();

    void HearthBill(bool done);
    int DrawCosts(bool done);
    void DrawBillNotes(int rows, bool done);
    void DrawStats();
    std::string ReviewLine() const;
    void DrawReviewFoot();
    void DrawDoneFoot();

    Trips& trips;
    int prepGoal = 0;
    int prepPurse = 0;  // how much is kept in reserve
    int prepLimit = 0;
    int prepDrill = 0;  // the tactic marked in the practice
    int64_t prepTime = 0;
    int64_t prepRevision = 0;
    std::optional<PreparationPlan> prep;
    std::optional<Rehearsal> practiceBook;
    HearthView prepView = HearthView::Plan;
};

// A sum over the practice samples as an average with one decimal. Halves round up.
std::string SampleAverage(int sum);
std::string StepPrice(const PreparationStep& step);

}  // namespace jichuan
