/*
 * Finds out whether a station can be read from and written to, and records the outcome in test for
 * the page to show. A check first fetches the bulletin and, if the station is open, sends a
 * registration that is meant to be refused. It runs as a coroutine, and probeNumber tells it after
 * each wait whether its result is still wanted. The same methods switch the page's tabs and
 * remember where the player came from.
 */
#include "station/NetworkCheck.h"

#include "engine/Engine.h"
#include "station/ReplyChecks.h"
#include "station/StationChoice.h"
#include "station/StationLink.h"
#include "wire/Request.h"

namespace jichuan {
namespace {

constexpr int kCheckSeconds = 8;
constexpr int kProbeBytes = 32768;
// No station has this world, so a working one refuses the registration, and the refusal proves the way there and back.
constexpr int kNoSuchWorld = 99;

}  // namespace

void NetworkCheck::OpenUpdates(bool network) {
    if (session.InStation() || session.busy || editions.fetching()) return;
    // A change of tab also comes through here; without this test it would replace the remembered
    // page with "title".
    if (session.page != "updates") {
        serviceOrigin = session.page == "login" || session.page == "register" ? session.page : "title";
    }
    session.page = "updates";
    diagnostic = network;
    if (network) {
        // A player coming from the title page has not picked a station on the way, so world 1
        // stands in.
        testStation = serviceOrigin == "title" ? choice.worlds.Address(1) : session.url;
        CheckNow();
    } else {
        shell.Draw();
        editions.tabOpened();
    }
}

void NetworkCheck::Diagnose(const std::string& issue, const std::string& title) {
    serviceOrigin = session.page == "register" ? "register" : "login";
    testStation = session.url;
    // The fields not named are reset too: route becomes empty and reachable false, so no earlier
    // result shows through.
    test = {.reason = title + "  ·  " + issue, .notice = "尚未检测", .post = "尚未检测"};
    diagnostic = true;
    session.page = "updates";
    shell.Draw();
}

void NetworkCheck::LeaveUpdates() {
    // During a download the first call only cancels it and stays on the page.
    if (editions.fetching()) return editions.abortDownload();
    probing = false;
    // Makes a check in flight drop its result. Such a check leaves probing as it is, which is why
    // it is cleared just above.
    ++probeNumber;
    session.page = serviceOrigin;
    shell.Draw();
}

void NetworkCheck::CheckNow() {
    if (!diagnostic) {
        editions.checkEdition();
    } else if (!probing) {
        engine.routines.Start(TestRoute());
    }
}

Routine NetworkCheck::TestRoute() {
    const int run = ++probeNumber;
    probing = true;
    test = {.reason = "检测过程不会创建账号。", .notice = "查询中…", .post = "等候公告"};
    shell.Draw();

    StationLink bulletin = BulletinLink(engine, testStation, kCheckSeconds);
    co_await bulletin.Send();
    // Returns without clearing probing, because a newer check may have set it again.
    if (run != probeNumber) co_return;

    if (ReadBulletin(bulletin)) {
        test.post = "查询中…";
        shell.Draw();
        const Request request{.op = "register", .world = kNoSuchWorld};
        StationLink probe(engine, testStation + "/api", ToJson(request), kCheckSeconds, kProbeBytes);
        co_await probe.Send();
        if (run != probeNumber) co_return;
        ReadProbe(probe);
    }
    probing = false;
    shell.Draw();
}

// True when the station is there and open.
bool NetworkCheck::ReadBulletin(const StationLink& link) {
    const std::optional<Station> station = NoticeFrom(link);
    const int cloud = choice.worlds.CloudId(testStation);
    // CloudId gives 0 for an address of the player's own, where any world is accepted. A listed
    // address must report its own world: if 2 is expected and 3 answers, the check fails.
    if (!station || (cloud != 0 && station->world != cloud)) {
        test = {.reason = "当前网络未取得所选驿站的有效公告。", .notice = LinkIssue(link), .post = "未发送"};
        return false;
    }
    test.notice = WorldName(station->world) + "  " + station->version;
    test.route = cloud == 0 ? "自选地址" : link.Direct() ? "备用线路 · HTTPS" : "常用线路 · HTTPS";
    if (!station->bulletin->maintenance) return true;

    test.post = "维护中";
    test.reason = "请等待维护结束再进入。";
    return false;
}

// Just the refusal for an unknown world counts as success. Being told to slow down shows that
// something answered, but it still leaves reachable false.
void NetworkCheck::ReadProbe(const StationLink& link) {
    const std::optional<Reply> reply = ReplyFrom(link);
    test.reachable = reply && reply->code == Code::kWorld;
    if (test.reachable) {
        test.post = "可连接";
        test.reason = "双向通信正常，可返回选服注册或登录。";
    } else {
        test.post = reply && reply->code == Code::kRate ? "请稍后重试" : LinkIssue(link);
        test.reason = "接口探测未通过，请稍后再试。";
    }
}

}  // namespace jichuan
