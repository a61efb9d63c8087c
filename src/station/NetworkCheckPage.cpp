/*
 * Draws the updates page: two tabs, the card of the one in view, and the controls below. What is
 * shown follows from diagnostic, the findings in test and the editions hooks. Taps go to
 * OpenUpdates, CheckNow and LeaveUpdates, which change that state and redraw.
 */
#include "base/Text.h"
#include "engine/Engine.h"
#include "station/CourierPicture.h"
#include "station/NetworkCheck.h"
#include "station/StationChoice.h"

namespace jichuan {

void NetworkCheck::UpdatePage() {
    // Read once, so that the way back and the controls disappear together while a pack is
    // downloading.
    const bool fetching = editions.fetching();
    ui.Box(-1200, -1200, 3120, 3680, {0.983f, 0.959f, 0.914f, 0.76f}, 0);
    const Action leave = [this] { LeaveUpdates(); };
    if (!fetching) ui.QuietLink("返回", 20, 15, 120, 86, leave, 29);
    ui.T("更新与检测", 163, 8, 318, 98, 47, Ink, Left, true);
    // The two literals are joined at compile time, so JICHUAN_VERSION has to be a string literal.
    ui.T("客户端  " JICHUAN_VERSION, 440, 23, 238, 66, 23, Gold, Right);
    CourierPicture(ui, !diagnostic, 121, 231);

    DrawTab("画卷更新", 47, false);
    ui.Diamond(360, 401, 8, Gold);
    DrawTab("网络检测", 387, true);
    if (diagnostic) {
        DiagnosticCard();
    } else {
        editions.editionCard();
    }
    if (!fetching) DrawControls();
}

void NetworkCheck::DrawTab(std::string_view label, float x, bool network) {
    // True for exactly one of the two tabs. Its underline is centred: 88 + 110 + 88 makes the
    // width of 286.
    const bool shown = network == diagnostic;
    Label& caption = ui.T(label, x, 360, 286, 80, shown ? 35 : 31, shown ? Red : Green, Mid, true);
    if (shown) ui.Box(x + 88, 438, 110, 3, Red, 0);
    const auto open = [this, network] {
        // Read at the tap, not at the draw. OpenUpdates may change testStation, which a running
        // check still needs for its second request.
        if (!probing) OpenUpdates(network);
    };
    ui.TapArea(x, 361, 286, 87, open, &caption);
}

void NetworkCheck::DiagnosticCard() {
    const int cloud = choice.worlds.CloudId(testStation);
    ui.T(cloud != 0 ? WorldName(cloud) : "自选驿站", 57, 497, 328, 83, 42, Ink, Left, true);
    ui.T(test.route, 346, 505, 309, 69, 24, Green, Right);
    ui.Box(53, 591, 613, 2, Rule, 0);
    ui.T("驿站公告", 60, 618, 167, 70, 28, Gold, Left);
    ui.T(test.notice, 221, 618, 438, 70, 29, Ink, Right);
    ui.T("注册接口", 60, 700, 167, 70, 28, Gold, Left);
    ui.T(test.post, 221, 700, 438, 70, 29, Ink, Right);
    ui.Box(53, 793, 613, 2, Rule, 0);
    // Stays red while a check is still running, because reachable turns true only at its end.
    ui.T(test.reason, 59, 802, 599, 105, 28, test.reachable ? Green : Red);
    ui.T(Advice(), 67, 906, 586, 156, 26, Gold);
}

// The first match wins. A TLS problem comes first, as its remedy lies in the device's clock and
// not in the address. Failures are then told apart by whether the address is a listed world or the
// player's own.
const char* NetworkCheck::Advice() const {
    if (Contains(test.notice, "TLS") || Contains(test.post, "TLS")) {
        return "检查模拟器的日期和时区，开启自动校时。请勿忽略证书错误。";
    }
    if (test.reachable) return "这次检测没有提交账号或口令。若曾提交过注册，请先在同一驿站尝试登录。";
    if (choice.worlds.CloudId(testStation) != 0) {
        return "用模拟器浏览器打开下方下载页。若也打不开，请检查模拟器网络，或切换网络再检测。";
    }
    return "确认电脑已开服。模拟器中的本机地址指向模拟器自身，请填写开服电脑的局域网地址。";
}

void NetworkCheck::DrawControls() {
    const Action check = [this] { CheckNow(); };
    const Action download = [this] { engine.OpenAddress(choice.deployment.DownloadPage()); };
    // When the card makes an offer of its own, the large ribbon gives way to two equal links. The
    // network tab keeps the ribbon, and CheckNow picks the kind of check from the tab in view.
    if (!diagnostic && editions.newerOffered()) {
        ui.QuietLink("打开下载页", 90, 1113, 250, 94, download, 28);
        ui.Diamond(360, 1160, 8, Gold);
        ui.QuietLink("检查更新", 380, 1113, 250, 94, check, 28);
    } else {
        ui.Ribbon(diagnostic ? "重新检测" : "检查更新", 172, 1078, 376, 90, check, 35);
        ui.QuietLink("打开下载页", 212, 1170, 296, 89, download, 27);
    }
}

}  // namespace jichuan
