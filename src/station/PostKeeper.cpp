/*
 * Guards writes to a station against lost answers by keeping a ticket on the device until the
 * outcome is certain. BeginPost stores the ticket, CheckPost judges the answer, and FinishPost
 * removes the ticket. In doubt, HoldPost stops play on the receipts page, where the station's
 * receipt book can supply a verdict for ReceivePost to show and CloseVerdict to close.
 * RecoverOnLogin picks up a ticket left by an earlier visit.
 */
#include "station/PostKeeper.h"

#include <utility>

#include "base/Errors.h"
#include "base/Hash.h"
#include "engine/Engine.h"
#include "station/ReplyChecks.h"
#include "station/ReplyListener.h"
#include "wire/Request.h"
#include "wire/Writes.h"

namespace jichuan {
namespace {

enum class Fault { None, Device, Damage };

// Turns the two expected storage exceptions into a value; any other exception passes through.
template <class Work>
Fault FaultOf(Work work) {
    try {
        work();
        return Fault::None;
    } catch (const StorageError&) {
        return Fault::Device;
    } catch (const InvalidData&) {
        return Fault::Damage;
    }
}

PostView ViewOf(const ReceiptBook& book) {
    if (book.status == "applied") return PostView::Applied;
    if (book.status == "absent") return PostView::Absent;
    if (book.status == "unknown") return PostView::Unknown;
    return PostView::List;
}

}  // namespace

// The name depends on postBox alone, so a later sign-in with the same box finds the ticket again.
std::string PostKeeper::TicketPath() const {
    return engine.dataFolder + "/post-" + KeyHash(session.postBox) + ".pending";
}

// True means that the ticket is on the device and the request may go out. On false the player has
// already been sent elsewhere.
bool PostKeeper::BeginPost(const Request& request) {
    if (!Session::ValidBox(session.postBox)) {
        shell.RequireLogin();
        return false;
    }
    const Fault fault = FaultOf([&] {
        const StationTicket made(request.rid, request.rev, session.Now(), WriteKind(request.op, request.action));
        made.Begin(engine.disk, TicketPath());
        // Assigned after Begin has succeeded, so a failed write never leaves a ticket in memory
        // that the device doesn't have.
        ticket = made;
    });
    if (fault == Fault::None) return true;

    // The obstacle may be an earlier ticket, which must be checked first.
    if (!RecoverOnLogin()) HoldPost(PostView::Storage, "回执无法写入，本次操作未发送。请检查设备存储后重新登录。");
    return false;
}

bool PostKeeper::FinishPost() {
    bool finished = false;
    // The fault itself can be ignored: finished stays false after an exception, and the ticket is
    // kept.
    if (ticket) FaultOf([&] { finished = ticket->Finish(engine.disk, TicketPath()); });
    if (finished) {
        ticket.reset();
    } else {
        HoldPost(PostView::Storage, "设备上的回执已变化或无法清理。请检查存储后重新登录核对。");
    }
    return finished;
}

// True lets the caller go on with the answer; false means that the player has been shown a warning
// or held on the receipts page. A read that failed passes, as there is nothing in it to verify.
bool PostKeeper::CheckPost(const Request& request, const Reply* reply, bool marked) {
    // These end the visit. A ticket stays on the device and is checked after the next sign-in.
    if (reply && !reply->ok && (reply->code == Code::kAuth || reply->code == Code::kMaintenance)) return true;
    if (marked) return SettleWrite(request, reply);
    if (request.op == "receipts") return CheckBook(request, reply);
    return !reply || !reply->ok || listener.CheckRead(request, *reply);
}

bool PostKeeper::SettleWrite(const Request& request, const Reply* reply) {
    // A missing answer proves nothing, since the write may have been carried out. It is held just
    // like an unclear one.
    if (reply && ticket && Settles(request, *reply)) return FinishPost();
    HoldPost(PostView::Check);
    return false;
}

// Either the write visibly took effect, or the station definitely refused it.
bool PostKeeper::Settles(const Request& request, const Reply& reply) const {
    // Comes before the general test for refusals, so that a stale reply which doesn't fit the
    // request settles nothing.
    if (reply.code == Code::kStale && !listener.StaleFits(request, reply)) return false;
    if (DefiniteRefusal(reply)) return true;
    // The revision must have grown by exactly one: for a ticket made at 41 only 42 counts, since
    // 43 would include some other change.
    return SameStation(session, reply) && reply.rev == ticket->Revision() + 1 && listener.ShowsWrite(request, reply);
}

bool PostKeeper::CheckBook(const Request& request, const Reply* reply) {
    const bool listing = request.action == "show";
    if (reply && SameStation(session, *reply) && ValidBook(*reply, request.arg)) {
        // A listing needs no ticket, but a verdict has to fit the one being asked about. A failure
        // keeps the current view and just changes the warning.
        if (listing ? reply->receiptBook->status == "list" : ticket && ValidVerdict(*reply, *ticket)) return true;
    }
    shown.postWarning = listing ? "未能取回记录，请刷新。" : "尚未核实，请检查网络后再次核对。";
    shell.Draw();
    return false;
}

void PostKeeper::HoldPost(PostView view, std::string warning) {
    session.autoPlay = false;
    listener.Holding();
    shell.ClosePrompt();
    shown.postView = view;
    shown.postWarning = std::move(warning);
    session.page = "receipts";
    shell.Draw();
}

void PostKeeper::ReceivePost(const Reply& reply) {
    // Relies on CheckBook having accepted the reply, as receiptBook is read without a test.
    const ReceiptBook& book = *reply.receiptBook;
    shown.postView = ViewOf(book);
    shown.postWarning.clear();
    shown.book = book;
    shown.postPage = book.page;
    if (shown.postView == PostView::Applied) shown.openedSlip = book.match;
    // Absent means that the station has no record of the write, so the draft is kept until the
    // verdict is closed.
    if (shown.postView != PostView::Absent) listener.DropDraft();
    shell.Draw();
}

bool PostKeeper::CloseVerdict() {
    // The ticket has to leave the device first, or the next sign-in would hold the player again.
    if (ticket && !FinishPost()) return false;
    listener.DropDraft();
    return true;
}

// Clears memory only. The ticket file stays, which lets RecoverOnLogin start with this and then
// load it.
void PostKeeper::ResetPost() {
    listener.DropDraft();
    ticket.reset();
    shown = {};
}

// True when the player is being held on the receipts page, false when there is nothing to recover.
bool PostKeeper::RecoverOnLogin() {
    ResetPost();
    if (!session.ReceiptStation() || !Session::ValidBox(session.postBox)) return false;

    switch (FaultOf([&] { ticket = StationTicket::Load(engine.disk, TicketPath()); })) {
    case Fault::None:
        if (!ticket) return false;
        HoldPost(PostView::Check);
        break;
    case Fault::Device: HoldPost(PostView::Storage, "无法读取回执，请检查设备存储后再试。"); break;
    case Fault::Damage:
        // Set before HoldPost, which draws the page.
        shown.damagedTicket = true;
        HoldPost(PostView::Storage, "上次留下的编号已损坏，无法核对。");
        break;
    }
    return true;
}

void PostKeeper::DiscardDamaged() {
    if (FaultOf([&] { StationTicket::DiscardDamaged(engine.disk, TicketPath()); }) != Fault::None) {
        shell.Tell("无法清理编号，请检查存储后重新登录");
    } else if (!RecoverOnLogin()) {
        shell.Go("receipts");
    }
}

}  // namespace jichuan
