// The pages: how each is drawn, and what entering it checks, prepares and requests.
#include <algorithm>

#include "app/Trail.h"
#include "ui/Guard.h"

namespace jichuan {
namespace {

// DrawPage builds on these in order, so Sheet includes what Plain gets. A Bare page has to offer
// its own way out.
enum class Layout {
    Bare,   // the builder draws everything
    Plain,  // the header and the bottom bar go over it
    Sheet,  // and a sheet of paper under it
};

struct Page {
    std::string_view key;
    Layout layout;
    void (*build)(Trail&);
};

// clang-format off
constexpr Page kPages[] = {
    // Station
    {"title",     Layout::Bare,  [](Trail& t) { t.station.title.Title(); }},
    {"login",     Layout::Bare,  [](Trail& t) { t.station.entrance.Enter(); }},
    {"register",  Layout::Bare,  [](Trail& t) { t.station.entrance.Enter(); }},
    {"updates",   Layout::Bare,  [](Trail& t) { t.station.networkCheck.UpdatePage(); }},
    {"notice",    Layout::Bare,  [](Trail& t) { t.station.bulletin.NoticePage(); }},
    {"identity",  Layout::Bare,  [](Trail& t) { t.station.identity.IdentityPage(); }},
    {"receipts",  Layout::Bare,  [](Trail& t) { t.station.receipts.ReceiptPage(); }},

    // The app's own
    {"home",      Layout::Plain, [](Trail& t) { t.home.House(); }},
    {"more",      Layout::Sheet, [](Trail& t) { t.hub.More(); }},
    {"guide",     Layout::Sheet, [](Trail& t) { t.guide.Guide(); }},
    {"gear",      Layout::Sheet, [](Trail& t) { t.activities.GearPage(); }},
    {"pet",       Layout::Sheet, [](Trail& t) { t.activities.PetPage(); }},
    {"quest",     Layout::Sheet, [](Trail& t) { t.activities.QuestPage(); }},

    // Growth
    {"growth",    Layout::Sheet, [](Trail& t) { t.growth.GrowthPage(); }},
    {"cultivate", Layout::Sheet, [](Trail& t) { t.cultivation.Cultivation(); }},
    {"craft",     Layout::Sheet, [](Trail& t) { t.craft.CraftPage(); }},
    {"workshop",  Layout::Sheet, [](Trail& t) { t.workshop.WorkshopPage(); }},
    {"bag",       Layout::Sheet, [](Trail& t) { t.bag.PackPage(); }},
    {"shop",      Layout::Sheet, [](Trail& t) { t.market.MarketPage(); }},
    {"store",     Layout::Sheet, [](Trail& t) { t.store.Store(); }},
    {"plans",     Layout::Bare,  [](Trail& t) { t.plans.PlansPage(); }},
    {"wardrobe",  Layout::Sheet, [](Trail& t) { t.wardrobe.WardrobePage(); }},

    // Journey
    {"map",       Layout::Plain, [](Trail& t) { t.roadMap.Journey(); }},
    {"fight",     Layout::Bare,  [](Trail& t) { t.fight.Fight(); }},
    {"result",    Layout::Bare,  [](Trail& t) { t.result.Result(); }},
    {"journal",   Layout::Sheet, [](Trail& t) { t.storybook.Journal(); }},
    {"ending",    Layout::Bare,  [](Trail& t) { t.storybook.Ending(); }},
    {"journey",   Layout::Bare,  [](Trail& t) { t.trips.JourneyPage(); }},
    {"prepare",   Layout::Bare,  [](Trail& t) { t.hearth.HearthPage(); }},
    {"origin",    Layout::Bare,  [](Trail& t) { t.origin.OriginPage(); }},
    {"beyond",    Layout::Bare,  [](Trail& t) { t.beyond.BeyondPage(); }},
    {"trial",     Layout::Bare,  [](Trail& t) { t.trial.TrialPage(); }},
    {"roam",      Layout::Plain, [](Trail& t) { t.roaming.RoamingPage(); }},
    {"trailbook", Layout::Sheet, [](Trail& t) { t.trailbook.TrailbookPage(); }},

    // Community
    {"social",    Layout::Sheet, [](Trail& t) { t.social.Social(); }},
    {"inbox",     Layout::Sheet, [](Trail& t) { t.mailbox.InboxView(); }},
    {"helpdesk",  Layout::Bare,  [](Trail& t) { t.helpDesk.HelpPage(); }},
    {"party",     Layout::Bare,  [](Trail& t) { t.night.NightPage(); }},
    {"relay",     Layout::Sheet, [](Trail& t) { t.relay.RelayPage(); }},
    {"arena",     Layout::Sheet, [](Trail& t) { t.arena.ArenaPage(); }},
    {"league",    Layout::Sheet, [](Trail& t) { t.league.LeaguePage(); }},

    // Calendar
    {"calendar",  Layout::Bare,  [](Trail& t) { t.calendar.CalendarPage(); }},
    {"parcel",    Layout::Bare,  [](Trail& t) { t.tray.ParcelPage(); }},
    {"festival",  Layout::Sheet, [](Trail& t) { t.festival.FestivalPage(); }},
    {"lights",    Layout::Bare,  [](Trail& t) { t.lights.LightsPage(); }},
    {"mural",     Layout::Sheet, [](Trail& t) { t.mural.MuralPage(); }},
    {"canteen",   Layout::Sheet, [](Trail& t) { t.canteen.CanteenPage(); }},
    {"keepers",   Layout::Sheet, [](Trail& t) { t.roster.KeeperPage(); }},
    {"kettle",    Layout::Bare,  [](Trail& t) { t.soupRun.KettlePage(); }},
    {"feast",     Layout::Sheet, [](Trail& t) { t.feast.FeastPage(); }},

    // Updates
    {"events",    Layout::Sheet, [](Trail& t) { t.events.EventsPage(); }},
};
// clang-format on

enum class When {
    Always,    // also when the page is already shown
    Arriving,  // from another page
    Afresh,    // from another page, and not on the way back
};

// Prepares a page's state, while the page key is still that of the page being left.
struct Opener {
    std::string_view key;
    When when;
    void (*open)(Trail&);
};

// clang-format off
constexpr Opener kOpeners[] = {
    {"register", When::Arriving, [](Trail& t) { t.station.choice.choosing = false; }},
    {"plans",    When::Arriving, [](Trail& t) { t.plans.OpenPlans(); }},
    {"wardrobe", When::Afresh,   [](Trail& t) { t.wardrobe.OpenWardrobe(); }},
    {"journey",  When::Always,   [](Trail& t) { t.trips.OpenJourney(); }},
    {"beyond",   When::Arriving, [](Trail& t) { t.beyond.OpenBeyond(); }},
    {"trial",    When::Arriving, [](Trail& t) { t.trial.OpenTrial(); }},
    {"roam",     When::Afresh,   [](Trail& t) { t.roaming.OpenRoaming(); }},
    {"party",    When::Arriving, [](Trail& t) { t.night.OpenNight(); }},
    {"calendar", When::Always,   [](Trail& t) { t.calendar.OpenFair(); }},
    {"parcel",   When::Always,   [](Trail& t) { t.tray.OpenParcel(); }},
    {"lights",   When::Arriving, [](Trail& t) { t.lights.OpenLights(); }},
    {"kettle",   When::Arriving, [](Trail& t) { t.soupRun.OpenKettle(); }},
};
// clang-format on

// What a station must offer before a page may open.
struct Gate {
    std::string_view key;
    // Go calls this after its check of InStation, since none of the gated keys is a public page.
    // The tests below dereference net without looking.
    bool (*passes)(const Session&);
    std::string_view refusal;
    When when = When::Always;
};

// Asks whether the station names a version at all, not which one.
constexpr auto kAnyVersion = [](const Session& s) { return !s.net->version.empty(); };
// A party view with an empty state counts as no party.
constexpr auto kHasParty = [](const Session& s) { return s.net->party && !s.net->party->state.empty(); };

// clang-format off
constexpr Gate kGates[] = {
    {"events",   kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"league",   kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"roam",     kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"workshop", kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"canteen",  [](const Session& s) { return s.HasCanteen(); },     "请先将驿站升级至 1.5.1 版，再来开灶"},
    {"feast",    [](const Session& s) { return s.SeasonSix(); },      "请先将驿站升级至 1.6 版"},
    {"wardrobe", [](const Session& s) { return s.SeasonSix(); },      "请先将驿站升级至 1.6 版"},
    {"calendar", [](const Session& s) { return s.FairStation(); },    "请先将驿站更新到 1.12 版"},
    {"parcel",   [](const Session& s) { return s.FairStation(); },    "请先将驿站更新到 1.12 版"},
    {"journey",  [](const Session& s) { return s.JourneyStation(); }, "请先将驿站升级至 1.13 版"},
    {"lights",   [](const Session& s) { return s.CanLight(); },       "请先将驿站更新到 1.15 版", When::Arriving},
    {"receipts", [](const Session& s) { return s.ReceiptStation(); }, "请先将驿站升级至 1.16 版"},
};

// These are asked only once the party's watch has stopped, so that a refusal cannot leave it running.
constexpr Gate kLaterGates[] = {
    {"party",    kHasParty,                                           "请先将驿站升级到 1.3 版"},
    {"beyond",   [](const Session& s) { return s.BeyondStation(); },  "请先将驿站升级至 1.10 版", When::Arriving},
    {"plans",    [](const Session& s) { return s.NextStation(); },    "请先将驿站升级至 1.11 版", When::Arriving},
    {"trial",    [](const Session& s) { return s.NextStation(); },    "请先将驿站升级至 1.11 版", When::Arriving},
};
// clang-format on

template <class Row, size_t N>
const Row* Find(const Row (&rows)[N], std::string_view key) {
    // Serves the page, opener and gate tables alike. Null means that no row has the key, which
    // callers have to test.
    const Row* row = std::find_if(rows, rows + N, [key](const Row& candidate) { return candidate.key == key; });
    return row == rows + N ? nullptr : row;
}

// Judges a move while session.page still names the page being left; once Go has set the new key,
// an arrival would look like a refresh. For roam, which opens Afresh, coming from home gives true,
// while a refresh or a return through ReturnPage gives false.
bool Applies(When when, const Session& session, std::string_view target) {
    if (when == When::Always) return true;
    return target != session.page && (when == When::Arriving || !session.returning);
}

// The gate of `target` in `gates` that keeps it closed, if any.
template <size_t N>
const Gate* Refusing(const Gate (&gates)[N], const Session& session, std::string_view target) {
    const Gate* gate = Find(gates, target);
    // Null means that this table does not stop the page: it has no gate here, the gate does not
    // apply to this move, or the test passes.
    return gate && Applies(gate->when, session, target) && !gate->passes(session) ? gate : nullptr;
}

bool OneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::vector<std::string> Trail::PageKeys() {
    std::vector<std::string> keys;
    for (const Page& page : kPages) keys.emplace_back(page.key);
    return keys;
}

// Says which pages need no sign-in; Go and Draw turn to RequireLogin for the others when the
// session is not in a station. Origin answers from its own state.
bool Trail::PublicPage(std::string_view target) const {
    if (target == "origin") return origin.IsPublic();
    return OneOf(target, {"title", "login", "register", "updates", "notice", "identity"});
}

// Tells whether opening a page asks the station for its details. Trial, kettle and relay depend on
// state: the trial, for instance, asks just when it shows its ranking. Net has to be present,
// which Go tests before it sends the entry request.
bool Trail::NeedsDetail(std::string_view target) const {
    if (target == "trial") return trial.ShowsRanking();
    if (target == "kettle") return session.HasKettle();
    if (target == "relay") return session.net->linked;
    return OneOf(target, {"journey", "calendar", "parcel", "arena", "festival", "events", "league", "party",
                          "trailbook", "feast"});
}

// A page may ask for a rebuild while it is being built. That one waits its turn, and a page that always asks is not
// allowed to hang the game.
void Trail::Draw() {
    if (drawing) {
        drawAgain = true;
        return;
    }
    // One build and at most two repeats. A request made during the third pass waits until
    // something else calls Draw.
    for (int pass = 0; pass < 3; ++pass) {
        // Asked again on each pass, because a build may have changed the page. RequireLogin goes
        // through public pages, and drawing is down at this point, so the Draw calls it leads to
        // are carried out and not just noted.
        if (!PublicPage(session.page) && !session.InStation()) return RequireLogin();
        drawAgain = false;
        drawing = true;
        Guarded("draw", [this] { Rebuild(); });
        // As long as this is up, Draw just takes note of requests, so it must come down before the
        // loop goes on or returns.
        drawing = false;
        if (!drawAgain) return;
    }
}

void Trail::Rebuild() {
    const bool choosingPath = session.page == "register" && station.choice.choosing;
    ui.Frame(ui.Paint(session.page == "title" ? "kitchen" : choosingPath ? "stage" : "home"));
    // A fight under way takes over whatever page is set, apart from the three named here. The key
    // is written directly, so no gate, opener or back stack has a part in it.
    if (session.h && session.h->fighting && !OneOf(session.page, {"notice", "receipts", "helpdesk"})) {
        session.page = "fight";
    } else if (session.page == "fight") {
        session.page = "map";  // it was finished from another device
    }
    DrawPage();
    DrawOverlays();
}

void Trail::DrawPage() {
    // A key that no page claims still gets a page to stand on, and a way on from it.
    static constexpr Page kOther{"activities", Layout::Sheet, [](Trail& t) { t.activities.OtherPage(); }};
    const Page* found = Find(kPages, session.page);
    const Page* page = found ? found : &kOther;
    const Layout layout = page->layout;
    if (layout == Layout::Sheet) {
        ui.Box(-1000, -1000, 2720, 3280, {0.983f, 0.9604f, 0.9199f, 0.18f}, 0);
        ui.Sheet(18, 153, 684, 978);
    }
    // A failed build does not stop the rest. A Bare page then gets a back button, since no header
    // or bottom bar follows there; on the other layouts those two still come.
    const bool built = Guarded(page->key, [this, page] { page->build(*this); });
    if (layout == Layout::Bare) {
        if (!built) ui.B("返回", 20, 20, 140, 70, context.Back(), Green);
        return;
    }
    // True ends the page here, without header, bottom bar or corner links. The overlays still
    // come, because Rebuild draws them after DrawPage.
    if (market.MarketModal()) return;

    bars.Header();
    bars.Nav();
    if (session.page == "bag") ui.B("集市", 47, 178, 121, 60, context.Link("shop"), Green, 25);
    if (session.page == "shop") ui.B("行囊", 47, 178, 121, 60, context.Link("bag"), Green, 25);
    if (session.page == "growth") ui.B("指引", 40, 178, 97, 60, context.Link("guide"), Green, 25);
}

// Lowest first.
void Trail::DrawOverlays() {
    growth.DrawGrowthOverlay();
    store.DrawStoreInfo();
    dialogs.DrawPrompt();
    mentor.DrawMentor();
    chatFloat.DrawChatFloat();
    dialogs.DrawKeptToast();
}

void Trail::Go(std::string target) {
    // RequireLogin calls Go again, with title and login; both are public, so this does not loop.
    if (!PublicPage(target) && !session.InStation()) return RequireLogin();
    // These two open themselves.
    if (target == "helpdesk") return helpDesk.OpenHelp();
    if (target == "mural") return mural.OpenMural();

    if (const Gate* gate = Refusing(kGates, session, target)) return Tell(gate->refusal);
    // OpenHearth may refuse, and it is asked before the watch stops, so a refusal on the party
    // page leaves the watch running.
    if (target == "prepare" && !hearth.OpenHearth()) return;
    // Also on refreshing the party page: its detail request starts the watch again.
    if (session.page == "party") night.watch.StopNightWatch();
    if (const Gate* gate = Refusing(kLaterGates, session, target)) return Tell(gate->refusal);
    const Opener* opener = Find(kOpeners, target);
    if (opener && Applies(opener->when, session, target)) opener->open(*this);

    // The help desk's way to the store relies on the store view that it already has.
    const bool storeInHand = session.page == "helpdesk" && target == "store" && session.net->shop;
    festival.CloseConfirmation();
    // Has to come before the new key is set, because ChangeRoute reads the page being left from
    // session.page. A refresh skips it, so the dialogs and the back stack are not cleared by it.
    if (target != session.page) ChangeRoute(target);
    session.nextTick = 0;
    session.page = target;
    // The receipts start their own reading, so the draw and the entry request below are passed
    // over.
    if (target == "receipts") return station.receipts.ReadBook(0);

    calendar.FairDestination();
    Draw();
    // Public pages may be open without a reply, and a busy session gets no second request.
    if (session.net && !session.busy && !storeInHand) SendEntryRequest();
}

void Trail::SendEntryRequest() {
    // Read anew instead of taking Go's target, because drawing may have moved the player to the
    // fight or the map.
    const std::string page = session.page;
    if (NeedsDetail(page) && (page != "trailbook" || session.net->hasTrailbook)) {
        const int world = OneOf(page, {"journey", "calendar", "parcel"}) ? session.net->world : 0;
        // The page key serves as the operation's name, so the reply for the calendar page, for
        // one, is handled by the calendar row in ReplyDispatch.cpp.
        station.courier.Call({.op = page, .action = "show", .world = world});
    } else if (OneOf(page, {"store", "inbox", "wardrobe", "lights"})) {
        // These pages have no detail request and ask for a general sync. For lights, the answer
        // leads to LightsRecheck in ReplyDispatch::Deliver.
        station.courier.Send("sync");
    } else if (page == "social") {
        social.Arrive();
    }
}

// Turns a hub key into a move. Some keys name a tab and not a page: spell, for instance, opens the
// cultivation tab for spells. A key that is claimed neither here nor by PresetKey goes to Go as a
// page key, and one missing from kPages is drawn by the fallback in DrawPage.
void Trail::HubOpen(std::string key) {
    if (key == "manual") return cultivation.ShowCultivationTab(CultivationTab::Manuals);
    if (key == "spell") return cultivation.ShowCultivationTab(CultivationTab::Spells);
    if (key == "temper") return cultivation.ShowCultivationTab(CultivationTab::Tempering);
    if (key == "relic") return cultivation.ShowCultivationTab(CultivationTab::Relics);
    if (key == "journal") return storybook.OpenJournal(Storybook::kLatest);
    if (social.PresetKey(key)) return Go("social");
    Go(std::move(key));
}

}  // namespace jichuan
