#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/calendar/calendar/FairFrame.h"
#include "station/Feature.h"

namespace jichuan {

// The rewards of several features in one list, claimed with one write.
class GiftTray : Feature {
public:
    GiftTray(const Feature& feature, FairFrame& frame) : Feature(feature), frame(frame) {}

    void OpenParcel();
    void ParcelPage();
    void ParcelTick();
    bool ParcelBack();
    void AcceptParcel(bool claim);  // redraws
    // `why` is empty when the station gave no reason.
    void ParcelFailure(std::string_view why);
    void SignOut() { state = {}; }

    std::function<bool()> cameFromCalendar;

private:
    using Lines = std::vector<ParcelLine>;

    struct State {
        int parcelMask = 0;   // the groups that are ticked
        int parcelGroup = 0;  // the one whose lines are listed, or 0
        int parcelFirst = 0;  // the first of those lines that is shown
        std::optional<std::string> parcelIssue;
        std::optional<Lines> submittedLines;  // of the claim in flight
        std::optional<Lines> receivedLines;   // the receipt
    };

    // Null unless the reply in hand has a sound tray for today.
    const ParcelView* CurrentTray() const;
    static Lines LinesIn(const ParcelView& tray, int mask);
    std::string Block(const ParcelView& tray) const;
    void AskForParcels();
    void Claim(const Lines& selection, int mask, int adoption);

    void DrawReceipt(const Lines& lines);
    void DrawIssue(std::string_view issue);
    void ParcelDetails(const ParcelView& tray);
    void DrawChecklist(const ParcelView& tray);
    void DrawGroup(const ParcelView& tray, int row);
    void DrawButtons(int present, int ticked, bool blocked);
    void ParcelInventory(const Lines& lines, int mask, int top, int height);

    FairFrame& frame;
    State state;
};

}  // namespace jichuan
