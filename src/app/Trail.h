#pragma once

#include "app/Activities.h"
#include "app/Bars.h"
#include "app/Home.h"
#include "app/Hub.h"
#include "app/ReplyDispatch.h"
#include "app/Routes.h"
#include "app/guide/GuideBook.h"
#include "app/guide/Mentor.h"
#include "station/StationClient.h"
#include "ui/Dialogs.h"
#include "ui/OptionCards.h"

// Growth
#include "features/growth/craft/Craft.h"
#include "features/growth/craft/Workshop.h"
#include "features/growth/cultivation/Growth.h"
#include "features/growth/market/Bag.h"
#include "features/growth/market/Market.h"
#include "features/growth/plans/Plans.h"
#include "features/growth/store/JadeStore.h"
#include "features/growth/wardrobe/Wardrobe.h"

// Journey
#include "features/journey/beyond/Beyond.h"
#include "features/journey/fight/FightPage.h"
#include "features/journey/fight/ResultPage.h"
#include "features/journey/hearth/Hearth.h"
#include "features/journey/map/RoadMap.h"
#include "features/journey/map/Storybook.h"
#include "features/journey/origin/Origin.h"
#include "features/journey/roaming/Roaming.h"
#include "features/journey/trailbook/Trailbook.h"
#include "features/journey/trial/Trial.h"
#include "features/journey/trips/Trips.h"

// Community
#include "features/community/arena/Arena.h"
#include "features/community/chat/ChatFloat.h"
#include "features/community/chat/ChatPulse.h"
#include "features/community/helpdesk/HelpDesk.h"
#include "features/community/inbox/Mailbox.h"
#include "features/community/league/League.h"
#include "features/community/night/Night.h"
#include "features/community/relay/Relay.h"
#include "features/community/social/SocialPages.h"

// Calendar
#include "features/calendar/calendar/Calendar.h"
#include "features/calendar/calendar/GiftTray.h"
#include "features/calendar/festival/Festival.h"
#include "features/calendar/kitchen/Canteen.h"
#include "features/calendar/kitchen/Feast.h"
#include "features/calendar/kitchen/Roster.h"
#include "features/calendar/kitchen/SoupRun.h"
#include "features/calendar/lights/Lights.h"
#include "features/calendar/mural/Mural.h"

// Updates
#include "updates/UpdateServer.h"
#include "updates/events/EventScripts.h"
#include "updates/events/Events.h"
#include "updates/packs/Editions.h"

namespace jichuan {

inline constexpr char kGameTitle[] = "霁川拾遗卷";

// The whole client. It owns one part for each feature, and is the only place that knows them all:
//   Router.cpp         which page is drawn how, and what entering it checks, prepares and requests
//   Navigation.cpp     what leaving a page and signing out reset
//   BackRules.cpp      what one press of back does
//   FrameLoop.cpp      the ticks of a frame, and pausing
//   RedDots.cpp        what lights each dot
//   ReplyDispatch.cpp  who hears of a reply
//   Actions.cpp        what stops, and what follows, an action of the hero
//   CalendarLinks.cpp  what a calendar row sets on the page that it opens
class Trail final : public Shell {
public:
    // Shows the title page and attaches itself to the engine's frames.
    Trail(Engine& engine, const Deployment& deployment);
    ~Trail();
    Trail(const Trail&) = delete;

    void Draw() override;
    void Go(std::string target) override;
    void HubOpen(std::string key) override;
    void RootPage(std::string target) override;
    void ReturnPage() override;
    void NavigateBack() override;
    void ChangeRoute(std::string target) override;
    void ResetRoutes() override;
    void BackTitle() override;
    void RequireLogin() override;
    void Act(std::string action, int arg) override { dispatch.Act(std::move(action), arg); }
    void Ask(std::string title, std::string body, std::string yes, int art, Action action) override;
    bool PromptOpen() const override { return dialogs.IsOpen(); }
    void ClosePrompt() override { dialogs.Close(); }
    void Tell(std::string_view text) override { dialogs.Tell(text); }
    bool ReadyDot(std::string_view key) const override;

    void AskSignOut();
    static std::vector<std::string> PageKeys();

    // Each part may use those declared before it.
    Engine& engine;
    Session session;
    Sound sound{engine};
    Kit ui{engine, session, sound, *this};
    const Context context{engine, session, *this, ui, sound};
    Routes routes;
    Dialogs dialogs{context};
    OptionCards cards{context};
    ReplyDispatch dispatch{context, *this};
    StationClient station;
    const Feature feature{context, station.courier};

    // Growth
    CultivationPage cultivation{context};
    Growth growth{context, cultivation};
    Workshop workshop{context};
    Craft craft{context, workshop};
    Market market{context};
    Bag bag{context, market};
    Plans plans{context};
    JadeStore store{feature, bag};
    Wardrobe wardrobe{feature};

    // Journey
    Beyond beyond{context};
    Trial trial{context};
    Roaming roaming{context};
    Trailbook trailbook{feature};
    Origin origin{context};
    Trips trips{feature, beyond};
    Hearth hearth{feature, trips};
    FightPage fight{feature};
    ResultPage result{context, fight, trips, beyond, trial};
    Storybook storybook{context, origin};
    RoadMap roadMap{context, cards, trips, storybook, origin};

    // Community
    Chat chat{context};
    SocialPages social{feature, chat, [this](const Peer& peer) { wardrobe.SeeOutfit(peer); }};
    ChatFloat chatFloat{context, chat, social};
    ChatPulse chatPulse{context, chat, chatFloat, social};
    Night night{feature, station.bulletin};
    Relay relay{feature};
    HelpDesk helpDesk{feature, station.keeper};
    Mailbox mailbox{feature};
    Arena arena{feature};
    League league{feature, social};

    // Calendar
    FairFrame fair{context};
    Calendar calendar{context, fair};
    GiftTray tray{feature, fair};
    Festival festival{feature};
    Lights lights{feature};
    Mural mural{feature};
    Roster roster{context};
    Canteen canteen{feature, roster};
    SoupRun soupRun{feature, fight};
    Feast feast{feature};

    // Updates
    const UpdateServer updateServer{engine, station.choice.deployment};
    EventScripts eventScripts{engine, updateServer};
    Editions editions{context, updateServer, station, eventScripts};
    Events events{feature, eventScripts};

    // The app's own pages
    Bars bars{context, *this};
    Home home{context, *this};
    Hub hub{context, *this};
    Activities activities{context, cards};
    Mentor mentor{context, *this};
    GuideBook guide{context, *this, mentor};

private:
    void ConnectParts();

    bool PublicPage(std::string_view target) const;
    bool NeedsDetail(std::string_view target) const;
    void Rebuild();
    void DrawPage();
    void DrawOverlays();
    void SendEntryRequest();
    void GoReturning(std::string target);

    void Frame();
    bool RunPageTick();
    void RunSlowTicks();
    void RefreshCounters();
    void OnPause();
    void OnResume();

    bool backPressed = false;  // the back key went down since the last frame
    bool drawing = false;
    bool drawAgain = false;  // a page asked for a rebuild while it was being built
};

}  // namespace jichuan
