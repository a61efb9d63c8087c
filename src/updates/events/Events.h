#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "station/Feature.h"
#include "updates/events/EventPagePlan.h"

namespace jichuan {

class EventScripts;

// The station's limited-time events: one banner at a time, five goals to a page.
class Events : Feature {
public:
    Events(const Feature& feature, EventScripts& scripts) : Feature(feature), scripts(scripts) {}

    void EventsPage();
    // The page is about to open, and should show that banner at the most pressing of its daily goals, or of the others.
    void PresetBanner(int id, bool daily);
    void SignOut() { eventSession.clear(); }

private:
    // Asks the script, or else plans the page itself, and remembers the choice.
    EventPagePlan Choose(const std::vector<EventBanner>& banners);
    void ClaimEvent(int snapshot, int banner, const EventGoal& goal);
    void OpenEventGoal(std::string_view kind);
    Action Show(int banner, int page);

    void DrawHeader(std::string_view title);
    void DrawSignIn();
    void DrawNothingOn();
    void DrawBanner(const std::vector<EventBanner>& banners, const EventPagePlan& plan);
    void DrawGoal(const EventBanner& banner, int position, const EventPagePlan::Row& row);
    void DrawPager(const EventBanner& banner, int pending);

    static constexpr char kTitle[] = "山野盛会";

    EventScripts& scripts;
    std::string eventSession;  // the token under which the next two were chosen
    int eventBanner = 0;       // an id
    int eventPage = 0;
};

// The width of a goal's progress on a track 354 wide; 0 for none.
float EventFill(int have, int need);

}  // namespace jichuan
