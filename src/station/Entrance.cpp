/*
 * Draws the shared sign-in and registration form and turns what is typed into a connection
 * attempt. Enter picks the layout from session.page, while the fields write straight into
 * StationChoice and the session, so a redraw keeps their contents. Submit connects at once from
 * the login page; from the register page it raises choice.choosing, and the next Enter shows the
 * path chooser instead of the form. RegisterBack undoes these steps one at a time.
 */
#include "station/Entrance.h"

#include "base/Text.h"
#include "station/Bulletin.h"
#include "station/Identity.h"
#include "station/NetworkCheck.h"
#include "station/StationChoice.h"

namespace jichuan {
namespace {

struct PortButton {
    const char* label;
    float x;
    int port;
};

// The buttons are 184 wide and start 196 apart, which leaves a gap of 12: the first ends at 256
// and the next begins at 268.
constexpr PortButton kPorts[] = {
    {"普通 18770", 72, 18770},
    {"山间 18772", 268, 18772},
    {"清溪 18774", 464, 18774},
};

}  // namespace

Entrance::Entrance(const Feature& feature, StationChoice& choice, NetworkCheck& networkCheck, Bulletin& bulletin,
                   Identity& identity)
    : Feature(feature),
      choice(choice),
      networkCheck(networkCheck),
      bulletin(bulletin),
      identity(identity),
      chooser(feature, choice) {}

void Entrance::Enter() {
    const bool login = session.page == "login";
    // The flag counts only on the register page; the login form is drawn whatever its value.
    if (!login && choice.choosing) return chooser.SelectPath();

    ui.Box(-1200, -1200, 3120, 3680, {0.983f, 0.959f, 0.914f, 0.56f}, 0);
    StationPicker(login);
    DrawAccount();
    login ? DrawLogin() : DrawRegister();
    ui.QuietLink("返回", 106, 1033, 222, 92, Back(), 29);
    ui.Diamond(360, 1079, 8, Gold);
    ui.QuietLink(login ? "注册新账号" : "已有账号", 379, 1033, 235, 92, Link(login ? "register" : "login"), 29);
}

void Entrance::RegisterBack() {
    // Leaving the chooser keeps the password, as the same form comes back. Leaving the form wipes
    // it.
    if (choice.choosing) {
        choice.choosing = false;
        shell.Draw();
    } else {
        Wipe(choice.password);
        shell.Go("login");
    }
}

void Entrance::StationPicker(bool login) {
    const auto check = [this] {
        // Updates open only if the chosen address can be resolved.
        if (choice.ResolveEndpoint()) networkCheck.OpenUpdates(true);
    };
    ui.T(login ? "登录驿站" : "注册账号", 78, 105, 220, 97, 47, Ink, Left, true);
    const Action switchKind = [this] { choice.SwitchKind(); };
    ui.QuietLink(choice.customStation ? "云端选服" : "自选地址", 301, 119, 128, 84, switchKind, 24);
    ui.QuietLink("检测", 431, 119, 90, 84, check, 25);
    const Action notice = [this] { bulletin.ReadNotice(); };
    ui.QuietLink("驿站公告", 524, 119, 134, 84, notice, 25);

    if (choice.customStation) {
        DrawPrivateStation();
        ui.T("自选地址仅用于可信内网，请用测试口令。", 68, 565, 584, 52, 22, Gold);
    } else {
        DrawWorldCard(1, 78);
        DrawWorldCard(2, 368);
        ui.T("两服进度分开保存，老玩家请回原服登录。", 62, 565, 596, 52, 23, Gold);
    }
}

void Entrance::DrawPrivateStation() {
    for (const PortButton& button : kPorts) {
        // The button is copied into the action, which runs long after the loop has ended.
        const Action pick = [this, button] { choice.SwitchPort(button.port); };
        ui.QuietLink(button.label, button.x, 214, 184, 77, pick, 24);
    }
    // A password typed for one station must not go to another.
    const auto edited = [this](const std::string& text) {
        session.url = text;
        Wipe(choice.password);
        // Wiping the stored password leaves the typed characters in the field, so that is emptied
        // too. This field is created later, in DrawAccount, which is why the handle is read when
        // the address is edited and not when the page is drawn.
        if (passwordField) passwordField->SetText("");
    };
    ui.T("地址", 80, 299, 88, 74, 29, Ink, Left, true);
    ui.Field(session.url, "填写开服电脑 IP，再选端口", 165, 299, 475, 74, edited, false, 170);
}

void Entrance::DrawWorldCard(int world, float x) {
    // The chosen card gets a red name, a diamond and an underline; the other gets a pale veil over
    // its picture.
    const bool chosen = choice.ChosenWorld() == world;
    ui.Place(0, x + 5, 222, 264, 87, world == 1 ? 0 : 1);
    Label& name = ui.T(WorldName(world), x + 6, 307, 262, 57, 30, chosen ? Red : Ink, Mid, true);
    if (chosen) {
        ui.Diamond(x + 56, 335, 10, Red);
        ui.Box(x + 78, 362, 118, 3, Red, 0);
    } else {
        ui.Box(x + 5, 222, 264, 87, {0.983f, 0.958f, 0.909f, 0.38f}, 0);
    }
    // The mark for the last world used is independent of the choice, so it can sit on the card
    // that is not chosen.
    if (choice.LastWorld() == world) ui.Stroke(ui.T("上次", x + 8, 222, 76, 42, 21, Ink), Cream);
    const Action choose = [this, world] { choice.ChooseStation(choice.worlds.Address(world), false); };
    // The area runs from 216 to 368, so it takes in the picture, the name and the underline as one
    // target.
    ui.TapArea(x, 216, 274, 152, choose, &name);
}

void Entrance::DrawAccount() {
    const auto nameEdited = [this](const std::string& text) { choice.loginName = text; };
    const auto passwordEdited = [this](const std::string& text) { choice.password = text; };
    ui.T("账号", 80, 388, 88, 74, 29, Ink, Left, true);
    ui.Field(choice.loginName, "2 至 12 字", 165, 388, 475, 74, nameEdited, false, 12);
    ui.T("口令", 80, 477, 88, 74, 29, Ink, Left, true);
    // The handle is kept for two uses: submitting from the field, and emptying it when a private
    // address changes.
    passwordField = ui.Field(choice.password, "至少 6 位", 165, 477, 475, 74, passwordEdited, true, 64);
    passwordField->onSubmit = [this] { Submit(); };
}

void Entrance::DrawLogin() {
    ui.Actor(Figure::Bluewing, 212, 787, 156, false);
    const Action forgot = [this] { identity.OpenIdentity(true); };
    ui.QuietLink("忘记口令", 353, 650, 242, 85, forgot, 30);
    ui.T("用恢复码重设", 325, 732, 298, 51, 23, Gold);
    ui.T("仅限联网游玩，模拟充值不扣款。", 60, 826, 600, 60, 23, Green);
    // A private station is not one of the numbered worlds, so the caption names none.
    const std::string caption = choice.customStation ? "登录" : "登录 · " + WorldName(choice.ChosenWorld());
    DrawSubmit(caption);
}

void Entrance::DrawRegister() {
    ui.Actor(Figure::Ali, 213, 799, 179, false, 0);
    ui.T("一人一盏灯", 304, 639, 322, 80, 40, Ink, Mid, true);
    ui.T("账号就是角色名。\n选好心法后再创建角色。", 294, 721, 346, 90, 25, Gold);
    ui.T("请使用专用测试口令，记好所选驿站。", 60, 826, 600, 60, 23, Green);
    // The caption names the next step because nothing is sent from this form yet.
    DrawSubmit("选择心法");
}

void Entrance::DrawSubmit(std::string_view caption) {
    const Action submit = [this] { Submit(); };
    ui.Ribbon(caption, 154, 910, 412, 94, submit, 39);
}

// A registration goes by way of the path chooser.
void Entrance::Submit() {
    // Call would drop a second request anyway, but without this check a registration could still
    // switch to the chooser during an exchange.
    if (session.busy) return;
    if (session.page == "login") return courier.Connect();
    // The account is resolved before the chooser opens, so a failure leaves the player on the
    // form. Connect resolves it once more before sending.
    if (!choice.ResolveAccount()) return;
    choice.choosing = true;
    shell.Draw();
}

}  // namespace jichuan
