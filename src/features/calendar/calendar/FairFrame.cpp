/*
 * Draws the banner and the missing-data panel of two pages, and decides when the shown page is due
 * to be fetched again. ShowToday sets the expiry to the next midnight, replacing whatever was
 * there, so ExpireAt, which can only bring it forward, has to come after it. Opening and Answered
 * clear a failure; while one stands, RefreshDue stays false.
 */
#include "features/calendar/calendar/FairFrame.h"

#include <algorithm>

#include "base/Days.h"
#include "station/StationAddress.h"

namespace jichuan {
namespace {

constexpr double kRetrySeconds = 30;

const char* PageKey(bool parcel) {
    return parcel ? "parcel" : "calendar";
}

}  // namespace

void FairFrame::FairHead(std::string_view name, bool parcel) {
    ui.Blocker(0, -ui.Margin(), 720, 1280 + 2 * ui.Margin(), {0.9767f, 0.9541f, 0.9123f, 0.75f});
    ui.B("返回", 14, 14, 112, 76, Back(), Green);
    ui.T(name, 136, 6, 250, 90, 53, Ink, Left, true);
    ui.T(session.net->linked ? WorldName(session.net->world) : "本服旅程", 386, 14, 206, 38, 23, Green, Right);
    ui.T("北京时间  " + FairTime(session.Now(), "HH:mm"), 386, 52, 206, 36, 22, Gold, Right);
    ui.B("刷新", 602, 14, 104, 76, Link(PageKey(parcel)), Green);
    ui.Raw(ui.ReadPainting("fair"), 0, 102, 720, 200, {0, parcel ? 0.004f : 0.504f, 1, 0.492f});
    ui.StoreLine(301, 0, 720);
}

void FairFrame::FairUnavailable(bool parcel) {
    const std::string waiting = std::string("正在取回") + (parcel ? "礼单" : "日历");
    ui.Icon(Art::Letter, 270, 440, 180);
    ui.T(fairFailed ? "驿站未回信" : waiting, 60, 650, 600, 84, 46, Green, Mid, true);
    ui.T(fairFailed ? "请核对网络后刷新，未收到回执时先查行囊。" : "以驿站传回的时间和进度为准", 50, 744, 620, 60, 27,
         Gold);
    ui.B("再取一次", 210, 870, 300, 96, Link(PageKey(parcel)));
}

void FairFrame::Opening(double patience) {
    fairFailed = false;
    fairRetry = Time() + patience;
}

void FairFrame::Answered() {
    fairFailed = false;
    shell.Draw();
}

void FairFrame::ShowToday() {
    fairShown = session.Today();
    fairRefresh = FairAt(int64_t{fairShown} + 1);
}

void FairFrame::ExpireAt(int64_t moment) {
    fairRefresh = std::min(fairRefresh, moment);
}

bool FairFrame::RefreshDue() {
    if (Time() < fairRetry || FingerDown() || fairFailed) return false;
    // A new day or a passed expiry is enough. Saying yes moves the retry time on by 30 seconds, so
    // asking in every frame does not give a yes each time, and the caller must act on the one it
    // gets.
    if (fairShown == session.Today() && session.Now() < fairRefresh) return false;
    fairRetry = Time() + kRetrySeconds;
    return true;
}

}  // namespace jichuan
