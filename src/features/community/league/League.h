#pragma once

#include <string>

#include "features/community/contest/ContestPage.h"
#include "ui/Pager.h"

namespace jichuan {

class SocialPages;

// The guilds' weekly struggle for three strongholds. The station runs every fight and keeps every number.
class League : public ContestPage {
public:
    enum Tab : int { Strongholds, News, Board, Roster, Awards };

    League(const Feature& feature, SocialPages& social) : ContestPage(feature), social(social) {}

    void LeaguePage();
    // Closes the details of a fight. False when none are open.
    bool LeagueBack();
    // Sets the page up afresh, on that tab, for when it is next drawn.
    void Preset(Tab tab);

private:
    void Select(int tab);
    void LeagueOpen(int tab);
    void LeagueCall(std::string action, int target = 0, int arg = 0, std::string text = {});
    Action Attacking(const LeagueView& v, const LeagueSite& site);
    Action LookingBack(int weeks);
    void FindGuild();
    const LeagueRecord* OpenRecord(const LeagueView& v);

    void LeagueField(const LeagueView& v);
    void DrawStatus(const LeagueView& v);
    void DrawSite(const LeagueView& v, const LeagueSite& site);
    void DrawSiteAction(const LeagueView& v, const LeagueSite& site, float y);
    void LeagueNews(const LeagueView& v);
    void LeagueBoard(const LeagueView& v);
    void DrawGuild(const LeagueRank& row, bool own, float y);
    void LeagueRoster(const LeagueView& v);
    void LeagueAwards(const LeagueView& v);
    void DrawPrize(const LeaguePrize& prize);
    void LeagueDetails(const LeagueRecord& f);

    SocialPages& social;

    int leagueTab = Strongholds;
    Pager leaguePage;
    int leagueHistory = 0;          // how many weeks back the board looks
    int leagueStyle = 0;            // the tactic of the next fight
    int leagueReview = 0;           // the record whose details are open
    int leagueAwait = kNotWaiting;  // or the newest record known when a fight was sent
};

}  // namespace jichuan
