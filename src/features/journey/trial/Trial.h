#pragma once

#include "rules/Records.h"
#include "ui/Context.h"

namespace jichuan {

// The weekly four-season trial: entering the ring, the ranking, the weekly gifts and the seals.
class Trial : Context {
public:
    enum class Tab { Enter, Ranking, Gifts, Seals };

    explicit Trial(const Context& context) : Context(context) {}

    void OpenTrial();
    void TrialPage();
    void TrialTick();
    bool TrialBack();
    void TrialSwitch(Tab tab);
    // Only the ranking needs more than the hero.
    bool ShowsRanking() const { return trialTab == Tab::Ranking; }
    // For the calendar; the caller draws.
    void Preset(bool gifts, bool lastWeek);

private:
    int SuggestedTier() const;
    std::string TrialRemaining() const;
    Action SwitchTo(Tab tab);
    void Enter(const TrialCard& card);
    void AskSeal(const Choice& offer, int rank);

    void DrawHeader();
    void DrawTabs();
    void DrawWeekChoice(int week);
    void TrialStamp(int season, float x, float y, float w, bool faded);
    void TrialEnter(int season);
    void DrawTierCard(int tier);
    void DrawTerms(const TrialCard& card);
    void TrialRanking(int week);
    void DrawRankHeadings();
    void DrawRankRow(const TrialRow& row, int season, float y);
    void TrialRewards(int week);
    void TrialCollection(int season);
    void DrawSeal(int season, bool current);

    Tab trialTab = Tab::Enter;
    int trialTier = 0;
    bool trialLast = false;  // the ranking and the gifts are last week's
    int trialShownWeek = 0;
    int64_t trialMinute = 0;  // that the countdown shows
    Handle<Label> trialTime;
};

}  // namespace jichuan
