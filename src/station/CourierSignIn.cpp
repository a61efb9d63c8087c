// The courier's way with sign-ins and registrations.
#include "base/Text.h"
#include "engine/Engine.h"
#include "station/Bulletin.h"
#include "station/Courier.h"
#include "station/Curtain.h"
#include "station/Identity.h"
#include "station/NetworkCheck.h"
#include "station/PostKeeper.h"
#include "station/ReplyChecks.h"
#include "station/ReplyListener.h"
#include "station/StationChoice.h"
#include "station/StationLink.h"

namespace jichuan {
namespace {

constexpr int kSignInSeconds = 15;

bool Registering(const Request& request) {
    return request.op == "register";
}

Label& DrawStatus(Kit& ui, Node& curtain, std::string_view text) {
    Kit::Inside inside(ui, curtain);
    ui.Blocker(-1000, -1000, 2720, 3280, C(0x000000, 0.14f));
    ui.Box(86, 578, 548, 104, C(0x153B32, 0.96f), 18);
    return ui.T(text, 64, 580, 592, 100, 32, Cream);
}

// Keeps a waiting player from submitting again.
void ShowProgress(Label& status, std::string_view doing, const Context& context) {
    status.SetText(doing);
    // The clock starts when this is called, so time spent on the probe does not count. At 2
    // seconds the first text still stands, from 3 the second shows and from 8 the warning.
    status.update = [&status, &context, start = context.Time()](float) {
        const double elapsed = context.Time() - start;
        if (elapsed >= 3) status.SetText(elapsed >= 8 ? "仍在连接，请勿重复提交" : "还在等驿站回信…");
    };
}

}  // namespace

void Courier::Connect() {
    StationChoice& choice = parts.choice;
    if (!choice.ResolveAccount()) return;
    // The page name doubles as the operation, so this must be called while "login" or "register"
    // is shown.
    Call({.op = session.page,
          .name = Trim(choice.loginName),
          .password = choice.password,
          .text = choice.deployment.platform,
          .path = choice.path,
          .world = choice.ChosenWorld()});
}

// A public world is asked who it is before it is sent a password. A sign-in is never posted twice.
Routine Courier::TransmitSignIn(Request request) {
    const char* const doing = Registering(request) ? "正在办理路引…" : "正在核对路引…";
    const Handle<Node> curtain = AddCurtain(ui);
    const Handle<Label> status = DrawStatus(ui, *curtain, doing);

    // World 0 has no number to compare with an answer, so it goes straight to the sign-in.
    if (request.world != 0) {
        // Asked here and again after the probe, since the answer may change during the wait. Both
        // checks lower session.busy themselves when they turn the player away, because Settle is
        // then not reached.
        if (TurnsAwayOldClient()) co_return;
        status->SetText("正在连接" + WorldName(request.world) + "…");
        StationLink probe = BulletinLink(engine, session.url);
        co_await probe.Send();
        if (!WorldIsOpen(request, probe) || TurnsAwayOldClient()) co_return;
    }

    // The label may have gone with its page while the probe was out.
    if (status) ShowProgress(*status, doing, *this);
    StationLink link(engine, session.url + "/api", ToJson(request), kSignInSeconds);
    // The link already has the written-out body, so this copy need not outlast the wait. Settle
    // and what follows get the request without its password.
    Wipe(request.password);
    co_await link.Send();
    RemoveCurtain(curtain);
    Settle(request, ReplyFrom(link), LinkIssue(link), false);
}

bool Courier::TurnsAwayOldClient() {
    if (!parts.networkCheck.UpgradeRequired()) return false;
    session.busy = false;
    shell.Draw();  // lifts the curtain even if a download keeps the updates page shut
    parts.networkCheck.OpenUpdates(false);
    return true;
}

bool Courier::WorldIsOpen(const Request& request, const StationLink& probe) {
    const std::optional<Station> station = NoticeFrom(probe);
    // A station that answers as world 1 when world 2 was asked for counts as not found, and the
    // password stays unsent.
    const bool found = station && station->world == request.world;
    if (found && !station->bulletin->maintenance) return true;

    session.busy = false;
    if (found) {
        parts.bulletin.ShowNotice(*station);
    } else {
        parts.choice.choosing = false;
        parts.networkCheck.Diagnose(LinkIssue(probe), Registering(request) ? "注册尚未发送" : "登录尚未发送");
    }
    return false;
}

// The account may exist by now, so the player is offered a sign-in with the same fields, not a second registration.
void Courier::SignInLost(const Request& request, const std::string& issue) {
    // A lost login created nothing, so a diagnosis is enough.
    if (!Registering(request)) return parts.networkCheck.Diagnose(issue, "登录回信中断");
    parts.choice.choosing = false;
    // The page must change before the offer below is taken up: Connect reads its operation from
    // it, and on "register" it would send the registration again.
    shell.Go("login");
    shell.Ask("注册结果待确认", issue + "。账号可能已经创建。可用刚才的账号和口令登录原驿站核对，不会重复注册。",
              "尝试登录", Art::Goose, [this] { Connect(); });
}

void Courier::CompleteSignIn(const Request& request, const Reply& reply) {
    session.retryAfterStage = -1;
    parts.identity.hasRecovery = reply.protectedAccount;
    parts.choice.RememberStation();
    // Kept until now so that a sign-in whose answer was lost could be tried again with the same
    // fields.
    Wipe(parts.choice.password);
    // Gives the notice page its station even if the player never fetched a bulletin.
    parts.bulletin.station = StationOf(reply, reply.shop && reply.shop->sandbox);
    session.postBox = reply.postBox;
    // The reply is already in the session at this point, so a bad box means signing out again,
    // before the listener hears of a sign-in.
    if (session.ReceiptStation() && !Session::ValidBox(session.postBox)) {
        return SignOutWith("驿站未能确认回执归属，请重新登录");
    }

    parts.listener.SignedIn(Registering(request));
    // The usual arrival waits if the keeper has an earlier write to recover.
    if (!parts.keeper.RecoverOnLogin()) parts.listener.Arrive(Registering(request), reply.message);
}

}  // namespace jichuan
