#pragma once

#include <optional>
#include <string>

#include "station/StationTicket.h"
#include "ui/Context.h"

namespace jichuan {

class ReplyListener;
struct Request;

enum class PostView {
    List,
    Detail,
    Check,    // a write is in doubt
    Applied,  // these three are the station's verdicts on it
    Absent,
    Unknown,
    Storage,  // the device failed
};

// What the receipts page shows.
struct PostState {
    PostView postView = PostView::List;
    int postPage = 0;
    std::optional<ReceiptBook> book;
    std::optional<ReceiptEntry> openedSlip;
    std::string postWarning;
    bool damagedTicket = false;

    // From a locked view the player can only check the write, discard a damaged ticket or sign out.
    bool PostLocked() const { return postView == PostView::Check || postView == PostView::Storage; }
};

// Sees to it that no write is made twice and that no outcome is lost: keeps a ticket on the device while a write is
// unsettled, and holds the game on the receipts page for as long as it is in doubt.
class PostKeeper : Context {
public:
    PostKeeper(const Context& context, ReplyListener& listener) : Context(context), listener(listener) {}

    const std::optional<StationTicket>& Ticket() const { return ticket; }
    std::string TicketPath() const;

    // These three return false once they have shown the player why not.
    bool BeginPost(const Request& request);
    bool FinishPost();
    // Whether the reply, or the lack of one, may go on to be handled. `marked`: the request has a ticket.
    bool CheckPost(const Request& request, const Reply* reply, bool marked);

    void HoldPost(PostView view, std::string warning = {});
    // Takes in the book of a reply that passed `CheckPost`.
    void ReceivePost(const Reply& reply);
    // The player has seen the verdict, so its ticket, if any, can go. False as for `FinishPost`.
    bool CloseVerdict();
    // Forgets everything; the file stays for the next sign-in.
    void ResetPost();
    // Looks for a ticket left on the device. True when the game is now held.
    bool RecoverOnLogin();
    void DiscardDamaged();

    PostState shown;

private:
    bool SettleWrite(const Request& request, const Reply* reply);
    bool Settles(const Request& request, const Reply& reply) const;
    bool CheckBook(const Request& request, const Reply* reply);

    ReplyListener& listener;
    std::optional<StationTicket> ticket;
};

}  // namespace jichuan
