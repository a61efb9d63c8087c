// Who hears of a request and of its outcome. station/ReplyListener.h says when each step runs.
#include "app/ReplyDispatch.h"

#include "app/Trail.h"
#include "features/calendar/mural/MuralChecks.h"
#include "rules/Road.h"

namespace jichuan {
namespace {

// What one operation adds to the steps of the same names. It fills in only those that it needs.
struct Operation {
    std::string_view op;
    // Here and in the three checks that follow, null means yes: an operation without rules of its
    // own is not held up.
    bool (*admits)(Trail&, const Request&) = nullptr;
    bool (*staleFits)(Trail&, const Reply&) = nullptr;
    bool (*showsWrite)(Trail&, const Request&, const Reply&) = nullptr;
    bool (*checkRead)(Trail&, const Reply&) = nullptr;
    // The reply may be null, so rows that read its message here test it first.
    void (*failed)(Trail&, const Request&, const Reply*) = nullptr;
    // Having this function at all tells the caller that the failure has been shown, whatever the
    // function does.
    void (*showFailure)(Trail&, const Reply*, const std::string& issue) = nullptr;
    void (*heroMissing)(Trail&) = nullptr;
    void (*adopting)(Trail&, const Request&, const Reply&) = nullptr;
    // Takes the reply before anyone else can.
    void (*receive)(Trail&, const Request&, const Reply&) = nullptr;
    // True when it has drawn the outcome. Otherwise the page is redrawn and the reply's message told.
    bool (*deliver)(Trail&, const Request&, const Reply&) = nullptr;
};

// clang-format off
constexpr Operation kOperations[] = {
    {.op = "act",
     .deliver = [](Trail& t, const Request& q, const Reply& r) { t.dispatch.After(q.action, r.message, q.arg); return true; }},

    // Growth
    {.op = "store",
     .failed = [](Trail& t, const Request& q, const Reply* r) { t.store.basket.BasketFailure(q, r); },
     .adopting = [](Trail& t, const Request& q, const Reply& r) { t.store.basket.BasketDelivered(q, r); },
     .deliver = [](Trail& t, const Request& q, const Reply&) { return t.store.basket.ShowReceipt(q); }},

    // Journey
    {.op = "journey",
     .failed = [](Trail& t, const Request& q, const Reply* r) { t.trips.TripFail(q.action == "run", r ? r->message : ""); },
     .deliver = [](Trail& t, const Request& q, const Reply& r) { t.trips.TripResponse(r, q.action == "run"); return true; }},
    {.op = "prepare",
     .failed = [](Trail& t, const Request&, const Reply*) { t.hearth.LoseTrack(); },
     .heroMissing = [](Trail& t) { t.hearth.LoseTrack(); t.Draw(); },
     .deliver = [](Trail& t, const Request&, const Reply&) { t.hearth.FinishHearth(); return true; }},

    // Community
    {.op = "party",
     .failed = [](Trail& t, const Request& q, const Reply* r) { t.night.NightFailed(q, r); },
     .deliver = [](Trail& t, const Request& q, const Reply& r) { t.night.NightResponse(q, r); return true; }},
    {.op = "helpdesk",
     .staleFits = [](Trail& t, const Reply& r) { return t.helpDesk.StaleFits(r); },
     .showsWrite = [](Trail&, const Request&, const Reply& r) { return ValidHelp(r); },
     .checkRead = [](Trail& t, const Reply& r) { return t.helpDesk.CheckRead(r); },
     .showFailure = [](Trail& t, const Reply* r, const std::string& issue) { t.helpDesk.HelpFailed(r, issue); },
     .receive = [](Trail& t, const Request& q, const Reply& r) { t.helpDesk.ReceiveHelp(q, r); }},

    // Calendar
    {.op = "calendar",
     .failed = [](Trail& t, const Request&, const Reply*) { t.fair.Fail(); },
     .deliver = [](Trail& t, const Request&, const Reply&) { t.fair.Answered(); return true; }},
    {.op = "parcel",
     .failed = [](Trail& t, const Request&, const Reply* r) { t.tray.ParcelFailure(r ? r->message : ""); },
     .deliver = [](Trail& t, const Request& q, const Reply&) { t.tray.AcceptParcel(q.action == "claim"); return true; }},
    {.op = "lights",
     .failed = [](Trail& t, const Request&, const Reply* r) { if (!r) t.lights.SetUncertain(true); },
     .heroMissing = [](Trail& t) { t.lights.SetUncertain(true); t.Draw(); },
     .deliver = [](Trail& t, const Request& q, const Reply& r) { t.lights.LightsReceipt(q, r.message); return true; }},
    {.op = "mural",
     .admits = [](Trail& t, const Request& q) { return t.mural.Admits(q); },
     .staleFits = [](Trail& t, const Reply& r) { return MuralStale(t.session, r); },
     .showsWrite = [](Trail& t, const Request& q, const Reply& r) { return ValidMuralWrite(t.session, q, r); },
     .checkRead = [](Trail& t, const Reply& r) { return t.mural.CheckRead(r); },
     .failed = [](Trail& t, const Request&, const Reply*) { t.mural.StopWaiting(); },
     .showFailure = [](Trail& t, const Reply* r, const std::string& issue) { t.mural.MuralFailed(r, issue); },
     .receive = [](Trail& t, const Request& q, const Reply& r) { t.mural.ReceiveMural(q, r); }},
    {.op = "kettle",
     .deliver = [](Trail& t, const Request& q, const Reply&) { if (q.action == "claim") return false; t.Draw(); return true; }},
};
// clang-format on

const Operation& OperationOf(const Request& request) {
    // Stands for operations without a row. Being static, it can be returned by reference, and
    // callers need no test for a missing row, just for null functions.
    static constexpr Operation kPlain;
    for (const Operation& operation : kOperations) {
        if (operation.op == request.op) return operation;
    }
    return kPlain;
}

}  // namespace

bool ReplyDispatch::Admits(const Request& request) {
    const auto admits = OperationOf(request).admits;
    return !admits || admits(t, request);
}

// Goes by the page and not by the request, so on the party page even an unrelated request stops
// the watch.
void ReplyDispatch::Sending(const Request&) {
    if (session.page == "party") t.night.watch.StopNightWatch();
}

bool ReplyDispatch::StaleFits(const Request& request, const Reply& reply) {
    const auto staleFits = OperationOf(request).staleFits;
    return !staleFits || staleFits(t, reply);
}

// The mural's check is given the request as well as the reply, while the help desk judges the
// reply alone.
bool ReplyDispatch::ShowsWrite(const Request& request, const Reply& reply) {
    const auto showsWrite = OperationOf(request).showsWrite;
    return !showsWrite || showsWrite(t, request, reply);
}

bool ReplyDispatch::CheckRead(const Request& request, const Reply& reply) {
    const auto checkRead = OperationOf(request).checkRead;
    return !checkRead || checkRead(t, reply);
}

// Clears the way back and what is half done on several pages, but does not sign the pages out as
// Trail::ResetRoutes does.
void ReplyDispatch::Holding() {
    t.routes.Clear();
    t.mentor.StandAside();
    t.growth.ResetGrowth();
    t.store.CloseSheets();
    t.night.watch.StopNightWatch();
    // The letter is put aside before the help desk is reset, so this order must stay. DropDraft is
    // what lets go of it.
    t.helpDesk.HoldLetter();
    t.helpDesk.ResetHelp();
    t.calendar.Interrupt();
    t.lights.SetUncertain(false);
}

void ReplyDispatch::DropDraft() {
    t.helpDesk.DropHeldLetter();
}

// Runs for a failure of any operation: a calendar jump and a breath are given up even if the
// request had nothing to do with them. The operation's own handler comes between the two.
void ReplyDispatch::Failed(const Request& request, const Reply* reply) {
    t.calendar.DropJump();
    if (const auto failed = OperationOf(request).failed) failed(t, request, reply);
    t.growth.breathing.CancelBreath();
}

// False leaves the telling to the caller. That is the case for all but the help desk and the
// mural; the store, for instance, has a failed step but no showFailure.
bool ReplyDispatch::ShowFailure(const Request& request, const Reply* reply, const std::string& issue) {
    const auto showFailure = OperationOf(request).showFailure;
    if (showFailure) showFailure(t, reply, issue);
    return showFailure != nullptr;
}

void ReplyDispatch::StaleAdopted() {
    if (session.page == "lights") t.lights.LightsRecheck();
}

void ReplyDispatch::HeroMissing(const Request& request) {
    if (const auto heroMissing = OperationOf(request).heroMissing) heroMissing(t);
}

void ReplyDispatch::Adopting(const Request& request, const Reply& reply) {
    // A sync has no row in the table, so what it does for the basket is written out here.
    if (request.op == "sync") t.store.basket.ClearProblem();
    if (const auto adopting = OperationOf(request).adopting) adopting(t, request, reply);
}

void ReplyDispatch::Adopted(const Reply& reply) {
    t.chatPulse.AcceptChatFeed(reply);
}

// Offers the outcome in turn to the operation's receive, the calendar's jump, the page's refresh
// after a sync and the operation's deliver. If none of them ends it, the page is redrawn and the
// message told. A kettle claim goes that last way because its deliver returns false; other kettle
// actions just redraw.
void ReplyDispatch::Deliver(const Request& request, const Reply& reply) {
    const Operation& operation = OperationOf(request);
    // Taken for the help desk and the mural. Nothing below runs for them, so no jump is settled
    // and no message is told here.
    if (operation.receive) return operation.receive(t, request, reply);

    if (!t.calendar.SettleJump()) return;

    // Does not return: on this page a sync goes on to the redraw and the message at the end. The
    // lights page below redraws without telling the message.
    if (request.op == "sync" && session.page == "prepare") t.hearth.RefreshHearth();
    if (request.op == "sync" && session.page == "lights") {
        t.lights.LightsRecheck();
        return shell.Draw();
    }

    if (operation.deliver && operation.deliver(t, request, reply)) return;
    shell.Draw();
    shell.Tell(reply.message);
}

void ReplyDispatch::SignedIn(bool newAccount) {
    t.mentor.MentorSession(newAccount);
}

// A new account goes to its origin page and its message is not told. Otherwise the hero must be
// loaded, since the state of the road decides between map and home.
void ReplyDispatch::Arrive(bool newAccount, const std::string& message) {
    if (newAccount) return t.origin.OpenOrigin("home");

    shell.Go(Rules::Pending(*session.h) ? "map" : "home");
    if (!session.MentorVisible) shell.Tell(message);
}

}  // namespace jichuan
