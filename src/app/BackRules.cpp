// One press of back: the first rule that is for this page and takes the press decides.
#include "app/Trail.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

// Marks a rule that applies whatever page is shown.
constexpr std::string_view kAnyPage;

// One row of the table below. takes answers whether it used up the press; false hands the press on
// to later rows, so a page may have several rows. On "fight", for example, the first row closes
// the tactics, and only when that returns false does the later row ask about a retreat.
struct BackRule {
    std::string_view page;
    bool (*takes)(Trail&);
};

// Stands first in the table, so an open prompt uses up the press and the page beneath it never
// sees it.
bool DismissPrompt(Trail& t) {
    if (!t.PromptOpen()) return false;
    t.ClosePrompt();
    t.Draw();
    return true;
}

// clang-format off
constexpr BackRule kBackRules[] = {
    // What lies over every page
    {kAnyPage,   DismissPrompt},
    {kAnyPage,   [](Trail& t) { return t.mentor.MentorBack(); }},

    // Pages with steps of their own
    {"updates",  [](Trail& t) { t.station.networkCheck.LeaveUpdates(); return true; }},
    {"receipts", [](Trail& t) { t.station.receipts.PostBack(); return true; }},
    {"helpdesk", [](Trail& t) { t.helpDesk.HelpBack(); return true; }},
    {"fight",    [](Trail& t) { return t.fight.CloseTactics(); }},
    {"beyond",   [](Trail& t) { return t.beyond.BeyondBack(); }},
    {"plans",    [](Trail& t) { return t.plans.PlansBack(); }},
    {"trial",    [](Trail& t) { return t.trial.TrialBack(); }},
    {"lights",   [](Trail& t) { return t.lights.LightsBack(); }},
    {"calendar", [](Trail& t) { return t.calendar.FairBack(); }},
    {"parcel",   [](Trail& t) { return t.tray.ParcelBack(); }},
    {"prepare",  [](Trail& t) { return t.hearth.HearthBack(); }},
    {"journey",  [](Trail& t) { return t.trips.TripBack(); }},
    {"kettle",   [](Trail& t) { return t.soupRun.KettleBack(); }},
    {"relay",    [](Trail& t) { return t.relay.RelayBack(); }},
    {"home",     [](Trail& t) { return t.chatFloat.CloseChatFloat(); }},

    // Pages that need no sign-in
    {"identity", [](Trail& t) { t.station.identity.IdentityBack(); return true; }},
    {"notice",   [](Trail& t) { t.station.bulletin.CloseNotice(); return true; }},
    {"origin",   [](Trail& t) { t.origin.BackOrigin(); return true; }},
    {"title",    [](Trail& t) { t.engine.Quit(); return true; }},
    {"register", [](Trail& t) { t.station.entrance.RegisterBack(); return true; }},
    {kAnyPage,   [](Trail& t) { if (t.session.h) return false; t.BackTitle(); return true; }},

    // Panels and confirmations within a page
    {kAnyPage,   [](Trail& t) { return t.growth.CloseGrowthOverlay(); }},
    {kAnyPage,   [](Trail& t) { return t.market.CloseMarketOverlay(); }},
    {"store",    [](Trail& t) { return t.store.StoreBack(); }},
    {"festival", [](Trail& t) { return t.festival.FestivalBack(); }},
    {"journal",  [](Trail& t) { t.storybook.ForgetEntry(); return false; }},
    {"arena",    [](Trail& t) { return t.arena.ArenaBack(); }},
    {"league",   [](Trail& t) { return t.league.LeagueBack(); }},
    {"inbox",    [](Trail& t) { return t.mailbox.InboxBack(); }},
    {"social",   [](Trail& t) { return t.social.SocialBack(); }},
    {"roam",     [](Trail& t) { return t.roaming.RoamBack(); }},

    // Fights and their ends
    {"fight",    [](Trail& t) { t.fight.AskRetreat(); return true; }},
    {"party",    [](Trail& t) { return t.night.NightBack(); }},
    {"result",   [](Trail& t) { t.result.ResultBack(); return true; }},
    {"ending",   [](Trail& t) { t.Go("map"); return true; }},

    // Leaving the page
    {"home",     [](Trail& t) { if (!t.home.HomeBack()) t.AskSignOut(); return true; }},
    {kAnyPage,   [](Trail& t) { t.ReturnPage(); return true; }},
};
// clang-format on

}  // namespace

// Tries the rows from top to bottom, so their order sets the priority. The row that returns to the
// title when there is no hero must stay above the rows meant for signed-in pages. The last row
// fits every page and returns true, so a press that gets this far is always taken.
void Trail::NavigateBack() {
    // A press during a running request is dropped and not kept for later.
    if (session.busy) return;
    for (const BackRule& rule : kBackRules) {
        // The page test has to come first, because takes acts as well as answers: calling it for
        // another page would close or change things there.
        if ((rule.page == kAnyPage || rule.page == session.page) && rule.takes(*this)) return;
    }
}

}  // namespace jichuan
