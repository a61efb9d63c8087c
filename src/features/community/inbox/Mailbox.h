#pragma once

#include <cstdint>
#include <string>

#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The letters that the station keeps for the player, and the form for gift codes.
class Mailbox : Feature {
public:
    explicit Mailbox(const Feature& feature) : Feature(feature) {}

    void InboxView();
    // Closes the open letter. False when there is none.
    bool InboxBack();
    void FoldLetter() { openLetter = 0; }
    void SignOut() { mailToken.clear(); }

private:
    void BindOwner();
    Action Showing(bool exchange, int letter = 0);
    void Redeem();

    void DrawClosed();
    void DrawTabs(int pending);
    void DrawExchange();
    void DrawLetter(const Letter& letter);
    void DrawList(const Inbox& inbox);
    void DrawRow(const Letter& letter, float y);

    std::string mailToken;  // the sign-in for which the rest was set up
    Pager mailIndex;
    int openLetter = 0;
    bool exchangeTab = false;
    std::string exchangeCode;
    int64_t exchangeRev = 0;  // at which the code was sent
};

}  // namespace jichuan
