#pragma once

#include <string>
#include <vector>

#include "station/Feature.h"

namespace jichuan {

namespace Rules {
struct AdvisedMove;
}

// The name of one of the hero's four moves.
std::string MoveName(const Hero& h, int move);

// A running fight, in any of the five modes. The station resolves each move; this offers them, recommends one by the
// stored tactic, and can play by that tactic itself.
class FightPage : Feature {
public:
    explicit FightPage(const Feature& feature) : Feature(feature) {}

    void Fight();

    // The seconds that one exchange takes to show.
    float FightStep() const;
    // The gate that every move passes, manual or automatic. False holds it back.
    bool BeginFightMove(int move);
    // Before any action goes out: the next exchange and the result are shown against these.
    void RememberHealth();
    // Shows the exchange that the station has just resolved, in a fight that goes on.
    void ShowStep();
    // Sends the next move of automatic play when it is due. True while one is.
    bool AutoTick();

    bool CloseTactics();  // false when the panel was not open
    void AskRetreat();
    // Leaves the plain view ready for the next fight.
    void ResetView();

    int LastMove() const { return fightMove; }
    int LastBlow() const { return previousFoe; }  // all that a beaten foe had left
    void SignOut() { readingIntent = false; }

private:
    Rules::AdvisedMove TacticMove(int plan) const;
    int ChosenTactic() const;
    void OpenTactics();
    void ChooseTactic(int id);
    void PlayCard(const Choice& option);
    void ToggleIntent();
    void ToggleAuto();
    void ToggleSpeed();
    void ToggleStill();

    void DrawScene();
    void DrawBoard(bool heavy, int recommended, int plan);
    void DrawHeading();
    void FightSetting(float x, std::string_view title, Action change);
    void DrawHealth();
    void DrawIntent(const std::string& intent, bool heavy);
    void DrawFigures();
    void DrawBeyondRule();
    void DrawStatus();
    void DrawLog();
    void DrawAdvice(const std::string& title, const std::string& reason);
    void FightCard(const Choice& option, int slot, bool recommend);
    void DrawBottomRow(int plan);
    void TacticPanel(const std::vector<Choice>& options, int plan, const Rules::AdvisedMove& next);

    std::string openTacticKey;  // of the mode whose tactic panel is open; empty while it is closed
    bool readingIntent = false;
    int fightMove = Move::Strike;
    bool facedHeavy = false;
    double nextManualMove = 0;
    int previousHp = 0;  // before the last action, so that a move is shown as the difference
    int previousFoe = 0;
};

}  // namespace jichuan
