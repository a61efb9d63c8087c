/*
 * Carries out the account-protection operations, each named by a string such as "list", "change"
 * or "recover". The typed entries are checked, copied into one JSON request and sent by a
 * coroutine, whose answer signs the player out, refreshes the page's data or is shown as a
 * message. session.busy keeps a second exchange from starting, and protectionLink tells a resumed
 * coroutine whether its exchange still belongs to the page. The typed secrets are wiped whenever
 * the pane changes, so code that fills them has to run after the wipe.
 */
#include "station/Identity.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "station/Curtain.h"
#include "station/ReplyChecks.h"
#include "station/StationChoice.h"
#include "station/StationLink.h"

namespace jichuan {
namespace {

constexpr int kIdentitySeconds = 10;
constexpr int kNotFound = 404;

// "change" belongs to this group and the next, so it sends both the old and the new password.
// "recover" sends only a new one, because the recovery code takes the place of the old.
bool ProvesPhrase(std::string_view op) {
    return op == "change" || op == "prepare";
}

bool SetsPhrase(std::string_view op) {
    return op == "change" || op == "recover";
}

// The station may have acted even though its answer was lost. The advice therefore depends on what
// could have changed: after "change" or "recover" the new password may already be valid, and after
// "confirm" the new code may be.
const char* NoAnswer(std::string_view op, const StationLink& link) {
    if (link.ResponseCode() == kNotFound) return "请将驿站升级至 1.4 版并开放账号保护入口";
    if (SetsPhrase(op)) return "未收到结果，请尝试用新口令登录";
    if (op == "confirm") return "未收到结果，请保存此码后再次确认";
    return "连接中断，请刷新或重试";
}

Node& DrawWaiting(Kit& ui) {
    Node& curtain = AddCurtain(ui);
    Kit::Inside inside(ui, curtain);
    // Reaches 1000 units past the 720 by 1280 page on each side, so the margins of a wider or
    // taller screen are covered too.
    ui.Blocker(-1000, -1000, 2720, 3280, C(0x000000, 0.35f));
    ui.Box(96, 565, 528, 116, Dark);
    ui.T("正在核对路引…", 100, 571, 520, 104, 36, Cream, Mid, true);
    return curtain;
}

}  // namespace

void Identity::OpenIdentity(bool recovering) {
    if (session.busy) return;
    if (recovering) {
        if (SignedIn() || !choice.ResolveEndpoint()) return;
        Wipe(choice.password);
    } else if (!SignedIn()) {
        return shell.Tell("账号保护仅用于联网旅程");
    }
    ClearIdentity();
    identitySource = session.page;
    shell.Go("identity");
    // The page must already be "identity" here, or RequestIdentity would return at once. A
    // recovery has no sign-in to list devices for and waits for the player's entries.
    if (!recovering) RequestIdentity("list");
}

void Identity::RequestIdentity(const std::string& op) {
    if (session.busy || session.page != "identity") return;
    // "recover" needs a signed-out player and a station address that resolves; the other
    // operations need a sign-in.
    if (op == "recover" ? SignedIn() || !choice.ResolveEndpoint() : !SignedIn()) return;
    if (const char* objection = Objection(op)) return shell.Tell(objection);

    IdentityRequest request = Compose(op);
    std::string body = ToJson(request);
    // The JSON body has its own copies by now, so this must come after ToJson.
    for (std::string* secret : {&request.current, &request.replacement, &request.recovery}) Wipe(*secret);
    // A new code stays on the page until it is confirmed, in case the answer is lost.
    if (op != "confirm") ClearPhrases();
    engine.routines.Start(SubmitIdentity(op, std::move(body)));
}

// Returns the first objection, in the order of the checks, so the player is told of one problem at
// a time.
const char* Identity::Objection(const std::string& op) const {
    if (op == "recover") {
        if (!NameFits(Trim(choice.loginName))) return "请填写 2 至 12 字的账号";
        if (!CodeFits(rescueCode)) return "请填入完整的八组恢复码";
    }
    if (ProvesPhrase(op) && !PhraseFits(currentPhrase)) return "请输入当前口令";
    if (SetsPhrase(op)) {
        if (!PhraseFits(newPhrase)) return "新口令需为 6 至 64 位，不能全是空格";
        if (newPhrase != repeatPhrase) return "两次填写的新口令不同";
        if (op == "change" && newPhrase == currentPhrase) return "请换一个不同的新口令";
    }
    // CodeFits comes first because substr(28) throws on a shorter string. In eight groups of four,
    // 28 skips seven groups and leaves the last four characters.
    if (op == "confirm" && !(CodeFits(rescueCode) && CleanCode(codeCheck) == CleanCode(rescueCode).substr(28))) {
        return "请核对已保存恢复码的最后四位";
    }
    return nullptr;
}

IdentityRequest Identity::Compose(const std::string& op) const {
    IdentityRequest request{.op = op, .token = session.token};
    if (op == "recover") request.name = Trim(choice.loginName);
    if (op == "recover" || op == "confirm") request.recovery = rescueCode;
    // Without a chosen device the field stays empty; the page sends "others" in that case, not
    // "revoke".
    if (op == "revoke" && departing) request.device = departing->device;
    if (ProvesPhrase(op)) request.current = currentPhrase;
    if (SetsPhrase(op)) request.replacement = newPhrase;
    return request;
}

// The strings are taken by value because the coroutine outlives the call that started it. server
// and key record whom the question was asked for, and an answer that arrives after either has
// changed is dropped.
Routine Identity::SubmitIdentity(std::string op, std::string body) {
    const std::string server = session.url;
    const std::string key = session.token;
    session.busy = true;
    shell.Draw();
    const Handle<Node> curtain = DrawWaiting(ui);

    StationLink link(engine, server + "/identity", std::move(body), kIdentitySeconds);
    protectionLink = &link;
    co_await link.Send();
    RemoveCurtain(curtain);
    // ClearIdentity has let go of this exchange and has already released session.busy. A newer
    // exchange may hold it by now, so it must not be touched here.
    if (protectionLink != &link) co_return;
    protectionLink = nullptr;
    session.busy = false;
    if (session.page != "identity" || session.url != server || session.token != key) co_return;

    const auto reply = link.Answered() ? TryFromJson<IdentityReply>(link.Data()) : std::nullopt;
    // An answer that can't be parsed or has no code is treated like no answer at all.
    if (reply && !reply->code.empty()) {
        Receive(op, *reply);
    } else {
        shell.Draw();
        shell.Tell(NoAnswer(op, link));
    }
}

void Identity::Receive(const std::string& op, const IdentityReply& reply) {
    // A new password ends every sign-in, so there is no token left to sign out.
    if (reply.code == Code::kAuth || (reply.ok && SetsPhrase(op))) {
        session.token.clear();
        shell.BackTitle();
        shell.Go("login");
    } else if (!reply.ok) {
        // After these two codes the pane is left and its entries are wiped. Other refusals keep
        // the pane, so a code waiting for confirmation stays visible and can be tried again.
        const bool over = reply.code == Code::kExpired || reply.code == Code::kMaintenance;
        over ? ProtectionForm(Protection::Devices) : shell.Draw();
    } else if (ProtectionDataFits(reply, op)) {
        Adopt(op, reply);
    } else {
        shell.Draw();
        return shell.Tell("账号信息不完整，请刷新或重试");
    }
    shell.Tell(reply.message);
}

void Identity::Adopt(const std::string& op, const IdentityReply& reply) {
    devices = reply.sessions;
    recoverySince = reply.activated;
    hasRecovery = reply.activated > 0;
    // Must come before the "prepare" branch, since it also empties rescueCode and confirmUntil.
    ClearPhrases();
    departing.reset();
    protection = Protection::Devices;
    if (op == "prepare") {
        protection = Protection::Confirm;
        rescueCode = reply.recovery;
        confirmUntil = reply.until;
    }
    shell.Draw();
}

// Steps back one level: from a pane to the device list, and from the list to the page that opened
// it. Leaving the Confirm pane this way wipes the code on show.
void Identity::IdentityBack() {
    if (session.busy) return;
    if (!session.net) return shell.Go("login");
    if (protection != Protection::Devices) return ProtectionForm(Protection::Devices);
    shell.Go(identitySource);
}

void Identity::ProtectionForm(Protection pane, std::optional<IdentitySession> device) {
    ClearPhrases();
    protection = pane;
    departing = std::move(device);
    shell.Draw();
}

void Identity::ClearIdentity() {
    if (protectionLink) {
        protectionLink->Abort();
        protectionLink = nullptr;
        // The waiting coroutine will find its link disowned and leave without resetting busy, so
        // it is done here. With no link pending, busy may belong to another exchange and is left
        // alone.
        session.busy = false;
    }
    ClearPhrases();
    protection = Protection::Devices;
    devices.clear();
    departing.reset();
    recoverySince = 0;
}

void Identity::ClearPhrases() {
    for (std::string* secret : {&currentPhrase, &newPhrase, &repeatPhrase, &rescueCode, &codeCheck}) Wipe(*secret);
    confirmUntil = 0;
}

}  // namespace jichuan
