/*
 * Answers a player's request inside one transaction and turns a thrown exception into a reply.
 * AsPlayer admits the token's holder, builds a Context, runs the step, seals the envelope and
 * commits. Watch repeats that whole round, with a new transaction each time, so a waiting poll
 * holds no transaction while it sleeps. Refused must be called from a catch block, because it
 * rethrows the current exception to see what it is.
 */
#include "localstation/Line.h"

#include "base/Log.h"
#include "localstation/Bulletin.h"
#include "localstation/Service.h"
#include "localstation/accounts/Sessions.h"

namespace jichuan::localstation {
namespace {

constexpr int kProtocol = 2;
constexpr std::chrono::milliseconds kWatchGlance{500};

// Settles nothing, so the client keeps its ticket and asks later what became of the write.
constexpr char kUnsure[] = "ERROR";

class Closed : public Rejection {
public:
    explicit Closed(BulletinView bulletin)
        : Rejection(Code::kMaintenance, "驿站维护中，请稍后再来"), bulletin(std::move(bulletin)) {}

    BulletinView bulletin;
};

// The handlers run in order, so Closed has to come before its base Rejection, or the reply would
// lose its bulletin. Outside a catch block the bare throw would end the process.
Reply Explain() {
    try {
        throw;
    } catch (const Closed& closed) {
        return {.code = closed.code, .message = closed.what(), .bulletin = closed.bulletin};
    } catch (const Rejection& rejection) {
        return {.code = rejection.code, .message = rejection.what()};
    } catch (const Refusal& refusal) {
        return {.code = Code::kRule, .message = refusal.what()};
    } catch (const CommitError& error) {
        Log::Error("a commit failed: {}", error.what());
        return {.code = kUnsure, .message = "驿站未能确认结果，请稍后核对"};
    } catch (const std::exception& error) {
        Log::Error("a request failed: {}", error.what());
        return {.code = Code::kBusy, .message = "驿站正忙，请稍后重试"};
    }
}

}  // namespace

Reply Line::AsPlayer(const Request& request, const std::function<void(Context&)>& step) {
    try {
        Transaction transaction(service.storage);
        Reply reply;
        const int account = Admit(transaction, request.token);
        // A copy, taken before Context brings the hero up to date, so that the old state can be
        // put back below.
        const Hero stored = transaction.In(world).FindAccount(account)->hero;
        Context context(transaction, transaction.In(world), account, request, reply);
        const Hero ticked = context.hero;
        step(context);
        // A tick that nobody is shown can wait; storing it would send every poll to the disk.
        if (!reply.hero && context.hero == ticked) context.hero = stored;
        // Runs after the step, so the reply carries the revision the step left. A step that sets a
        // failure code without throwing is still committed.
        Seal(context);
        transaction.Commit();
        return reply;
    } catch (const std::exception&) {
        return Refused();
    }
}

Reply Line::Watch(const Request& request, int topic, const std::function<bool(Context&)>& hasNews) {
    Bells& bells = service.storage.bells;
    Patience own;
    Patience& held = patience ? *patience : own;
    // A zero deadline marks the first ask. Later asks with the same Patience keep the deadline set
    // then, so asking again does not prolong the poll.
    if (held.deadline == Patience::Steady::time_point{})
        held.deadline = Patience::Steady::now() + service.options.watchPatience;
    while (true) {
        held.topic = topic;
        held.heard = bells.Rung(topic);  // before looking, so that no news falls between look and sleep
        bool news = false;
        Reply reply = AsPlayer(request, [&](Context& context) { news = hasNews(context); });
        const auto now = Patience::Steady::now();
        // A refused reply ends the poll at once, as news does.
        held.waiting = !news && reply.ok && now < held.deadline && !bells.Silenced();
        if (!held.waiting) return reply;
        held.lookAgain = std::min(held.deadline, now + kWatchGlance);
        if (patience) return reply;
        // Rounds up, since 0.3 ms rounded down would be a sleep of 0 and the loop would spin. With
        // 200 ms left to the deadline it sleeps 200, not 500.
        bells.Wait(topic, held.heard, std::chrono::ceil<std::chrono::milliseconds>(held.lookAgain - now));
    }
}

void Line::EnsureOpen(Transaction& transaction) {
    BulletinView bulletin = CurrentBulletin(transaction.In(world), transaction.Now());
    if (bulletin.maintenance) throw Closed(std::move(bulletin));
}

int Line::Admit(Transaction& transaction, std::string_view token) {
    EnsureOpen(transaction);
    const int account = Sessions(transaction).Holder(token);
    if (!transaction.In(world).FindAccount(account)) throw Rejection(Code::kAuth, "路引过期，请重新登录");
    return account;
}

void Line::Seal(Context& context) {
    Reply& reply = context.reply;
    Introduce(reply, context.now);
    if (reply.code.empty()) reply.code = Code::kOk;
    reply.ok = reply.code == Code::kOk;
    reply.id = context.id;
    reply.rev = context.account.rev;
    reply.token = context.request.token;
}

Reply Line::Refused() {
    Reply reply = Explain();
    // The transaction is already gone when a handler runs, so the time comes from the storage
    // itself.
    Introduce(reply, service.storage.LastNow());
    return reply;
}

void Line::Introduce(Reply& reply, int64_t now) {
    reply.world = world;
    reply.linked = IsLinked(world);
    reply.sandbox = true;
    reply.version = service.Version();
    reply.protocol = kProtocol;
    reply.now = now;
}

}  // namespace jichuan::localstation
