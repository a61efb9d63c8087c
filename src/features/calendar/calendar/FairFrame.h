#pragma once

#include <cstdint>
#include <string_view>

#include "ui/Context.h"

namespace jichuan {

// What the calendar and the gift tray share: the banner, the panel that stands in for missing data, and when to fetch
// again.
class FairFrame : Context {
public:
    explicit FairFrame(const Context& context) : Context(context) {}

    void FairHead(std::string_view name, bool parcel);
    void FairUnavailable(bool parcel);

    // A page is being opened, and should not fetch by itself for that many seconds.
    void Opening(double patience);
    // What is shown is good until midnight, or until an earlier moment given to `ExpireAt`.
    void ShowToday();
    void ExpireAt(int64_t moment);
    int ShownDay() const { return fairShown; }
    // Whether to fetch again now. Having said so, it stays silent for a while.
    bool RefreshDue();

    // The page's request has succeeded: redraws.
    void Answered();
    void Fail() { fairFailed = true; }
    bool Failed() const { return fairFailed; }

private:
    int fairShown = 0;
    int64_t fairRefresh = 0;
    double fairRetry = 0;     // frame time
    bool fairFailed = false;  // then only the player asks again
};

}  // namespace jichuan
