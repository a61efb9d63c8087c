/*
 * Keeps the state of the sheets that lie over the market and the bag, and guards what is sent from
 * them. OpenQuote notes the revision, ShowSheet turns pages without renewing it, and SubmitMarket
 * compares it before acting.
 */
#include "features/growth/market/Market.h"

#include <fmt/core.h>

#include "rules/Core.h"
#include "rules/Market.h"

namespace jichuan {

void Market::ShowOffer(std::string id) {
    marketFocus = std::move(id);
    shell.Go("shop");
}

void Market::SignOut() {
    // ResetMarket may keep the focus while the token is unchanged, so it is cleared separately
    // afterwards.
    ResetMarket();
    marketFocus.clear();
}

bool Market::MarketModal() const {
    return (session.page == "bag" || session.page == "shop") && marketView != MarketView::Shelf;
}

void Market::OpenQuote(MarketView view) {
    quoteRevision = session.net->rev;
    ShowSheet(view);
}

void Market::ShowSheet(MarketView view) {
    marketView = view;
    shell.Draw();
}

void Market::SubmitMarket(MarketView from, std::string action, int arg) {
    if (session.busy || marketView != from) return;
    const bool current = quoteRevision == session.net->rev;
    // Closing comes before sending, so a second tap finds another view than `from` and sends
    // nothing.
    ResetMarket();
    if (current) return shell.Act(std::move(action), arg);
    shell.Draw();
    shell.Tell("行囊已有变化，请重新核对");
}

bool Market::CloseMarketOverlay() {
    if (!MarketModal()) return false;
    // The review steps back to the list with its counts intact; other sheets close.
    if (marketView == MarketView::Review) {
        ShowSheet(MarketView::Sale);
    } else {
        ResetMarket();
        shell.Draw();
    }
    return true;
}

Action Market::Closing() {
    return [this] { CloseMarketOverlay(); };
}

// What a sheet holds is set afresh whenever one opens.
void Market::ResetMarket() {
    marketView = MarketView::Shelf;
    // For the same sign-in only the sheet closes. A missing hero or a new token also drops the
    // focus.
    if (session.h && session.token == packSession) return;
    marketFocus.clear();
    packSession = session.token;
    if (signedIn) signedIn();
}

void Market::OpenOffer(int index, bool buy) {
    const Rules::Offer& offer = Rules::Offers[index];
    offerIndex = index;
    offerBundles = 1;
    marketFocus = offer.id;
    // A sold-out offer falls back to its description even when buying was asked for.
    OpenQuote(buy && offer.Left(*session.h) > 0 ? MarketView::Purchase : MarketView::Item);
}

void Market::ChangeBundles(int count) {
    const int left = Rules::Offers[offerIndex].Left(*session.h);
    if (count < 1) return shell.Tell("至少选购 1 份");
    if (count > left) return shell.Tell(fmt::format("一次最多可选 {} 份", left));
    offerBundles = count;
    shell.Draw();
}

std::string Market::OfferHeld(const Rules::Offer& offer) const {
    const Hero& h = *session.h;
    if (offer.item()) return fmt::format("持有 {}", Rules::Amount(h, offer.id));
    std::string held;
    for (size_t pet = 0; pet < Rules::Pets.size(); ++pet) {
        held += fmt::format("{}{} {}", pet > 0 ? "   " : "", Rules::Pets[pet], h.bonds[pet]);
    }
    return held;
}

}  // namespace jichuan
