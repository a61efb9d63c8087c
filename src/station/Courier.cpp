/*
 * Sends one request at a time and lets a reply replace the session's state only after checking it.
 * Call filters and stamps a request, Transmit posts it and Settle sorts the outcome into Fail or
 * Succeed; a sign-in goes through TransmitSignIn and joins the same path at Settle. Accept
 * installs the reply, after which the keeper, the sign-in step or the listener receives it. Call
 * raises session.busy, and every way out has to lower it, or no later request would leave.
 */
#include "station/Courier.h"

#include <algorithm>

#include "base/SecureRandom.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "rules/Core.h"
#include "station/Bulletin.h"
#include "station/Curtain.h"
#include "station/PostKeeper.h"
#include "station/ReplyChecks.h"
#include "station/ReplyListener.h"
#include "station/StationChoice.h"
#include "station/StationLink.h"
#include "station/Times.h"
#include "wire/Writes.h"

namespace jichuan {
namespace {

constexpr int kRequestSeconds = 6;
constexpr int kLogoutSeconds = 4;

Node& DrawWaiting(Kit& ui) {
    Node& curtain = AddCurtain(ui);
    Kit::Inside inside(ui, curtain);
    ui.Blocker(-1000, -1000, 2720, 3280, C(0x000000, 0.14f));
    ui.Stroke(ui.T("飞鸽传书中…", 64, 580, 592, 100, 40, Cream, Mid, true), Ink, 4);
    return curtain;
}

// Accept replaces session.net as a whole, so whatever a compact reply leaves out has to be copied
// from the previous one. These fields are overwritten even if the new reply filled them; only a
// party marked full is kept from it.
void CarryOver(const Reply& previous, Reply& compact) {
    compact.shop = previous.shop;
    compact.inbox = previous.inbox;
    compact.community = previous.community;
    compact.players = previous.players;
    compact.clans = previous.clans;
    compact.posts = previous.posts;
    compact.arena = previous.arena;
    compact.league = previous.league;
    compact.gifts = previous.gifts;
    if (!compact.party || !compact.party->full) compact.party = previous.party;
}

// Some stations send a record of zeros where they mean that there is none.
void DropEmptyKettle(std::optional<KettleView>& kettle) {
    if (!kettle) return;
    // Day 0 discards the whole kettle. With a real day, an inactive kettle whose run has leg 0 and
    // day 0 loses only its run and scene.
    if (kettle->day == 0) {
        kettle.reset();
    } else if (!kettle->active && kettle->run && kettle->run->leg == 0 && kettle->run->day == 0) {
        kettle->run.reset();
        kettle->scene.reset();
    }
}

// Takes its strings by value because the coroutine outlives the call that started it, and the
// session may have another address or token by then.
Routine Logout(Engine& engine, std::string server, std::string token) {
    StationLink link(engine, server + "/api", ToJson(Request{.op = "logout", .token = token}), kLogoutSeconds);
    co_await link.Send();
}

}  // namespace

bool SigningIn(const Request& request) {
    return request.op == "login" || request.op == "register";
}

void Courier::Send(std::string op, int target, std::string text) {
    Call({.op = std::move(op), .text = std::move(text), .target = target});
}

void Courier::Call(Request request) {
    if (session.busy) return;
    if (!SigningIn(request) && !session.InStation()) return shell.RequireLogin();
    if (!parts.listener.Admits(request)) return;
    // While a ticket is open, only "receipts" requests pass; the rest end in the keeper's check
    // view, so that a new write cannot overtake one whose outcome is unknown.
    if (parts.keeper.Ticket() && request.op != "receipts") return parts.keeper.HoldPost(PostView::Check);

    parts.listener.Sending(request);
    // Stamping comes before BeginPost, so that the keeper is given the request with its final rid
    // and rev.
    Stamp(request);
    const bool marked = session.ReceiptStation() && IsWrite(request.op, request.action);
    if (marked && !parts.keeper.BeginPost(request)) return;

    session.busy = true;
    engine.routines.Start(SigningIn(request) ? TransmitSignIn(std::move(request))
                                             : Transmit(std::move(request), marked));
}

void Courier::Stamp(Request& request) const {
    // An "act" with the action "sync" asks for the full state, other acts for a compact one that
    // Accept completes from the previous reply.
    request.compact =
        (request.op == "act" && request.action != "sync") || (request.op == "party" && request.action == "step");
    request.token = session.token;
    // A check goes under the number of the write that it asks about.
    if (request.op == "receipts" && request.action == "resolve") return;
    request.rid = RandomId();
    request.rev = session.net ? session.net->rev : 0;
}

// A write with a ticket is never posted twice: the player checks on it instead. Anything else gets one more try.
Routine Courier::Transmit(Request request, bool marked) {
    const Handle<Node> curtain = DrawWaiting(ui);
    // Written out once, before the loop, so that a second try carries the same rid as the first.
    const std::string body = ToJson(request);
    std::optional<Reply> reply;
    std::string issue;
    // Any reply that can be read ends the loop, even a refusal; only silence or an unreadable
    // answer uses up another try.
    for (int tries = marked ? 1 : 2; tries > 0 && !reply; --tries) {
        StationLink link(engine, session.url + "/api", body, kRequestSeconds);
        co_await link.Send();
        reply = ReplyFrom(link);
        issue = LinkIssue(link);
    }
    RemoveCurtain(curtain);
    Settle(request, std::move(reply), issue, marked);
}

void Courier::Settle(const Request& request, std::optional<Reply> reply, const std::string& issue, bool marked) {
    // Lowered first, because the steps below may want to send a request of their own.
    session.busy = false;
    const Reply* answer = reply ? &*reply : nullptr;
    // The keeper sees every outcome before anyone else, with a null answer when none came, and may
    // end the matter here.
    if (!parts.keeper.CheckPost(request, answer, marked)) return;
    if (!reply || !reply->ok) return Fail(request, answer, issue, marked);
    if (CheckSuccess(request, *reply)) Succeed(request, std::move(*reply));
}

void Courier::Fail(const Request& request, const Reply* reply, const std::string& issue, bool marked) {
    parts.listener.Failed(request, reply);
    session.autoPlay = false;

    const std::string code = reply ? reply->code : "";
    const std::string message =
        reply && !reply->message.empty() ? reply->message : "连接中断，请核对服务器地址并重试。联网进度以服务器为准。";
    // Without a reply the code stays empty, so a match here means that there is a reply to
    // dereference.
    if (code == Code::kMaintenance) return ShowMaintenance(request, *reply, marked);
    if (code == Code::kAuth) return SignOutWith(message);
    if (!reply && SigningIn(request)) return SignInLost(request, issue);
    if (parts.listener.ShowFailure(request, reply, issue)) return;

    // A refusal can still bring newer state of this player, which is adopted before the page is
    // redrawn and the message shown.
    if (reply && !SigningIn(request) && OwnStale(session, *reply)) {
        Accept(*reply);
        parts.listener.StaleAdopted();
    }
    if (session.h) shell.Draw();
    shell.Tell(message);
}

void Courier::ShowMaintenance(const Request& request, const Reply& reply, bool marked) {
    // Here the fate of a write is still open, so the player is sent to sign in again, where
    // RecoverOnLogin takes it up.
    if (marked || request.op == "receipts") return SignOutWith("驿站维护中，请稍后登录核对");
    const bool simulated = session.net && session.net->shop && session.net->shop->sandbox;
    parts.bulletin.ShowNotice(StationOf(reply, simulated || reply.sandbox));
}

bool Courier::CheckSuccess(const Request& request, const Reply& reply) {
    if (reply.id <= 0 || !HasHero(reply)) {
        session.autoPlay = false;
        parts.listener.HeroMissing(request);
        shell.Tell("服务器没有返回存档");
        return false;
    }
    if (reply.protocol < kOldestProtocol) {
        // The token in the refused reply is signed out, since the session will not use it.
        EndSession(reply.token);
        SignOutWith("请先将驿站服务器更新至 1.1 版");
        return false;
    }
    // A station that reports no world counts as the first.
    if (request.world > 0 && reply.world != request.world && (request.world == 2 || reply.world > 0)) {
        // With world 1 requested, a reply of 0 or 1 passes and 2 ends here; with world 2
        // requested, only 2 passes. A request for world 0 skips the comparison.
        EndSession(reply.token);
        Wipe(parts.choice.password);
        shell.Draw();
        shell.Tell("驿站编号不符，请重新选服");
        return false;
    }
    const bool samePlayer = session.InStation() && reply.id == session.net->id;
    const bool sameToken = reply.token == session.token;
    // A sign-in must bring a token. Any other reply must be for the same player, and its token
    // must be empty or the one in use.
    if (SigningIn(request) ? reply.token.empty() : !samePlayer || (!sameToken && !reply.token.empty())) {
        shell.RequireLogin();
        return false;
    }
    // A compact reply is completed from the session's own data, so player and token must both
    // match exactly; an empty token, accepted above, is not enough here.
    if (reply.compact && !(samePlayer && sameToken)) {
        session.autoPlay = false;
        shell.Tell("进度未能核对，请重新登录驿站");
        return false;
    }
    return true;
}

void Courier::Succeed(const Request& request, Reply reply) {
    // The listener is called while the session still holds the old state, so it can compare the
    // two.
    parts.listener.Adopting(request, reply);
    Accept(std::move(reply));
    const std::shared_ptr<Reply> adopted = session.net;  // a receiver may sign out
    if (request.op == "receipts") {
        parts.keeper.ReceivePost(*adopted);
    } else if (SigningIn(request)) {
        CompleteSignIn(request, *adopted);
    } else {
        parts.listener.Deliver(request, *adopted);
    }
}

void Courier::Accept(Reply reply) {
    // Has to happen before session.net is replaced below, as that is the source of the copy.
    if (reply.compact && session.net) CarryOver(*session.net, reply);
    DropEmptyKettle(reply.kettle);

    session.h = reply.hero.value();
    Rules::Normalize(*session.h);
    if (!reply.token.empty()) session.token = reply.token;
    // Station time minus the session's clock: a reply at 1000 against a UTC() of 990 gives 10. A
    // negative station time counts as 0.
    session.clockOffset = std::clamp<int64_t>(reply.now, 0, kLatestTime) - session.UTC();
    // A fresh object each time, so a shared pointer to an earlier reply stays valid.
    session.net = std::make_shared<Reply>(std::move(reply));
    ++session.adoptions;
    parts.listener.Adopted(*session.net);
}

void Courier::EndSession(std::string token) {
    if (!token.empty()) engine.routines.Start(Logout(engine, session.url, std::move(token)));
}

void Courier::SignOutWith(std::string message) {
    shell.BackTitle();
    shell.Go("login");
    shell.Tell(message);
}

}  // namespace jichuan
