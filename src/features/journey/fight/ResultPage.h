#pragma once

#include <string>

#include "engine/Routine.h"
#include "ui/Context.h"

namespace jichuan {

class Beyond;
class FightPage;
class Trial;
class Trips;

// How a fight ended, and where to go from there.
class ResultPage : Context {
public:
    ResultPage(const Context& context, FightPage& fight, Trips& trips, Beyond& lampTrail, Trial& weeklyTrial)
        : Context(context), fight(fight), trips(trips), lampTrail(lampTrail), weeklyTrial(weeklyTrial) {}

    // Takes the station's word on the fight that has just ended, and opens the page.
    void FightOver(std::string message);
    void Result();
    void ResultBack();

private:
    void DrawSeal();
    Routine SealFinish(Handle<FightInk> seal);
    void DrawSummary();
    void DrawFigures();
    void DrawHeadings();
    void DrawVerdict(std::string_view ifWon, Rect box, int size, Align align);

    void RoadFinish();
    void DrawOnward(Color color);

    void TrialFinish();
    void DrawTrialScore();
    void RetryTrial();

    void BeyondFinish();
    void DrawStarConditions(int turnLimit);
    void DrawBeyondButtons(bool hasNext, bool nextReady);

    FightPage& fight;
    Trips& trips;
    Beyond& lampTrail;
    Trial& weeklyTrial;
    std::string result;
    bool didWin = false;
};

}  // namespace jichuan
