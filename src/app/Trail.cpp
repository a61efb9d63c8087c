/*
 * Starts the client, ties its parts together and takes it down again. The constructor wires the
 * parts before it hooks into the engine and draws, and the destructor unhooks first. The wiring is
 * made of callbacks that capture `this` and look up a part only when called, so declaration order
 * does not limit who can reach whom.
 */
#include "app/Trail.h"

#include "app/CalendarLinks.h"
#include "engine/Engine.h"
#include "ui/Guard.h"

namespace jichuan {

Trail::Trail(Engine& engine, const Deployment& deployment)
    : engine(engine), session(engine.clock), station(context, deployment, dispatch) {
    session.fightFast = engine.settings.GetInt("fight.fast") == 1;
    session.stillFight = engine.settings.GetInt("fight.still") == 1;
    ConnectParts();

    engine.update = [this](float) { Guarded("frame", [this] { Frame(); }); };
    engine.input.onBack = [this] { backPressed = true; };  // taken by the next frame
    engine.onPause = [this](bool paused) { Guarded("pause", [=, this] { paused ? OnPause() : OnResume(); }); };
    editions.RestorePack();
    Draw();
    editions.CheckAtStart();
}

// Routines and widgets point into the parts, so they go first.
Trail::~Trail() {
    // These three callbacks capture this object, and the engine is only referenced here, so they
    // are emptied before the parts go.
    engine.update = nullptr;
    engine.input.onBack = nullptr;
    engine.onPause = nullptr;
    // The parts are members, destroyed after this body ends, so whatever still points into them is
    // stopped and removed while they exist.
    engine.routines.StopAll();
    engine.scene.Root().DestroyChildren();
    engine.scene.FreeDestroyed();
}

// Where a part needs one that is declared after it, it is handed a callback here.
void Trail::ConnectParts() {
    // Growth
    cards.BindBreath = [this](Picture& button) { growth.breathing.BindBreath(button); };
    growth.breakthrough.showDew = [this] { bag.InspectSupply("dew"); };
    market.signedIn = [this] { bag.SignOut(); };
    station.hooks.receipts.presetOrders = [this] { store.PresetOrders(); };
    store.OpenHelp = [this](int order) { helpDesk.OpenHelp(HelpKind::Order, order); };

    // Journey
    station.hooks.openOrigin = [this] { origin.OpenOrigin("title"); };
    beyond.Depart = [this] { trips.Depart(JourneyMode::Beyond); };

    // Community
    chat.growthPanelOpen = [this] { return growth.OverlayOpen(); };
    helpDesk.presetOrders = [this] { store.PresetOrders(); };
    station.hooks.receipts.askAbout = [this](int rev) { helpDesk.OpenHelp(HelpKind::Receipt, rev); };
    station.hooks.receipts.canResumeLetter = [this] { return helpDesk.CanResumeLetter(); };
    station.hooks.receipts.restoreLetter = [this] { helpDesk.RestoreLetter(); };

    // Calendar
    calendar.presetPage = [this](const CalendarRow& row) { PresetLinkedPage(*this, row); };
    // The last entry is the page that the shown one was reached from. The empty check comes first
    // because back() on an empty vector is undefined.
    tray.cameFromCalendar = [this] { return !routes.Pages().empty() && routes.Pages().back() == "calendar"; };

    // Updates
    station.hooks.editions = editions.Hooks();
    ui.changedArt = [this](std::string_view key) { return editions.ChangedArt(key); };
}

void Trail::Ask(std::string title, std::string body, std::string yes, int art, Action action) {
    // A breath in progress is cancelled before the prompt opens, and the redraw then shows the
    // page with the prompt.
    growth.breathing.CancelBreath();
    dialogs.Open({std::move(title), std::move(body), std::move(yes), art, std::move(action)});
    Draw();
}

}  // namespace jichuan
