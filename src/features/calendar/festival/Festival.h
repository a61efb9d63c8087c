#pragma once

#include <optional>
#include <string>
#include <vector>

#include "station/Feature.h"
#include "ui/Pager.h"

namespace jichuan {

// The 28-day festival: arrival gifts, weekly tasks and the travel pass with its upgrade. The station counts it all.
class Festival : Feature {
public:
    explicit Festival(const Feature& feature) : Feature(feature) {}

    void FestivalPage();
    bool FestivalBack();
    void CloseConfirmation() { festivalConfirm.reset(); }
    void SignOut();
    // For the calendar: that tab, at its first ready gift. The caller draws.
    void PresetTab(int tab);

private:
    enum Tab { kArrivals, kWeek, kFree, kExtra, kLast, kTabs };
    static constexpr int kPageGifts = 5;

    using Gifts = std::vector<const FestivalGift*>;

    // What upgrading would bring.
    struct Outlook {
        Gifts tiers;
        int reached = 0;
        int reachable = 0;
        int64_t secondsLeft = 0;
    };

    static Gifts GiftsOf(const FestivalView& view, int tab);
    static int FirstReady(const Gifts& gifts);  // -1 when there is none
    static std::string EndDate(const FestivalView& view);
    Outlook OutlookOf(const FestivalView& view) const;
    Action Selecting(int tab);
    Action Sending(std::string action, int arg, std::string key);

    void DrawWithoutView();
    void DrawHeader(const FestivalView& view);
    void DrawTabs(const FestivalView& view);
    void DrawTabNote(const FestivalView& view);
    void DrawGifts(const FestivalView& view);
    void DrawGift(const FestivalView& view, const FestivalGift& gift, float y);
    void DrawConfirmation(const FestivalView& view);
    void DrawOutlook(const FestivalView& view, const Outlook& outlook);
    void DrawUpgradeButtons(const FestivalView& view, const Outlook& outlook);

    int festivalTab = kArrivals;
    Pager festivalOffset;                        // the page of the tab's gifts
    std::optional<std::string> festivalConfirm;  // the key of the season whose upgrade is being confirmed
};

}  // namespace jichuan
