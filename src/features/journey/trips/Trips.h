#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Records.h"
#include "station/Feature.h"

namespace jichuan {

class Beyond;

// The trip book. A trip is several fights or sweeps that the station plays out for one request.
//   Trips.cpp        choosing, sending, and what comes back
//   TripChooser.cpp  the page's frame, the chooser and the recent trips
//   TripReport.cpp   a finished trip: its summary, its legs and the advice
class Trips : Feature {
public:
    Trips(const Feature& feature, Beyond& lampTrail) : Feature(feature), lampTrail(lampTrail) {}

    // Opens the book on a JourneyMode.
    void Depart(int mode);
    // The next choice starts with this tactic in place of the stored one.
    void PresetTactic(int tactic) { practiceTactic = tactic; }
    int Mode() const { return tripMode; }

    void OpenJourney();
    void JourneyPage();
    void TripTick();
    bool TripBack();
    void SignOut();

    // `sent` says that the request was to run a trip, not just to show the book.
    void TripResponse(const Reply& reply, bool sent);
    void TripFail(bool sent, std::string message);

private:
    static constexpr int kSummary = -1;
    static constexpr int kNoPreset = -1;

    struct Advice {
        std::string text;
        std::string target = "growth";  // a page, or "etch"
        std::string label = "修行";
        int icon = Art::Pages;
    };

    void ClearTrip();
    void SelectTrip(int mode);
    int TripBreaths() const;
    Hero TripPreview(int mode) const;
    void ConfirmTrip();
    std::string TripTerms() const;
    void Recheck(std::string_view why);
    void TakeReply(const Reply& reply, bool sent);
    void ToggleHistory();
    void ShowTrip(std::optional<JourneySlip> shown);

    void DrawFrame();
    void DrawWaiting();
    void TripChoose();
    void DrawModes();
    void DrawBlocked(const std::string& reason);
    std::string Description() const;
    void DrawCounts();
    void DrawTactics();
    void DrawSweepLoot();
    void DrawSetOut();
    void TripList();
    void DrawLogRow(const JourneySlip& entry, int row);

    Advice TravelAdvice() const;
    void TravelGrow(const std::string& target);
    void TripSummary();
    void DrawLegRow(int index);
    void TripSupplies(const JourneySlip& slip);
    void DrawAdvice(const Advice& advice, bool choiceDue);
    void DrawSummaryButtons(const Advice& advice, bool choiceDue);
    void TripEntry();
    void DrawLegFight(const JourneyLeg& leg);

    Beyond& lampTrail;
    int tripMode = JourneyMode::Road;
    int tripCount = 0;
    int tripMax = 0;
    int tripPlan = 0;  // the tactic
    int tripDay = 0;   // on which all this was chosen
    int practiceTactic = kNoPreset;

    std::optional<JourneySlip> trip;  // the one being read
    int tripLeg = kSummary;
    std::vector<JourneySlip> tripLog;
    bool tripHistory = false;  // the recent trips are open or, after a failed run, are what to check next
    bool tripWait = false;
    std::string tripError;
};

}  // namespace jichuan
