// The pages: how each is drawn, and what entering it checks, prepares and requests.
#include <algorithm>

#include "app/Trail.h"
#include "ui/Guard.h"

namespace jichuan {
namespace {

enum class Layout {
    Bare,   // the builder draws everything
    Plain,  // the header and the bottom bar go over it
    Sheet,  // and a sheet of paper under it
};

struct Page {
    std::string_view key;
    Layout layout;
    void (*build)(Trail&);
    // Prepares the page's state, while the page key is still that of the page being left. False calls the move off.
    bool (*open)(Trail&, bool fromElsewhere) = nullptr;
};

// clang-format off
constexpr Page kPages[] = {
    // Station
    {"title",     Layout::Bare,  [](Trail& t) { t.station.title.Title(); }},
    {"login",     Layout::Bare,  [](Trail& t) { t.station.entrance.Enter(); }},
    {"register",  Layout::Bare,  [](Trail& t) { t.station.entrance.Enter(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.station.choice.choosing = false; return true; }},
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

    // Cultivation
    {"growth",    Layout::Sheet, [](Trail& t) { t.growth.GrowthPage(); }},
    {"cultivate", Layout::Sheet, [](Trail& t) { t.cultivation.Cultivation(); }},
    {"craft",     Layout::Sheet, [](Trail& t) { t.craft.CraftPage(); }},
    {"workshop",  Layout::Sheet, [](Trail& t) { t.workshop.WorkshopPage(); }},

    // Shops
    {"bag",       Layout::Sheet, [](Trail& t) { t.bag.PackPage(); }},
    {"shop",      Layout::Sheet, [](Trail& t) { t.market.MarketPage(); }},
    {"store",     Layout::Sheet, [](Trail& t) { t.store.Store(); }},
    {"plans",     Layout::Bare,  [](Trail& t) { t.plans.PlansPage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.plans.OpenPlans(); return true; }},
    {"wardrobe",  Layout::Sheet, [](Trail& t) { t.wardrobe.WardrobePage(); },
                                 [](Trail& t, bool fresh) { if (fresh && !t.session.returning) t.wardrobe.OpenWardrobe(); return true; }},

    // The road
    {"map",       Layout::Plain, [](Trail& t) { t.roadMap.Journey(); }},
    {"journal",   Layout::Sheet, [](Trail& t) { t.storybook.Journal(); }},
    {"ending",    Layout::Bare,  [](Trail& t) { t.storybook.Ending(); }},
    {"fight",     Layout::Bare,  [](Trail& t) { t.fight.Fight(); }},
    {"result",    Layout::Bare,  [](Trail& t) { t.result.Result(); }},
    {"journey",   Layout::Bare,  [](Trail& t) { t.trips.JourneyPage(); },
                                 [](Trail& t, bool) { t.trips.OpenJourney(); return true; }},
    {"prepare",   Layout::Bare,  [](Trail& t) { t.hearth.HearthPage(); },
                                 [](Trail& t, bool) { return t.hearth.OpenHearth(); }},

    // Beyond the road
    {"origin",    Layout::Bare,  [](Trail& t) { t.origin.OriginPage(); }},
    {"beyond",    Layout::Bare,  [](Trail& t) { t.beyond.BeyondPage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.beyond.OpenBeyond(); return true; }},
    {"trial",     Layout::Bare,  [](Trail& t) { t.trial.TrialPage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.trial.OpenTrial(); return true; }},
    {"roam",      Layout::Plain, [](Trail& t) { t.roaming.RoamingPage(); },
                                 [](Trail& t, bool fresh) { if (fresh && !t.session.returning) t.roaming.OpenRoaming(); return true; }},
    {"trailbook", Layout::Sheet, [](Trail& t) { t.trailbook.TrailbookPage(); }},

    // Community
    {"social",    Layout::Sheet, [](Trail& t) { t.social.Social(); }},
    {"inbox",     Layout::Sheet, [](Trail& t) { t.mailbox.InboxView(); }},
    {"helpdesk",  Layout::Bare,  [](Trail& t) { t.helpDesk.HelpPage(); },
                                 [](Trail& t, bool) { t.helpDesk.OpenHelp(); return false; }},  // it opens itself

    // Contests
    {"party",     Layout::Bare,  [](Trail& t) { t.night.NightPage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.night.OpenNight(); return true; }},
    {"relay",     Layout::Sheet, [](Trail& t) { t.relay.RelayPage(); }},
    {"arena",     Layout::Sheet, [](Trail& t) { t.arena.ArenaPage(); }},
    {"league",    Layout::Sheet, [](Trail& t) { t.league.LeaguePage(); }},

    // Calendar
    {"calendar",  Layout::Bare,  [](Trail& t) { t.calendar.CalendarPage(); },
                                 [](Trail& t, bool) { t.calendar.OpenFair(); return true; }},
    {"parcel",    Layout::Bare,  [](Trail& t) { t.tray.ParcelPage(); },
                                 [](Trail& t, bool) { t.tray.OpenParcel(); return true; }},
    {"festival",  Layout::Sheet, [](Trail& t) { t.festival.FestivalPage(); }},
    {"lights",    Layout::Bare,  [](Trail& t) { t.lights.LightsPage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.lights.OpenLights(); return true; }},
    {"mural",     Layout::Sheet, [](Trail& t) { t.mural.MuralPage(); }},

    // Kitchen and weekly events
    {"canteen",   Layout::Sheet, [](Trail& t) { t.canteen.CanteenPage(); }},
    {"keepers",   Layout::Sheet, [](Trail& t) { t.roster.KeeperPage(); }},
    {"kettle",    Layout::Bare,  [](Trail& t) { t.soupRun.KettlePage(); },
                                 [](Trail& t, bool fresh) { if (fresh) t.soupRun.OpenKettle(); return true; }},
    {"feast",     Layout::Sheet, [](Trail& t) { t.feast.FeastPage(); }},

    // Updates
    {"events",    Layout::Sheet, [](Trail& t) { t.events.EventsPage(); }},
};
// clang-format on

// What a station must offer before a page may open.
struct Gate {
    std::string_view key;
    bool (*passes)(const Session&);
    std::string_view refusal;
    bool onRefresh = true;  // also asked when the page is already shown
};

constexpr auto kAnyVersion = [](const Session& s) { return !s.net->version.empty(); };
constexpr auto kHasParty = [](const Session& s) { return s.net->party && !s.net->party->state.empty(); };

// clang-format off
constexpr Gate kGates[] = {
    {"events",   kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"league",   kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"roam",     kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"workshop", kAnyVersion,                                         "这项玩法需先将驿站服务器更新至 1.2 版"},
    {"party",    kHasParty,                                           "请先将驿站升级到 1.3 版"},
    {"canteen",  [](const Session& s) { return s.HasCanteen(); },     "请先将驿站升级至 1.5.1 版，再来开灶"},
    {"feast",    [](const Session& s) { return s.SeasonSix(); },      "请先将驿站升级至 1.6 版"},
    {"wardrobe", [](const Session& s) { return s.SeasonSix(); },      "请先将驿站升级至 1.6 版"},
    {"beyond",   [](const Session& s) { return s.BeyondStation(); },  "请先将驿站升级至 1.10 版", false},
    {"plans",    [](const Session& s) { return s.NextStation(); },    "请先将驿站升级至 1.11 版", false},
    {"trial",    [](const Session& s) { return s.NextStation(); },    "请先将驿站升级至 1.11 版", false},
    {"calendar", [](const Session& s) { return s.FairStation(); },    "请先将驿站更新到 1.12 版"},
    {"parcel",   [](const Session& s) { return s.FairStation(); },    "请先将驿站更新到 1.12 版"},
    {"journey",  [](const Session& s) { return s.JourneyStation(); }, "请先将驿站升级至 1.13 版"},
    {"lights",   [](const Session& s) { return s.CanLight(); },       "请先将驿站更新到 1.15 版", false},
    {"receipts", [](const Session& s) { return s.ReceiptStation(); }, "请先将驿站升级至 1.16 版"},
};
// clang-format on

template <class Row, size_t N>
const Row* Find(const Row (&rows)[N], std::string_view key) {
    const Row* row = std::find_if(rows, rows + N, [key](const Row& candidate) { return candidate.key == key; });
    return row == rows + N ? nullptr : row;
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

bool Trail::PublicPage(std::string_view target) const {
    if (target == "origin") return origin.IsPublic();
    return OneOf(target, {"title", "login", "register", "updates", "notice", "identity"});
}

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
    for (int pass = 0; pass < 3; ++pass) {
        if (!PublicPage(session.page) && !session.InStation()) return RequireLogin();
        drawAgain = false;
        drawing = true;
        Guarded("draw", [this] { Rebuild(); });
        drawing = false;
        if (!drawAgain) return;
    }
}

void Trail::Rebuild() {
    const bool choosingPath = session.page == "register" && station.choice.choosing;
    ui.Frame(ui.Paint(session.page == "title" ? "kitchen" : choosingPath ? "stage" : "home"));
    if (session.h && session.h->fighting && !OneOf(session.page, {"notice", "receipts", "helpdesk"})) {
        session.page = "fight";
    } else if (session.page == "fight") {
        session.page = "map";  // it was finished from another device
    }
    DrawPage();
    DrawOverlays();
}

void Trail::DrawPage() {
    const Page* page = Find(kPages, session.page);
    const Layout layout = page ? page->layout : Layout::Sheet;
    if (layout == Layout::Sheet) {
        ui.Box(-1000, -1000, 2720, 3280, {0.983f, 0.9604f, 0.9199f, 0.18f}, 0);
        ui.Sheet(18, 153, 684, 978);
    }
    const bool built = !page || Guarded(page->key, [this, page] { page->build(*this); });
    if (layout == Layout::Bare) {
        if (!built) ui.B("返回", 20, 20, 140, 70, context.Back(), Green);
        return;
    }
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
}

void Trail::Go(std::string target) {
    if (!PublicPage(target) && !session.InStation()) return RequireLogin();
    if (target == "mural") return mural.OpenMural();

    if (session.page == "party") night.watch.StopNightWatch();
    const bool fromElsewhere = target != session.page;
    const Gate* gate = Find(kGates, target);
    if (gate && (fromElsewhere || gate->onRefresh) && !gate->passes(session)) return Tell(gate->refusal);
    const Page* page = Find(kPages, target);
    if (page && page->open && !page->open(*this, fromElsewhere)) return;

    // The help desk's way to the store relies on the store view that it already has.
    const bool storeInHand = session.page == "helpdesk" && target == "store" && session.net->shop;
    festival.CloseConfirmation();
    if (fromElsewhere) ChangeRoute(target);
    session.nextTick = 0;
    session.page = target;
    if (target == "receipts") return station.receipts.ReadBook(0);

    calendar.FairDestination();
    Draw();
    if (session.net && !session.busy && !storeInHand) SendEntryRequest();
}

void Trail::SendEntryRequest() {
    const std::string page = session.page;
    if (NeedsDetail(page) && (page != "trailbook" || session.net->hasTrailbook)) {
        const int world = OneOf(page, {"journey", "calendar", "parcel"}) ? session.net->world : 0;
        station.courier.Call({.op = page, .action = "show", .world = world});
    } else if (OneOf(page, {"store", "inbox", "wardrobe", "lights"})) {
        station.courier.Send("sync");
    } else if (page == "social") {
        social.Arrive();
    }
}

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
