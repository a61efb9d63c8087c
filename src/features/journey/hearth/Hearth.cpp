/*
 * Runs the preparation from opening to setting out. RefreshHearth makes a plan and stores the time
 * and save revision it was made from; the pages then read that plan, PeekPractice rehearses it,
 * CommitHearth sends it and HearthNext leaves for the trip. The plan must exist before a page is
 * drawn, and a change of goal, reserve or limit goes through a complete new plan.
 */
#include "features/journey/hearth/Hearth.h"

#include <fmt/core.h>

#include "base/Days.h"
#include "engine/Engine.h"
#include "features/journey/trips/Trips.h"
#include "rules/Beyond.h"
#include "rules/Preparation.h"
#include "rules/Road.h"
#include "ui/Tactics.h"

namespace jichuan {

using Rules::PrepGoal;

bool Hearth::OpenHearth() {
    if (!session.CanPrepare()) {
        shell.Tell("请先将驿站更新到 1.14 版");
        return false;
    }
    if (session.h->stage == 0 || session.h->fighting) {
        shell.Tell("主线首关后，歇脚时可以整备");
        return false;
    }
    // Earlier settings survive only on a return visit that still has a plan. SignOut drops the
    // plan, so the next opening starts from the defaults.
    if (!session.returning || !prep) {
        prepGoal = DefaultGoal();
        prepPurse = 1;
        prepLimit = kMostSteps;
    }
    RefreshHearth();
    return true;
}

// The trip being chosen, or else the first thing left unfinished.
int Hearth::DefaultGoal() const {
    const Hero& h = *session.h;
    if (session.page == "journey" && trips.Mode() == JourneyMode::Beyond) return PrepGoal::Beyond;
    if (session.page == "journey" && trips.Mode() == JourneyMode::Tower) return PrepGoal::Tower;
    if (h.stage < Rules::MaxStage) return PrepGoal::Road;
    if (Rules::BeyondCount(h) < Rules::kBeyondLamps) return PrepGoal::Beyond;
    return h.tower < Rules::MaxTower ? PrepGoal::Tower : PrepGoal::Road;
}

bool Hearth::ForTrail() const {
    return prepGoal == PrepGoal::Beyond;
}

int Hearth::PrepareMode() const {
    // Goals other than Beyond pass through as the same number, so Road and Tower must have equal
    // values in PrepGoal and JourneyMode.
    return ForTrail() ? JourneyMode::Beyond : prepGoal;
}

void Hearth::SignOut() {
    prep.reset();
    practiceBook.reset();
}

void Hearth::RefreshHearth() {
    prepTime = session.Now();
    prepRevision = session.net->rev;
    prep = Rules::PlanPreparation(*session.h, prepGoal, prepPurse, prepLimit, prepTime);
    prepDrill = SavedTactic(engine.settings, TacticKey(session, PrepareMode()));
    // The old rehearsal belongs to the previous plan, so it goes; PeekPractice makes a new one
    // when asked.
    practiceBook.reset();
    prepView = HearthView::Plan;
}

void Hearth::PlanAgain() {
    RefreshHearth();
    shell.Draw();
}

// The action keeps a reference to the setting, so pass only something that outlives the button,
// such as a member of this object.
Action Hearth::Replan(int& setting, int value) {
    return [this, &setting, value] {
        setting = value;
        PlanAgain();
    };
}

void Hearth::PeekPractice() {
    // One rehearsal serves until the next plan, and it uses the plan's own time so both start from
    // the same moment.
    if (!practiceBook) practiceBook = Rules::Rehearse(*session.h, prepGoal, prepPurse, *prep, prepTime);
    prepView = HearthView::Compare;
    shell.Draw();
}

// Only the plan's code travels: the station plans for itself, and refuses unless it arrives at the same.
void Hearth::CommitHearth() {
    if (prepView != HearthView::Review || prep->steps.empty() || session.busy) return;
    // A plan holds only for the day and save revision it was made from. If either has moved on, a
    // new plan is drawn and nothing is sent.
    const int day = FairDate(prepTime);
    if (day != session.Today() || prepRevision != session.net->rev) {
        PlanAgain();
        return shell.Tell("日期或进度已变，请重新核对");
    }
    // The target is the number of steps found, not the limit: a limit of 5 that yields 3 steps
    // sends 3.
    courier.Call({.op = "prepare",
                  .action = "apply",
                  .text = fmt::format("{}|{}", day, prep->code),
                  .path = prepPurse,
                  .arg = prepGoal,
                  .target = static_cast<int>(prep->steps.size()),
                  .world = session.net->world});
}

void Hearth::FinishHearth() {
    prepView = HearthView::Done;
    sound.Tone(Sound::kChime);
    shell.Draw();
}

// A pending choice comes first, then whatever blocks the trip. The rehearsed tactic goes along
// only if a practice really ran. DetourLabel tests in the same order and must change with this.
void Hearth::HearthNext() {
    if (Rules::Pending(*session.h)) return shell.Go("map");
    if (!Rules::JourneyBlock(*session.h, PrepareMode(), session.Now()).empty()) {
        return shell.Go(ForTrail() ? "beyond" : "map");
    }
    if (Practised()) trips.PresetTactic(prepDrill);
    trips.Depart(PrepareMode());
}

// Names where `HearthNext` leads when no trip can start.
std::string Hearth::DetourLabel() const {
    return Rules::Pending(*session.h) ? "灯下抉择" : ForTrail() ? "看山河" : "看山路";
}

// False means there was no inner view to close, and the caller has to handle going back.
bool Hearth::HearthBack() {
    if (prepView != HearthView::Compare && prepView != HearthView::Review) return false;
    prepView = HearthView::Plan;
    shell.Draw();
    return true;
}

}  // namespace jichuan
