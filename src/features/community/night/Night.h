#pragma once

#include <array>
#include <string>

#include "features/community/night/NightWatch.h"
#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The night co-op: two players, one lamp and a boss. The station runs the party; this shows it and sends the moves.
class Night : Feature {
public:
    Night(const Feature& feature, Bulletin& bulletin);

    void OpenNight();
    void NightPage();
    // False when the press should leave the page.
    bool NightBack();
    // Chooses the lobby's boss, and shows the choice.
    void PickTier(int tier);

    // The outcome of a party request.
    void NightResponse(const Request& request, const Reply& reply);
    void NightFailed(const Request& request, const Reply* reply);

    NightWatch watch;

private:
    static constexpr int kOwnRoom = -1;
    static constexpr std::array<std::string_view, 3> NightRanks{"初阶", "进阶", "高阶"};
    static constexpr std::array<int, 4> NightIcons{Art::Bell, Art::Umbrella, Art::Lantern, Art::Pot};  // by move

    // Night.cpp
    void NightSend(std::string action, int arg = 0, std::string text = {}, int target = kOwnRoom);
    Action Sender(std::string action, int arg = 0, std::string text = {});
    void NightCreate(std::string kind);
    void JoinByCode();
    void JoinRoom(int room, int tier);
    bool Reaches(int tier) const;
    void ClosePanels() { nightHelp = nightExit = false; }
    void ShowHelp(bool shown);
    void ShowExit(bool shown);
    static std::string NightMove(int move);

    // NightPage.cpp
    void DrawScene(const PartyView* v);
    void DrawStatus(const PartyView* v);
    void DrawPane(const PartyView* v);
    void NightGuide();
    void NightReconnect();

    // NightLobby.cpp
    void NightLobby(const PartyView* v);
    void DrawTiers();
    void DrawPrizes();
    void DrawSignIn();
    void DrawWaysIn();
    void NightRooms(std::vector<PartyListing> rooms);
    void DrawRoom(const PartyListing& room, int row);
    void NightWaiting(const PartyView& v);
    void DrawInvitation(const PartyView& v);
    void DrawWaitingSeat(const PartyView& v, int seat);
    void DrawWaitingButtons(const PartyView& v);

    // NightFight.cpp
    void NightFight(const PartyView& v);
    void NightGauges(const LanternDuel& duel, float y);
    void DrawRound(const LanternDuel& duel);
    void DrawFighter(const PartyView& v, int seat);
    void DrawMove(const PartyView& v, int move);
    void DrawRetreat();
    void NightResult(const PartyView& v);

    int nightTier = 0;
    Pager nightPage;  // of the public rooms
    std::string nightInvite;
    bool nightHelp = false;  // the rules stand in place of the pane
    bool nightExit = false;  // the retreat is being confirmed
};

}  // namespace jichuan
