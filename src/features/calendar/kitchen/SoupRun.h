#pragma once

#include <optional>
#include <string>

#include "station/Feature.h"

namespace jichuan {

class FightPage;

// The night soup run. The station plays it; this shows each step, sends the picks, and lists the weekly boards.
//   SoupRun.cpp       tabs, the tap guard and the requests
//   SoupRunPage.cpp   the header, the wait panel, the rules and the boards
//   SoupRunRoad.cpp   the run itself, and the flourish after a pick
class SoupRun : Feature {
public:
    SoupRun(const Feature& feature, const FightPage& fight) : Feature(feature), fight(fight) {}

    void OpenKettle() { kettleTab = Tab::Run; }
    // For the calendar: 0 the run, 1 this week's board, 2 last week's. The caller draws.
    void Preset(int tab);
    void KettlePage();
    void KettleTick();
    bool KettleBack();

private:
    enum class Tab { Run, ThisWeek, LastWeek, Help };
    static constexpr int kStops = 6;
    static constexpr int kChoices = 3;

    // The pick under way, kept for the flourish that follows its reply.
    struct Pick {
        int kettleChoice = 0;
        int kettleFromDay = 0;
        int kettleFromStep = 0;
        int kettleFromLeg = 0;
        bool kettleWasBattle = false;
        bool kettleWasHeavy = false;
    };

    static bool Usable(const KettleView& view);
    static bool HeavyBlow(const KettleScene& scene);
    static std::string KettleDate(int64_t day);
    static std::string KettleRank(const KettleWeek& week);
    bool KettleExpired() const;

    void KettleSwitch(Tab tab);
    Action SwitchTo(Tab tab);
    void KettleRefresh();
    Action Refresh();
    // `drawn` is the count of adopted replies at the time that the button was drawn.
    bool KettleCanTap(int drawn);
    void KettleBegin(int drawn);
    void KettlePick(int drawn, int choice);
    void KettleClaim(int drawn, int week, const KettleGift& gift);

    void DrawHeader();
    void KettleWait(std::string_view reason, bool retry);
    void KettleHelp(int day);
    void KettleRule(float y, std::string_view title, std::string_view detail);
    void KettleRanking(const KettleView& view, const KettleWeek& week);
    void DrawWeekTabs(const KettleView& view);
    void DrawLeaders(const KettleWeek& week);
    void DrawGifts(const KettleView& view, const KettleWeek& week);
    void DrawGiftState(const KettleGift& gift, float y);

    void DrawRun(const KettleView& view, const std::optional<Pick>& picked);
    void KettleStage(const KettleView& view);
    void DrawTrack(const std::optional<KettleRun>& run);
    void KettleMenu(const KettleView& view);
    void DrawMenuButtons(const KettleView& view);
    void KettleRoute(const KettleView& view, const KettleRun& run, const KettleScene& scene);
    void DrawIntent(const KettleRun& run, const KettleScene& scene);
    void KettleCard(const KettleScene& scene, int index);
    void KettleFeedback(const KettleRun& run, const Pick& picked);

    const FightPage& fight;
    Tab kettleTab = Tab::Run;
    Tab kettleReturnTab = Tab::Run;  // from the rules
    int kettleFirst = 0;             // the first leader on show
    int kettleRefreshDay = -1;
    double kettleNextTap = 0;
    std::optional<Pick> pick;  // every draw consumes it
};

}  // namespace jichuan
