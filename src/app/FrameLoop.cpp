// The work of one frame, in order, and going to the background and back.
#include "app/Trail.h"
#include "engine/Engine.h"
#include "ui/Guard.h"

namespace jichuan {
namespace {

struct PageTick {
    std::string_view page;
    void (*tick)(Trail&);
};

// These run every frame while their page is shown and idle.
// clang-format off
constexpr PageTick kPageTicks[] = {
    {"store",    [](Trail& t) { t.store.basket.BasketTick(); }},
    {"beyond",   [](Trail& t) { t.beyond.BeyondTick(); }},
    {"trial",    [](Trail& t) { t.trial.TrialTick(); }},
    {"journey",  [](Trail& t) { t.trips.TripTick(); }},
    {"party",    [](Trail& t) { t.night.watch.NightUpdate(); }},
    {"relay",    [](Trail& t) { t.relay.RelayTick(); }},
    {"calendar", [](Trail& t) { t.calendar.FairTick(); }},
    {"parcel",   [](Trail& t) { t.tray.ParcelTick(); }},
    {"lights",   [](Trail& t) { t.lights.LightsTick(); }},
    {"mural",    [](Trail& t) { t.mural.MuralTick(); }},
    {"kettle",   [](Trail& t) { t.soupRun.KettleTick(); }},
    {"canteen",  [](Trail& t) { t.canteen.CanteenTick(); }},
};
// clang-format on

}  // namespace

void Trail::Frame() {
    const bool back = std::exchange(backPressed, false);
    if (!ui.HasPage()) return;  // nothing has been drawn yet, or it is gone

    // Nothing may act on the side while a write is being checked or a letter written.
    const bool held = session.page == "receipts" || session.page == "helpdesk";
    if (!held) {
        growth.GrowthTick();
        mentor.MentorTick();
        chatPulse.ChatTick();
        trailbook.TrailbookTick();
    }

    // A phone's keyboard takes part of the window only for a while, and a rebuild would end the typing.
    if (ui.WindowChanged() && !engine.ScreenKeyboardShown() && !session.busy) Draw();
    // Going back may leave the page, so nothing else of this frame runs after it.
    if (back && !session.busy) {
        Guarded("back", [this] { NavigateBack(); });
        return;
    }
    if (!origin.PrologueBusy()) sound.Music(session.h && session.h->fighting);

    if (held || session.busy || !session.h || PromptOpen()) return;
    if (!RunPageTick()) RunSlowTicks();
}

bool Trail::RunPageTick() {
    for (const PageTick& row : kPageTicks) {
        if (row.page != session.page) continue;
        row.tick(*this);
        return true;
    }
    return false;
}

void Trail::RunSlowTicks() {
    const double time = engine.clock.Time();
    const std::string& page = session.page;

    if ((page == "roam" || page == "workshop") && time >= session.nextTick) {
        session.nextTick = time + 0.5;
        page == "roam" ? roaming.RoamTick() : workshop.WorkshopTick();
    }
    if (fight.AutoTick()) return;
    if ((page == "home" || page == "craft" || page == "map") && time > session.nextTick) {
        session.nextTick = time + 1;
        session.PreviewStationClock();
        RefreshCounters();
    }
}

// Keeps clocks, counters and dots moving without a rebuild.
void Trail::RefreshCounters() {
    home.RefreshVillage();
    ui.RefreshSignals();
    if (session.page == "craft") return craft.RefreshCraft();
    cards.RefreshCards();
}

void Trail::OnPause() {
    if (session.page == "lights") lights.SaveLightDraft();
    growth.breathing.CancelBreath();
    origin.SetSuspended(true);
    night.watch.StopNightWatch();
    chatPulse.PauseChatPulse();
    if (session.page == "identity") {
        station.identity.ClearIdentity();
        if (ui.HasPage()) Draw();
        return;
    }
    // Signed out, there is nothing on these pages to hide.
    if (!ui.HasPage() || !session.InStation() || session.busy) return;
    if (session.page == "mural") mural.PauseMural();
    if (session.page == "helpdesk") helpDesk.Cover();
}

// Much may have happened meanwhile, so the page is fetched again.
void Trail::OnResume() {
    origin.SetSuspended(false);
    const std::string page = session.page;
    if (!ui.HasPage() || !session.InStation() || session.busy || page == "receipts") return;
    if (page == "identity") return station.identity.RequestIdentity("list");
    if (page == "mural") return mural.RefreshMural();
    if (page == "helpdesk") return helpDesk.Resume();
    if (page == "notice") return station.bulletin.ReadNotice();
    if (NeedsDetail(page)) return Go(page);
    if (page == "social") return social.Refresh();
    station.courier.Send("sync");
}

}  // namespace jichuan
