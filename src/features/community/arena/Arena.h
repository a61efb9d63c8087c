#pragma once

#include <string>

#include "features/community/contest/ContestPage.h"
#include "ui/Pager.h"

namespace jichuan {

// Seasons of duels against rivals who need not be there. The station runs every fight and keeps every number.
class Arena : public ContestPage {
public:
    enum Tab : int { Matches, Reports, Ladder, Settlement, Exchange };

    explicit Arena(const Feature& feature) : ContestPage(feature) {}

    void ArenaPage();
    // Closes a report or a confirmation. False when there is none.
    bool ArenaBack();
    void DropOrder() { arenaOrder = 0; }
    // Sets the page up afresh, on that tab, for when it is next drawn.
    void Preset(Tab tab);

private:
    void Select(int tab);
    void ArenaOpen(int tab);
    Action Opening(Tab tab);
    void ArenaSend(std::string action, int target = 0, int arg = 0, std::string text = {});
    Action Sending(std::string action, int target = 0, int arg = 0);
    Action Challenging(const ArenaView& a, const ArenaOpponent& rival);
    const ArenaFight* OpenFight(const ArenaView& a);

    void DrawHead(const ArenaView& a);
    void ArenaMatches(const ArenaView& a);
    void DrawRival(const ArenaView& a, int index);
    void ArenaReport(const ArenaFight& f);
    void ArenaArchive(const ArenaView& a);
    void ArenaLadder(const ArenaView& a);
    void ArenaSettlement(const ArenaView& a);
    void ArenaGoods(const ArenaView& a);
    void DrawGood(const ArenaView& a, int index);
    void DrawOrder(const ArenaView& a, const ArenaGood& good);

    int arenaTab = Matches;
    Pager arenaPage;
    bool arenaOld = false;         // the ladder shows the season before
    int arenaChoice = 0;           // the style of the next fight
    int arenaReview = 0;           // the fight whose report is open
    int arenaOrder = 0;            // the good that waits for a confirmation
    int arenaAwait = kNotWaiting;  // or the newest fight known when one was sent
};

}  // namespace jichuan
