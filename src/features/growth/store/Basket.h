#pragma once

#include <optional>
#include <string>

#include "station/Feature.h"

namespace jichuan {

class Bag;

// The peddler's tab of the jade store: offers that run for a limited time, each one basket out of three for jade.
class Basket : Feature {
public:
    Basket(const Feature& feature, Bag& bag, Action openLedger)
        : Feature(feature), bag(bag), openLedger(std::move(openLedger)) {}

    void BasketPage(const Shop& shop);
    void BasketTick();
    bool BasketBack();
    void ShowOffer(int id);
    void ResetBasket();

    // The outcome of a request to the store. Each of these passes over any that is not an exchange.
    void BasketFailure(const Request& request, const Reply* reply);
    // Before the reply is adopted, while the offer is still as the player saw it.
    void BasketDelivered(const Request& request, const Reply& reply);
    // Afterwards. False when there is no receipt to show.
    bool ShowReceipt(const Request& request);
    void ClearProblem() { basketProblem.clear(); }

private:
    static constexpr int kPicks = 3;

    struct Receipt {
        BasketPick pick;
        int cost = 0;
        std::string title;
    };

    static bool WellFormed(const BasketOffer& offer);
    int ShownOffer(const Shop& shop);
    void BasketConfirm(const BasketOffer& offer, int jade);
    void ShowCountdown(int64_t now);
    Action Refreshing();
    Action Inspecting(std::string item);

    void BasketHead();
    void DrawNoOffers();
    void DrawTitle(const std::vector<BasketOffer>& offers, int index);
    bool DrawTerms(const BasketOffer& offer);
    void DrawPick(const BasketPick& pick, int slot);
    void DrawFoot(const BasketOffer& offer, int jade, bool open);
    void BasketSlip(const Shop& shop);

    Bag& bag;
    const Action openLedger;
    int64_t basketRev = 0;  // the revision that the choice and the receipt belong to
    int basketId = 0;
    int basketSlot = 0;  // 1 to 3, or 0 for none
    std::string basketProblem;
    std::optional<Receipt> basketReceipt;
    Handle<Label> basketClock;
    int64_t basketEnd = 0;
    int64_t basketClockAt = 0;
};

}  // namespace jichuan
