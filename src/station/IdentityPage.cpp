/*
 * Draws the account-protection page from the current state of Identity and connects its controls.
 * A signed-out player gets the password reset; otherwise the protection field picks one of five
 * panes. Text fields write straight into the members that RequestIdentity later checks and sends,
 * while buttons switch panes through ShowPane or send an operation through Submit. Positions are
 * absolute, so panes that share a block of fields have to keep its place free.
 */
#include <fmt/core.h>

#include "base/Text.h"
#include "station/Identity.h"
#include "station/StationChoice.h"
#include "station/Times.h"

namespace jichuan {
namespace {

// Tells devices of one kind apart by the end of their id: a Windows id of 32 characters ending in
// 7f3a becomes "Windows  ·  7f3a". The id is decoded first so that characters are counted, not
// bytes. An id of another length is left out, and an unknown platform is shown as an old client.
std::string DeviceName(const IdentitySession& row) {
    const char* const kind = row.platform == "windows" ? "Windows" : row.platform == "android" ? "安卓" : "旧版客户端";
    const std::u32string id = DecodeUtf8(row.device);
    return id.size() == 32 ? fmt::format("{}  ·  {}", kind, EncodeUtf8(id.substr(28))) : kind;
}

}  // namespace

void Identity::IdentityPage() {
    ui.Box(-1000, -1000, 2720, 3280, {0.122f, 0.182f, 0.168f, 0.62f}, 0);
    ui.Sheet(22, 37, 676, 1202);
    ui.Icon(Art::Goose, 58, 69, 85);
    ui.T(session.net ? "账号保护" : "找回口令", 154, 65, 361, 91, 51, Ink, Left, true);
    ui.B("返回", 528, 79, 127, 64, Back(), Green, 27);
    ui.Box(63, 165, 594, 2, {0.358f, 0.302f, 0.208f, 0.65f}, 0);

    // Tested before the switch, so that a signed-out player gets the reset whatever pane is set.
    if (!session.net) return DrawReset();
    switch (protection) {
    case Protection::Devices: return DrawDevices();
    case Protection::Change: return DrawChange();
    case Protection::Prepare: return DrawPrepare();
    case Protection::Confirm: return DrawConfirm();
    case Protection::Revoke: return DrawRevoke();
    }
}

// The action keeps its own copy of op because it runs after this call has returned. The entries
// are checked at the tap, not at the draw, so the button needs no disabled state.
Action Identity::Submit(std::string op) {
    return [this, op = std::move(op)] { RequestIdentity(op); };
}

// The device is captured by value: the list it came from may be replaced before the tap. Passing
// on a copy lets the same action run more than once.
Action Identity::ShowPane(Protection pane, std::optional<IdentitySession> device) {
    return [this, pane, device = std::move(device)] { ProtectionForm(pane, device); };
}

// Whoever is about to type a password should see where it will go.
void Identity::IdentityAddress() {
    const bool plain = StartsWithIgnoreCase(session.url, "http://");
    ui.Box(61, 190, 598, 146, Green, 16);
    ui.T(plain ? "局域网明文传输  ·  请使用测试口令" : "请核对驿站地址", 80, 200, 560, 46, 25, Yellow, Left);
    ui.T(session.url, 80, 245, 560, 79, 23, Cream, Left);
}

// Takes 122 units from y: the label, then at y + 49 a field 73 high. Callers place fields 141
// apart, which leaves a gap of 19.
void Identity::ProtectionField(std::string_view label, std::string_view hint, std::string& value, float y, int limit,
                               bool masked) {
    ui.T(label, 74, y, 582, 46, 26, Ink, Left);
    // Holds a reference to the edited string, so value must be a member that outlives the field,
    // never a local of the drawing method.
    const auto edited = [&value](const std::string& text) { value = text; };
    ui.Field(value, hint, 68, y + 49, 584, 73, edited, masked, limit);
}

void Identity::DrawReset() {
    IdentityAddress();
    ProtectionField("联网账号", "请输入注册时的名字", choice.loginName, 349, 12, false);
    // The default limit of 64 leaves room for separators: eight groups of four with seven hyphens
    // make 39 characters.
    ProtectionField("一次性恢复码", "八组字符，可省略短横线", rescueCode, 490);
    DrawNewPhrase("重设口令", "recover", "未预先启用恢复码？如还记得口令，可返回登录。");
}

void Identity::DrawChange() {
    IdentityAddress();
    ui.T("修改口令", 71, 355, 578, 72, 38, Green, Left, true);
    ui.T("联网账号    " + session.h->name, 73, 421, 574, 54, 26, Gold, Left);
    ProtectionField("当前口令", "请先验证你的身份", currentPhrase, 490);
    DrawNewPhrase("确认修改", "change", "更改口令不会影响角色与联网进度。");
}

// Shared by the reset and the change of password. It fills the page from 631 down, so both callers
// must end their own fields above that. op decides which proof goes along: the recovery code for
// "recover", the current password for "change".
void Identity::DrawNewPhrase(std::string_view button, std::string op, std::string_view note) {
    ProtectionField("新口令", "6 至 64 位，请勿与其他网站共用", newPhrase, 631);
    ProtectionField("确认新口令", "请再输入一次", repeatPhrase, 772);
    ui.T("更新成功后，所有设备都会下线，原恢复码失效。\n请重新登录并设置新的恢复码。", 72, 912, 576, 92, 24, Red);
    ui.B(button, 68, 1021, 584, 83, Submit(std::move(op)), Red, 35);
    ui.T(note, 67, 1120, 586, 68, 23, Gold);
}

// hasRecovery alters the wording but not the request. The code that "prepare" brings back is not
// yet in force: Adopt moves to the Confirm pane, and "confirm" sends the code back to have it
// enabled.
void Identity::DrawPrepare() {
    IdentityAddress();
    ui.Icon(Art::Lantern, 290, 376, 140);
    ui.T(hasRecovery ? "更换恢复码" : "设置恢复码", 75, 531, 570, 76, 43, Ink, Mid, true);
    ui.T("忘记口令时，可凭账号和恢复码重设口令。\n每个账号只能启用一个恢复码，用后失效。", 78, 620, 564, 106, 25,
         Green);
    ProtectionField("当前口令", "请输入当前口令以生成临时码", currentPhrase, 754);
    ui.T(hasRecovery ? "确认保存新码前，原恢复码仍然有效。" : "下一页只展示一次，请备好纸笔。", 70, 910, 580, 71, 26,
         Red);
    ui.B("生成临时码", 68, 1002, 584, 84, Submit("prepare"), Red, 36);
    ui.T("请勿将口令或恢复码交给任何人，包括客服。", 65, 1111, 590, 60, 23, Gold);
}

void Identity::DrawConfirm() {
    ui.T("请抄下这八组字符", 70, 204, 580, 76, 43, Ink, Mid, true);
    ui.T("仅在本页展示，离开或切到后台后将隐藏。", 68, 288, 584, 64, 25, Red);
    ui.Box(61, 375, 598, 231, Green, 18);
    ui.T("临时码    ·    尚未启用", 78, 390, 564, 46, 24, Yellow);
    const std::string code = CleanCode(rescueCode);
    // Lays the code out four groups to a row. Group 5 of a 32-character code goes to column 1 of
    // row 1, at x 221 and y 521. The division drops an incomplete group, and an empty code draws
    // no cells.
    for (int i = 0; i < std::ssize(code) / 4; ++i) {
        const float x = 79 + 142 * (i % 4);
        const float y = 449 + 72 * (i / 4);
        ui.Box(x, y, 135, 63, {0.134f, 0.230f, 0.215f}, 9);
        ui.T(code.substr(4 * i, 4), x, y, 135, 63, 36, Cream);
    }
    ui.T("请在北京时间 " + NoticeTime(confirmUntil) + " 前确认。\n启用后，先前的恢复码即刻失效。", 72, 628, 576, 105,
         26, Gold);
    // Nothing is compared while typing; Objection matches these four characters with the end of
    // the code when the button is tapped.
    ProtectionField("核对末组", "输入已抄下的最后四位", codeCheck, 756, 4);
    ui.T("持有此码的人可以重设口令，请单独妥善保管。", 69, 899, 582, 79, 24, Red);
    ui.B("已保存，启用新码", 68, 991, 584, 85, Submit("confirm"), Red, 35);
    ui.B("暂不启用", 204, 1105, 312, 65, Back(), Green, 27);
}

// One pane serves two operations. With a device in departing it sends "revoke" for that one,
// without it "others"; the texts and the operation test the same field and must stay in step.
void Identity::DrawRevoke() {
    ui.Actor(Figure::Bluewing, 357, 461, 188, false);
    ui.T(departing ? "让这台设备下线？" : "其他设备全部下线？", 65, 510, 590, 86, 42, Ink, Mid, true);
    ui.Box(68, 629, 584, 151, Pale);
    ui.T(departing ? DeviceName(*departing) : "只保留当前登录", 81, 644, 558, 60, 32, Green);
    ui.T(departing ? "北京时间 " + NoticeTime(departing->started) + " 登录" : "所有其他登录都将失效", 80, 704, 560, 57,
         25, Gold);
    ui.T("联网进度会保留。下线后仍可凭口令登录。\n若怀疑口令泄露，请及时修改口令。", 71, 812, 578, 116, 25, Red);
    ui.B("取消", 67, 987, 278, 86, Back(), Green, 33);
    ui.B("确认下线", 373, 987, 278, 86, Submit(departing ? "revoke" : "others"), Red, 33);
}

void Identity::DrawDevices() {
    DrawRecoveryCard();
    ui.B(hasRecovery ? "更换恢复码" : "设置恢复码", 61, 355, 289, 78, ShowPane(Protection::Prepare), Red, 32);
    ui.B("修改口令", 370, 355, 289, 78, ShowPane(Protection::Change), Green, 32);
    // The count is left out while the list is empty, since that means it has not arrived, not that
    // there are no devices.
    ui.T(devices.empty() ? "登录设备" : fmt::format("登录设备    {} / 4", devices.size()), 63, 459, 330, 62, 34, Ink,
         Left, true);
    ui.B("刷新", 526, 460, 131, 57, Submit("list"), Gold, 25);

    // Four rows are centred at 589, 703, 817 and 931, and the last card ends at 984. A fifth would
    // run into the button at 1018.
    for (int i = 0; i < std::ssize(devices); ++i) DrawDevice(devices[i], 589 + 114 * i);
    if (devices.empty()) {
        ui.Actor(Figure::Bluewing, 361, 789, 164, false);
        ui.T(session.busy ? "正在查询…" : "点击「刷新」查看登录设备", 76, 813, 568, 68, 28, Green);
    } else if (devices.size() == 1) {
        ui.T("仅当前设备登录", 64, 1016, 592, 75, 27, Green);
    } else {
        // Given no device, ShowPane leaves departing empty, which the Revoke pane takes as all the
        // others.
        ui.B("其他设备全部下线", 62, 1018, 596, 75, ShowPane(Protection::Revoke), Red, 31);
    }
    ui.T("时间均为北京时间。每次登录单独记一条，编号随登录更新。\n如有陌生记录，请修改口令并重新设置恢复码。", 56, 1112,
         608, 87, 22, Gold);
}

void Identity::DrawRecoveryCard() {
    ui.Box(60, 192, 600, 142, Green, 18);
    ui.T(session.h->name, 83, 201, 340, 56, 33, Cream, Left, true);
    ui.Box(431, 210, 205, 49, hasRecovery ? Color{0.132f, 0.234f, 0.215f} : Red);
    ui.T(hasRecovery ? "已有恢复码" : "未设恢复码", 435, 210, 197, 49, 24, hasRecovery ? Yellow : Cream);

    std::string note = hasRecovery ? "已启用的恢复码只可使用一次。" : "忘记口令时，只有提前保存的恢复码能帮你找回。";
    // The date is known once a list has arrived. Until then recoverySince is 0 and the general
    // sentence stays, even if hasRecovery is already set.
    if (recoverySince > 0) note = "恢复码启用于 " + NoticeTime(recoverySince) + "  ·  仅能使用一次";
    ui.T(note, 83, 266, 554, 53, 23, Cream, Left);
}

// The card runs from 49 above middle to 53 below it, with the name above the middle and the times
// below. The current device gets a mark in place of the sign-out button.
void Identity::DrawDevice(const IdentitySession& row, float middle) {
    ui.Box(61, middle - 49, 598, 102, row.self ? Color{0.930f, 0.927f, 0.862f} : Pale, 12);
    ui.T(DeviceName(row), 80, middle - 45, 414, 49, 29, Ink, Left);
    ui.T(NoticeTime(row.started) + " 登录   " + NoticeTime(row.expires) + " 到期", 80, middle, 424, 43, 20, Gold, Left);
    if (row.self) {
        ui.T("当前", 515, middle - 31, 127, 62, 29, Green, Mid, true);
    } else {
        ui.B("下线", 515, middle - 31, 127, 62, ShowPane(Protection::Revoke, row), Green, 26);
    }
}

}  // namespace jichuan
