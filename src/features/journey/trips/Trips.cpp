/*
 * Takes a trip from choice to report. SelectTrip fills in the day, limit, count and tactic for a
 * mode, ConfirmTrip turns them into a request that goes out once the player agrees, and
 * TripResponse stores the reply and selects again. Error, waiting, report and history flags are
 * shared by these steps and decide what the page is doing: TripTick rests while one of them is
 * set, and TripBack closes report and history layer by layer.
 */
#include "features/journey/trips/Trips.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "features/journey/trips/Travel.h"
#include "rules/Road.h"
#include "rules/RoadTables.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// The count first proposed. A lower limit reduces it.
constexpr int kUsualLegs = 3;

}  // namespace

// ClearTrip puts the mode back to Road, so the new mode has to be set after it.
void Trips::Depart(int mode) {
    if (!session.JourneyStation()) return shell.Tell("驿站更新至 1.13 后可用");
    ClearTrip();
    tripMode = mode;
    shell.Go("journey");
}

// Leaves practiceTactic alone, so a tactic preset before Depart is still there when SelectTrip
// asks for it.
void Trips::ClearTrip() {
    trip.reset();
    tripLeg = kSummary;
    tripLog.clear();
    tripHistory = false;
    tripWait = false;
    tripError.clear();
    tripMode = JourneyMode::Road;
}

void Trips::SignOut() {
    ClearTrip();
    practiceTactic = kNoPreset;
}

// The wait ends in TakeReply or TripFail.
void Trips::OpenJourney() {
    tripError.clear();
    tripWait = true;
}

void Trips::SelectTrip(int mode) {
    tripMode = mode;
    tripDay = session.Today();
    tripMax = Rules::JourneyLimit(TripPreview(mode), mode, session.Now());
    // A limit of 5 proposes 3 and a limit of 2 proposes 2. A limit of 0 still gives 1, so the
    // count stays positive.
    tripCount = std::clamp(tripMax, 1, kUsualLegs);
    // The preset serves one selection. Sweep uses it up as well, though it then takes plan 0.
    const int preset = std::exchange(practiceTactic, kNoPreset);
    if (mode == JourneyMode::Sweep) {
        tripPlan = 0;
    } else {
        tripPlan = preset != kNoPreset ? preset : SavedTactic(engine.settings, TacticKey(session, mode));
    }
}

// Breath keeps coming back while the page is open.
int Trips::TripBreaths() const {
    const Hero& h = *session.h;
    // Elapsed time counts as zero if the clock is behind h.last. breathTick adds the seconds
    // already gathered: when it is one short of BreathSeconds, one more second yields a breath, up
    // to BreathSlots.
    const int64_t seconds = std::max<int64_t>(0, session.Now() - h.last) + h.breathTick;
    return static_cast<int>(std::min<int64_t>(Rules::BreathSlots, h.breath + seconds / Rules::BreathSeconds));
}

Hero Trips::TripPreview(int mode) const {
    Hero preview = *session.h;
    if (mode == JourneyMode::Sweep) preview.breath = TripBreaths();
    return preview;
}

// What the player agreed to holds only for that day and that state of the hero.
void Trips::ConfirmTrip() {
    if (tripDay != session.Today()) return Recheck("已经换日，请重新核对");

    // Copies the choices, so later changes to the fields can't alter what the player is asked to
    // confirm.
    const Request run{.op = "journey",
                      .action = "run",
                      .text = std::to_string(tripDay),
                      .path = tripPlan,
                      .arg = tripMode,
                      .target = tripCount,
                      .world = session.net->world};
    // The dialog may stay open for a while. Day and revision are captured now and compared again
    // on confirmation, and a difference sends the player back to the page instead of sending the
    // request.
    const Action setOut = [this, run, day = tripDay, version = session.net->rev] {
        if (day != session.Today() || version != session.net->rev) return Recheck("进度已变化，请重新核对");
        courier.Call(run);
    };
    shell.Ask(fmt::format("{} {} {}？", Rules::JourneyNames[tripMode], tripCount, TravelUnits[tripMode]),
              TripTerms() + "确认后立即结算。", tripMode == JourneyMode::Sweep ? "确认扫荡" : "结伴出发",
              RouteIcon[tripMode], setOut);
}

std::string Trips::TripTerms() const {
    if (tripMode == JourneyMode::Sweep)
        return fmt::format("需要吐纳 {} 次 · 不计胜场。\n每次收一份巡山物资。", tripCount);
    return fmt::format("按「{}」逐场战斗，遇败即停。\n{}", tacticNames[tripPlan],
                       tripMode == JourneyMode::Road ? "卷末由你亲自选择。" : "胜场与物资按单场规则结算。");
}

void Trips::Recheck(std::string_view why) {
    shell.Go("journey");
    shell.Tell(why);
}

void Trips::TripResponse(const Reply& reply, bool sent) {
    TakeReply(reply, sent);
    shell.Draw();
}

void Trips::TakeReply(const Reply& reply, bool sent) {
    tripWait = false;
    tripLog = reply.journeys;
    // Drops unsound slips before the list can be shown.
    std::erase_if(tripLog, [](const JourneySlip& slip) { return !IsSoundTrip(slip); });
    if (sent) {
        // A run without a sound report is a failure, even though a reply came. The list above has
        // been taken over by then, so the history that TripFail opens is the one from this reply.
        if (!reply.journey || !IsSoundTrip(*reply.journey)) return TripFail(true, "未收到行程回执");
        trip = reply.journey;
        tripLeg = kSummary;
        tripHistory = false;
        sound.Tone(Sound::kChime);
    }
    SelectTrip(tripMode);
}

// The station may have run the trip all the same, so the way on is the list of recent trips, not a second try.
void Trips::TripFail(bool sent, std::string message) {
    tripWait = false;
    practiceTactic = kNoPreset;
    tripError = message.empty() ? "这次没收到驿站回信" : std::move(message);
    tripHistory = sent;
    trip.reset();
    tripLeg = kSummary;
}

void Trips::TripTick() {
    // Also waits while a finger is down, so that a redraw can't come in the middle of a touch.
    if (tripWait || !tripError.empty() || tripHistory || trip || FingerDown()) return;
    if (tripDay != session.Today()) return shell.Go("journey");
    if (Time() < session.nextTick) return;
    session.nextTick = Time() + 0.7;

    if (tripMode != JourneyMode::Sweep || tripMax == TripBreaths()) return;
    tripMax = TripBreaths();
    // Keeps the player's count where the new limit allows: 2 stays 2 when the limit grows to 3,
    // and becomes 1 when it drops to 0.
    tripCount = std::max(1, std::min(tripCount, tripMax));
    shell.Draw();
}

// Closes one layer a call and returns false when there is none left or an error is showing. From a
// leg of a trip opened in the history, three calls lead to the summary, the list and the chooser.
bool Trips::TripBack() {
    if (!tripError.empty()) return false;
    if (tripLeg != kSummary) {
        tripLeg = kSummary;
    } else if (trip) {
        trip.reset();
    } else if (tripHistory) {
        tripHistory = false;
    } else {
        return false;
    }
    shell.Draw();
    return true;
}

void Trips::ToggleHistory() {
    if (!tripError.empty()) return shell.Go("journey");
    // With a report open this yields false, so closing the report leads to the chooser and not to
    // the list.
    tripHistory = !trip && !tripHistory;
    ShowTrip(std::nullopt);
}

void Trips::ShowTrip(std::optional<JourneySlip> shown) {
    trip = std::move(shown);
    tripLeg = kSummary;
    shell.Draw();
}

}  // namespace jichuan
