#pragma once

#include <string>

#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The lamp relay between the two linked worlds: three legs a day, a joint weekly board, and last week's gifts.
class Relay : Feature {
public:
    explicit Relay(const Feature& feature) : Feature(feature) {}

    void RelayPage();
    // Fetches the new day once midnight has passed.
    void RelayTick();
    // False when the press should leave the page.
    bool RelayBack();
    // Has the next drawing open on the run, or on last week's gifts.
    void Preset(bool gifts);

private:
    enum class Tab { Run, Board, Gifts };

    // Relay.cpp
    const RelayView* UsableView() const;
    bool Follow(const RelayView* v);
    void StartOver(Tab tab, const RelayView* v);
    bool RelayToday(int day) const { return session.Today() == day; }
    void RelayCall(std::string action, int target = 0, int arg = 0, std::string quote = {});
    Action Refresher();
    void RelaySwitch(Tab tab, bool previous);
    Action Switcher(Tab tab, bool previous = false);
    void ShowRules(bool shown);
    void ConfirmRelay(const RelayView& v, const RelayRoute& r);
    void RelayClaim(int64_t ends, const RelayGift& gift);

    // RelayPage.cpp
    void RelayBanner(const RelayView* v, bool advanced);
    Node& DrawSkyLantern(int leg);
    Routine RelayLift(Handle<Node> lamp, bool finish);
    void DrawTabs(const RelayView& v);
    void DrawBearers(float ground);
    void RelayRules();
    void RelayWelcome(bool linked);

    // RelayRun.cpp
    void RelayRun(const RelayView& v);
    int64_t DrawLegs(const RelayView& v);
    void DrawOil(const RelayView& v);
    void RelayRouteCard(const RelayView& v, const RelayRoute& r, int season, int slot);
    void DrawWeekBar(const RelayBoard& board);
    void DrawBarred(const RelayView& v);
    void RelayDone(const RelayView& v, int64_t total);

    // RelayBoard.cpp
    void RelayRanks(const RelayBoard& board);
    void DrawRunners(const RelayBoard& board);
    void DrawRunner(const RelayPlayer& runner, int row);
    void DrawEmptyBoard(const RelayBoard& board);
    void RelayContest(const RelayBoard& board);
    void RelayRewards(const RelayView& v);
    void DrawGift(const RelayView& v, const RelayGift& gift, float y);

    std::string relayToken;  // the sign-in that the rest belongs to
    Tab relayTab = Tab::Run;
    Pager relayPage;
    bool relayPrevious = false;  // the board is last week's
    bool relayGuide = false;     // the rules stand in place of the tabs
    int relayDay = 0;            // as last drawn
    int relayUsed = 0;
    int64_t relayRetry = 0;  // no automatic refresh before this station time
};

}  // namespace jichuan
