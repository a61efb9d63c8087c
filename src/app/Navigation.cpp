// Moving through the back stack, and what leaving a page or signing out resets.
#include "app/Trail.h"
#include "base/RaisedFlag.h"

namespace jichuan {

void Trail::ChangeRoute(std::string target) {
    const std::string& leaving = session.page;
    if (leaving == "identity") station.identity.ClearIdentity();
    if (leaving == "roam") roaming.DropAnswer();
    if (leaving == "social") social.DropQuestions();
    if (leaving == "helpdesk") helpDesk.ResetHelp();
    if (leaving == "inbox") mailbox.FoldLetter();

    dialogs.Close();
    growth.ResetGrowth();
    market.ResetMarket();
    store.CloseSheets();
    arena.DropOrder();

    if (target == "home" || target == "title" || !session.h) {
        routes.Clear();
    } else if (!session.returning) {
        routes.Record(leaving, target);
    }
}

void Trail::GoReturning(std::string target) {
    const RaisedFlag returning(session.returning);
    Go(std::move(target));
}

void Trail::RootPage(std::string target) {
    if (target == session.page) {
        home.Recentre();
        return;
    }
    routes.Clear();
    GoReturning(std::move(target));
    // A move along the back stack keeps the site shown, but a root page starts afresh; not when the move was refused.
    if (session.page == "roam") {
        roaming.OpenRoaming();
        Draw();
    }
}

void Trail::ReturnPage() {
    GoReturning(routes.Pop());
}

void Trail::AskSignOut() {
    const char* body = ReadyDot("calendar") ? "日历里还有礼可领，部分功课零点重置。退出后需重新登录。"
                                            : "退出当前账号，联网进度保留在驿站。再次进入时需要输入口令。";
    Ask(std::string(kSignOutQuestion), body, "回到标题", Art::Goose, [this] { BackTitle(); });
}

void Trail::BackTitle() {
    session.autoPlay = false;
    night.watch.StopNightWatch();
    station.SignOut();
    ResetRoutes();
    Go("title");
}

void Trail::RequireLogin() {
    BackTitle();
    Go("login");
    Tell("请连接驿站并登录账号");
}

// Nothing of one account's pages may show through to the next.
void Trail::ResetRoutes() {
    session.returning = false;
    routes.Clear();
    dialogs.Close();
    hub.SignOut();
    home.SignOut();

    // Growth
    growth.ResetGrowth();
    cultivation.SignOut();
    workshop.SignOut();
    market.SignOut();
    bag.SignOut();
    store.SignOut();

    // Journey
    trailbook.ResetTrailbook();
    fight.SignOut();
    trips.SignOut();
    hearth.SignOut();
    storybook.ForgetEntry();

    // Community
    chatPulse.ResetChatPulse();
    social.SignOut();
    helpDesk.ResetHelp();
    mailbox.SignOut();
    arena.SignOut();
    league.SignOut();

    // Calendar
    calendar.SignOut();
    tray.SignOut();
    festival.SignOut();
    lights.SignOut();

    // Updates
    events.SignOut();
}

}  // namespace jichuan
