/*
 * Fetches a station's notice, draws it as a page and finds the way back out. ReadNotice starts
 * FetchNotice, which hands a usable answer to ShowNotice; Courier goes straight to ShowNotice when
 * a station answers that it is under maintenance. The stored station decides the wording and,
 * through InMaintenance, where CloseNotice may lead. beforeNotice must be settled before
 * session.page becomes "notice", or the way back is lost.
 */
#include "station/Bulletin.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "station/Curtain.h"
#include "station/Identity.h"
#include "station/NetworkCheck.h"
#include "station/ReplyChecks.h"
#include "station/StationChoice.h"
#include "station/StationLink.h"
#include "station/Times.h"

namespace jichuan {
namespace {

Node& DrawWaiting(Kit& ui) {
    Node& curtain = AddCurtain(ui);
    Kit::Inside inside(ui, curtain);
    ui.Box(78, 563, 564, 109, Dark);
    ui.T("正在查询驿站…", 91, 567, 538, 95, 34, Cream);
    return curtain;
}

}  // namespace

// The caller supplies the sandbox mark because it may know it from elsewhere: Courier also looks
// at the shop of a reply.
Station StationOf(const Reply& reply, bool sandbox) {
    return {reply.world, reply.linked, reply.version, sandbox, reply.now, reply.bulletin};
}

Bulletin::Bulletin(const Context& context, StationChoice& choice, NetworkCheck& networkCheck, Identity& identity)
    : Context(context), choice(choice), networkCheck(networkCheck), identity(identity) {}

void Bulletin::ReadNotice() {
    if (!session.busy && choice.ResolveEndpoint()) engine.routines.Start(FetchNotice());
}

Routine Bulletin::FetchNotice() {
    // Courier::Call drops requests while this is set, so nothing else can be sent during the wait.
    session.busy = true;
    // Held by handle because a redraw during the wait takes the curtain away; RemoveCurtain then
    // does nothing.
    const Handle<Node> curtain = DrawWaiting(ui);
    StationLink link = BulletinLink(engine, session.url);
    co_await link.Send();
    session.busy = false;
    RemoveCurtain(curtain);

    // Without a usable notice, a signed-in player keeps the page and gets a message, while a
    // signed-out one is led to the network diagnosis.
    if (auto info = NoticeFrom(link)) {
        ShowNotice(std::move(*info));
    } else if (session.h) {
        shell.Tell(LinkIssue(link));
    } else {
        networkCheck.Diagnose(LinkIssue(link), "未查到驿站公告");
    }
}

void Bulletin::ShowNotice(Station info) {
    // The identity page is cleared and cannot be returned to, so "more" or "login" stands in for
    // it. A refresh on the notice page leaves beforeNotice alone; otherwise the notice would
    // become its own way back.
    if (session.page == "identity") {
        identity.ClearIdentity();
        beforeNotice = session.h ? "more" : "login";
    } else if (session.page != "notice") {
        beforeNotice = session.page;
    }
    session.autoPlay = false;
    station = std::move(info);
    session.page = "notice";
    shell.Draw();
}

void Bulletin::CloseNotice() {
    // Without a hero only the two sign-in pages can be opened, so a leftover "home" or "more" ends
    // at "login".
    if (!session.h) return shell.Go(beforeNotice == "register" ? "register" : "login");
    if (!InMaintenance()) return shell.Go(beforeNotice);
    // The page it came from might ask the closed station for something at once, and so lead straight back here.
    session.page = session.h->fighting ? "fight" : "home";
    shell.Draw();
}

bool Bulletin::InMaintenance() const {
    // False until a station has been stored, and for a station without a bulletin.
    return station && station->bulletin && station->bulletin->maintenance;
}

void Bulletin::NoticePage() {
    const Station info = station.value_or(Station{});
    ui.Box(-1000, -1000, 2720, 3280, {0.983f, 0.959f, 0.914f, 0.74f}, 0);
    DrawHeading(info);
    DrawNews(info);
    DrawFooter();
}

void Bulletin::DrawHeading(const Station& info) {
    const bool closed = InMaintenance();
    const Color state = closed ? Red : Green;
    ui.Icon(closed ? Art::Bell : Art::Letter, 71, 121, 74);
    ui.T(info.linked ? WorldName(info.world) : "驿站公告", 158, 111, 336, 94, 50, Ink, Left, true);
    ui.Diamond(527, 160, 10, state);
    ui.T(closed ? "维护中" : "可连接", 547, 127, 100, 64, 26, state, Left);
    ui.T(fmt::format("{}    ·    {}    ·    北京时间 {}", info.sandbox ? "模拟服" : "普通服", info.version,
                     NoticeTime(info.now)),
         76, 219, 568, 58, 22, Gold);
    ui.Box(80, 300, 560, 2, Rule, 0);
}

void Bulletin::DrawNews(const Station& info) {
    // A missing bulletin and one with an id below 1 are drawn alike if the default id is below 1:
    // the world's name takes the place of the title.
    const BulletinView news = info.bulletin.value_or(BulletinView{});
    ui.T(news.id < 1 ? WorldName(info.world) : news.title, 80, 346, 560, 86, 38, Ink, Mid, true);
    if (news.id < 1) {
        ui.Actor(Figure::Bluewing, 364, 661, 172);
        ui.T("目前没有新公告", 92, 712, 536, 63, 29, Green);
    } else {
        ui.T(NoticeTime(news.starts) + "  至  " + NoticeTime(news.ends), 89, 436, 542, 48, 23, Gold);
        ui.T(news.body, 84, 514, 552, 296, 27, Ink, Align::UpperLeft);
    }
}

void Bulletin::DrawFooter() {
    const bool closed = InMaintenance();
    ui.T(closed ? "维护结束后请刷新。未提交的操作需重新确认。" : "进入游戏后，可从「百事」再次查看。", 65, 827, 590, 93,
         24, closed ? Red : Gold);
    const Action refresh = [this] { ReadNotice(); };
    ui.QuietLink("刷新公告", 76, 968, 224, 90, refresh, 29);

    const char* const signedIn = closed ? "返回游戏" : "继续旅程";
    const char* const signedOut = beforeNotice == "register" ? "返回注册" : "返回登录";
    const Action close = [this] { CloseNotice(); };
    ui.Ribbon(session.h ? signedIn : signedOut, 332, 968, 306, 90, close, 33);
    const Action signOut = [this] { shell.BackTitle(); };
    // While the station is closed, CloseNotice takes a signed-in player only to the fight or home,
    // so the way to the title is offered here.
    if (closed && session.h) ui.QuietLink("退出到标题", 222, 1080, 276, 85, signOut, 26);
}

}  // namespace jichuan
