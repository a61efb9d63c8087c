// The one path that every operation takes.
#include "localstation/Api.h"

#include "localstation/Feature.h"
#include "localstation/Receipts.h"
#include "localstation/accounts/SignIn.h"
#include "wire/Writes.h"

namespace jichuan::localstation {
namespace {

// The first match in feature order wins. RefuseAction throws, which is why nothing is returned
// after the loops.
const Operation& FindOperation(std::string_view op) {
    for (const Feature& feature : Features()) {
        for (const Operation& operation : feature.operations) {
            if (operation.op == op) return operation;
        }
    }
    RefuseAction();
}

// The member pointer picks which hook to run, so one loop serves all three kinds. Features that
// leave it null are skipped.
void RunHooks(Context& context, Step Feature::*hook) {
    for (const Feature& feature : Features()) {
        if (feature.*hook) (feature.*hook)(context);
    }
}

// The operation's own test is asked only when the revisions agree. Null means the write is in
// time.
const char* WhyStale(Context& context, const Operation& operation) {
    if (context.request.rev != context.account.rev) return "进度已在别处更新，请重新操作";
    return operation.outdated ? operation.outdated(context) : nullptr;
}

void Write(Context& context, const Operation& operation) {
    const Request& request = context.request;
    Reply& reply = context.reply;
    CheckRid(request.rid);
    // Only these two never change a view that a compact reply leaves out.
    reply.compact = request.compact && (request.op == "act" || request.op == "party");

    // The receipt is looked for before staleness, because a write that was applied has raised the
    // revision and its repeat would otherwise look stale. A receipt with rev 8 answers a repeat
    // made at rev 7; the same rid with another rev is refused.
    if (const std::optional<Receipt> applied = FindReceipt(context)) {
        CheckInput(applied->entry.rev - 1 == request.rev, "操作编号已用过");
        reply.message = applied->message;
    } else if (const char* why = WhyStale(context, operation)) {
        // A stale view needs replacing, so the reply must go through the fullReply hooks.
        reply.compact = false;
        reply.code = Code::kStale;
        reply.message = why;
    } else {
        // If the handler throws, neither File nor RaiseRevision is reached. RaiseRevision just
        // sets a mark; Complete does the counting.
        ReceiptWriter receipt(context);
        if (operation.handle) operation.handle(context);
        receipt.File();
        context.RaiseRevision();
    }
}

void Serve(Context& context) {
    const Request& request = context.request;
    // World 0 stands for no particular world and passes.
    CheckInput(request.world == 0 || request.world == context.world.Number(), "驿站编号不符，请重新选服");
    const Operation& operation = FindOperation(request.op);
    CatchUp(context);
    if (IsWrite(request.op, request.action)) {
        Write(context, operation);
    } else if (operation.handle) {
        operation.handle(context);
    }
    Complete(context);
    if (operation.view) operation.view(context);
    // Copied last, so that changes made by the handler, the hooks and the view are in it.
    context.reply.hero = context.hero;
}

// Registering, logging in and logging out branch off before AsPlayer and so bypass Serve. A body
// that can't be parsed throws inside the try and is answered as a refusal too.
Reply Answer(Line& line, std::string_view body) {
    try {
        const auto request = ParseBody<Request>(body);
        if (request.op == "register") return Register(line, request);
        if (request.op == "login") return LogIn(line, request);
        if (request.op == "logout") return LogOut(line, request);
        return line.AsPlayer(request, Serve);
    } catch (const std::exception&) {
        return line.Refused();
    }
}

}  // namespace

std::string AnswerApi(Line& line, std::string_view body) {
    return ToJson(Answer(line, body));
}

// The hooks settle the state first, so the visit is counted on top of it.
void CatchUp(Context& context) {
    RunHooks(context, &Feature::catchUp);
    ReportVisit(context);
}

void Complete(Context& context) {
    // Comes before the hooks and the operation's view, so they see the new revision. However often
    // it was asked for, it rises by one.
    if (context.RaisesRevision()) ++context.world.EditAccount(context.id).rev;

    Reply& reply = context.reply;
    RunHooks(context, &Feature::everyReply);
    if (reply.compact) return;
    // Creates just the missing views, which keeps what a handler or an everyReply hook has already
    // put there.
    if (!reply.shop) reply.shop.emplace();
    if (!reply.inbox) reply.inbox.emplace();
    if (!reply.community) reply.community.emplace();
    reply.shop->sandbox = true;
    RunHooks(context, &Feature::fullReply);
}

}  // namespace jichuan::localstation
