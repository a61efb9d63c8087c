#pragma once

#include <functional>
#include <optional>
#include <string>

#include "station/Feature.h"
#include "ui/Pager.h"
#include "wire/HelpRules.h"

namespace jichuan {

class PostKeeper;

// Whether the reply's help desk is whole and keeps its own limits.
bool ValidHelp(const Reply& reply);

// Letters to the station's staff. The station keeps every thread; nothing, not even a draft, is stored on the device.
class HelpDesk : Feature {
public:
    HelpDesk(const Feature& feature, PostKeeper& keeper) : Feature(feature), keeper(keeper) {}

    // With a kind, it opens on the form of a new letter. The attachment is an order's id or a receipt's revision.
    void OpenHelp(int kind = HelpKind::None, int attachment = 0);
    void HelpPage();
    void HelpBack();
    void RefreshHelp();
    void ResetHelp();
    // Hides the letters while the game is in the background, until the station has sent them again.
    void Cover();
    void Resume();

    // --- Replies ---

    bool StaleFits(const Reply& reply) const;
    bool CheckRead(const Reply& reply);
    void ReceiveHelp(const Request& request, const Reply& reply);
    void HelpFailed(const Reply* reply, const std::string& issue);

    // --- A letter whose sending is in doubt ---

    void HoldLetter();
    void DropHeldLetter() { resumeDraft.reset(); }
    bool CanResumeLetter() const;
    // The hold on the receipts page has emptied the way back already.
    void RestoreLetter();

    std::function<void()> presetOrders;  // the store is about to open, and should show its orders

private:
    struct HeldLetter {
        int id = 0;  // 0 for a new letter
        int version = 0;
        int kind = 0;
        int attachment = 0;
        std::string box;
        std::string rid;
        std::string body;
    };

    static constexpr int kLastPair = HelpLimits::kMessages;  // the drawing pulls it back to the last there is

    const HelpThread* CurrentHelp() const;
    bool CanWriteHelp() const;
    const char* HelpLimit() const;

    void ClearDraft();
    void ShowThread(int id);
    Action ShowingTab(bool archive);
    void BeginHelp();
    void ChooseKind(int kind);
    void FillExample();
    void SetDraft(std::string text);
    void Review();
    void SendHelp(const std::string& action);
    void FindAttachment();
    void DiscardDraft();

    void FollowThread(const HelpThread& thread, int versionBefore, bool wrote);
    void ResumeHeldLetter();

    void DrawFrame();
    void DrawHint(std::string_view otherwise, Color ink, float y, float height);
    void DrawMainButton(std::string_view label, Action tap, Color color = Red);
    Action Refreshing();

    void HelpList();
    void DrawTab(bool archive, float x);
    void DrawThreads();
    void DrawThreadRow(const HelpThread& thread, float y);

    void HelpConversation(const HelpThread& thread);
    void DrawMessages(const std::vector<HelpMessage>& messages);
    void DrawThreadButtons(const HelpThread& thread);

    void HelpCompose(const HelpThread* thread);
    void DrawKinds(const HelpThread* thread);
    bool DrawAttachment();
    void DrawEditor();

    PostKeeper& keeper;

    std::optional<HelpDeskView> help;  // a copy that passed ValidHelp
    int helpId = 0;                    // the thread being read or added to
    Pager helpPair;                    // which two of its messages are shown
    bool helpArchive = false;          // the list shows the closed threads
    Pager helpSheet;
    std::string helpError;    // stands in place of the hint line
    bool helpReload = false;  // `help` may be out of date, so nothing can be written
    bool helpCovered = false;

    bool writingHelp = false;
    bool helpReview = false;  // the draft passed the rules and waits for a confirmation
    std::string helpDraft;
    int helpDraftId = 0;  // the thread that the draft belongs to
    int helpKind = HelpKind::None;
    int helpRef = 0;
    std::optional<HeldLetter> resumeDraft;
};

}  // namespace jichuan
