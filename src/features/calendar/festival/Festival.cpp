// Which gifts of the festival are shown, and what upgrading the pass would bring.
#include "features/calendar/festival/Festival.h"

#include <algorithm>
#include <array>

#include "base/Days.h"

namespace jichuan {
namespace {

constexpr int kSeasonDays = 28;
// How the `kind` of each tab's gifts begins.
constexpr std::array GiftKinds{"welcome", "week", "free", "extra", "last"};

// The season's first day is `cycle` itself, so this is the day after its 28th. The sum is widened
// first so that it can't overflow an int.
int64_t SeasonEnds(const FestivalView& view) {
    return FairAt(int64_t{view.cycle} + kSeasonDays);
}

}  // namespace

bool Festival::FestivalBack() {
    if (!festivalConfirm) return false;
    CloseConfirmation();
    shell.Draw();
    return true;
}

void Festival::SignOut() {
    festivalTab = kArrivals;
    festivalOffset.Rewind();
}

// The clamp keeps a number from outside within GiftKinds. A ready gift at index 7 opens page 1, as
// 7 / 5; with none ready, -1 is raised to 0.
void Festival::PresetTab(int tab) {
    const std::optional<FestivalView>& view = session.net->festival;
    festivalTab = std::clamp<int>(tab, kArrivals, kLast);
    festivalOffset.Open(view ? std::max(0, FirstReady(GiftsOf(*view, festivalTab))) / kPageGifts : 0);
}

// The pointers lead into view.gifts, so the result must not outlive the view or a change to its
// gifts.
Festival::Gifts Festival::GiftsOf(const FestivalView& view, int tab) {
    Gifts gifts;
    for (const FestivalGift& gift : view.gifts) {
        if (gift.kind.starts_with(GiftKinds[tab])) gifts.push_back(&gift);
    }
    return gifts;
}

int Festival::FirstReady(const Gifts& gifts) {
    const auto ready = std::find_if(gifts.begin(), gifts.end(), [](const FestivalGift* gift) { return gift->ready; });
    return ready == gifts.end() ? -1 : static_cast<int>(ready - gifts.begin());
}

std::string Festival::EndDate(const FestivalView& view) {
    return FairTime(SeasonEnds(view), "MM-dd");
}

// The tiers keep the view's order. DrawOutlook uses both counts as positions in that list, which
// fits only if the needs rise from tier to tier.
Festival::Outlook Festival::OutlookOf(const FestivalView& view) const {
    Outlook outlook{.secondsLeft = std::max<int64_t>(0, SeasonEnds(view) - session.Now())};
    for (const FestivalGift& gift : view.gifts) {
        if (gift.kind != GiftKinds[kExtra]) continue;
        outlook.tiers.push_back(&gift);
        outlook.reached += gift.have >= gift.need;
        outlook.reachable += gift.need <= view.ceiling;
    }
    return outlook;
}

Action Festival::Selecting(int tab) {
    return [this, tab] {
        festivalTab = tab;
        festivalOffset.Rewind();
        CloseConfirmation();
        shell.Draw();
    };
}

// Everything is captured by copy because the tap comes after the drawing code, and its arguments,
// are done.
Action Festival::Sending(std::string action, int arg, std::string key) {
    return [=, this] {
        CloseConfirmation();
        courier.Call({.op = "festival", .action = action, .text = key, .arg = arg});
    };
}

}  // namespace jichuan
