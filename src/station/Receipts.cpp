/*
 * Moves the player between the receipt list, an opened slip and the verdict on a write, and sends
 * the station requests for reading the book and settling a doubt. The state is the keeper's
 * `PostState`, held by reference, so the methods change it first and redraw afterwards.
 */
#include "station/Receipts.h"

#include "station/PostKeeper.h"

namespace jichuan {

Receipts::Receipts(const Feature& feature, PostKeeper& keeper, const PageHooks::Receipts& hooks)
    : Feature(feature), keeper(keeper), shown(keeper.shown), hooks(hooks) {}

void Receipts::ReadBook(int index) {
    // With both book and warning empty, the redraw shows the loading text until something new
    // arrives.
    shown.postPage = index;
    shown.book.reset();
    shown.postWarning.clear();
    ShowList();
    if (session.net) courier.Call({.op = "receipts", .action = "show", .arg = index, .world = session.net->world});
}

void Receipts::ResolvePost() {
    const auto& ticket = keeper.Ticket();
    if (!ticket || !session.ReceiptStation()) return;
    courier.Call({.op = "receipts",
                  .rid = ticket->Rid(),
                  .action = "resolve",
                  .world = session.net->world,
                  .rev = ticket->Revision()});
}

void Receipts::OpenSlip(const ReceiptEntry& slip) {
    shown.postView = PostView::Detail;
    shown.openedSlip = slip;
    shell.Draw();
}

void Receipts::ShowList() {
    shown.postView = PostView::List;
    shown.openedSlip.reset();
    shell.Draw();
}

void Receipts::ClosePost(const std::string& target) {
    // On false the keeper has already told the player why, so the verdict must stay on screen.
    if (!keeper.CloseVerdict()) return;
    if (target == "receipts") return ShowList();
    if (target == "store") hooks.presetOrders();
    shell.RootPage(target);
}

Action Receipts::CloseTo(std::string target) {
    return [this, target = std::move(target)] { ClosePost(target); };
}

void Receipts::PostBack() {
    switch (shown.postView) {
    case PostView::List: return shell.ReturnPage();
    case PostView::Detail: return ShowList();
    // A locked view leads out to the title and not to the list, or the write in doubt could be
    // walked away from.
    case PostView::Check:
    case PostView::Storage: return shell.BackTitle();
    case PostView::Applied:
    case PostView::Absent:
    case PostView::Unknown: return ClosePost("home");
    }
}

}  // namespace jichuan
