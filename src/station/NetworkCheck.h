#pragma once

#include <string>

#include "engine/Routine.h"
#include "station/PageHooks.h"
#include "ui/Context.h"

namespace jichuan {

class StationChoice;
class StationLink;

// The updates page of a signed-out player. Its second tab finds out, without creating an account, whether this
// device can talk to a station in both directions.
class NetworkCheck : Context {
public:
    NetworkCheck(const Context& context, StationChoice& choice, const PageHooks::Editions& editions)
        : Context(context), choice(choice), editions(editions) {}

    // Opens one tab and starts its check.
    void OpenUpdates(bool network);
    // Opens the network tab with the reason why something failed, and waits for the player to start the check.
    void Diagnose(const std::string& issue, const std::string& title);
    void LeaveUpdates();
    void UpdatePage();

    bool ShowsEditions() const { return session.page == "updates" && !diagnostic; }
    bool UpgradeRequired() const { return editions.upgradeRequired(); }

private:
    struct Findings {
        std::string reason;
        std::string notice;
        std::string post;
        std::string route;
        bool reachable = false;
    };

    void CheckNow();
    Routine TestRoute();
    bool ReadBulletin(const StationLink& link);
    void ReadProbe(const StationLink& link);

    void DrawTab(std::string_view label, float x, bool network);
    void DiagnosticCard();
    void DrawControls();
    const char* Advice() const;

    StationChoice& choice;
    const PageHooks::Editions& editions;
    std::string serviceOrigin = "title";
    bool diagnostic = false;  // the network tab is shown
    bool probing = false;
    int probeNumber = 0;  // a check whose number has passed drops its results
    std::string testStation;
    Findings test;
};

}  // namespace jichuan
