#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Context.h"

namespace jichuan {

namespace Rules {
struct Offer;
}

// The sheet that lies over the market or the bag. The last two are the bag's.
enum class MarketView { Shelf, Item, Purchase, Sale, Review };

// The coin market, and the sheets that it shares with the bag's batch sale. A sheet is a quote on one revision of the
// player's state, and nothing is sent from it once that has moved on.
class Market : Context {
public:
    explicit Market(const Context& context) : Context(context) {}

    void MarketPage();
    // Goes to the market with that offer's row framed.
    void ShowOffer(std::string id);
    void SignOut();

    MarketView View() const { return marketView; }
    bool MarketModal() const;
    void OpenQuote(MarketView view);
    // Turns to another sheet of the same quote.
    void ShowSheet(MarketView view);
    void MarketPaper(float top, float bottom);
    // Does nothing unless the sheet `from` is still open.
    void SubmitMarket(MarketView from, std::string action, int arg);
    bool CloseMarketOverlay();
    Action Closing();
    // Closes the sheet. On a new sign-in it also forgets the framed offer and calls `signedIn`.
    void ResetMarket();

    std::function<void()> signedIn;  // the bag starts again from its first tab

private:
    void OpenOffer(int index, bool buy);
    void ChangeBundles(int count);
    std::string OfferHeld(const Rules::Offer& offer) const;

    void DrawOffer(int index, const Choice& entry);
    void OfferDetail();
    void PurchaseReview();
    void DrawStepper(const Rules::Offer& offer);
    void DrawPurchaseButton(const Rules::Offer& offer, bool blocked);

    MarketView marketView = MarketView::Shelf;
    int64_t quoteRevision = 0;
    int offerIndex = 0;
    int offerBundles = 1;
    std::string marketFocus;
    std::string packSession;  // the token for which the focus and the bag's choice were made
};

}  // namespace jichuan
