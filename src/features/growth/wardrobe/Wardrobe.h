#pragma once

#include <optional>

#include "station/Feature.h"

namespace jichuan {

// The five outfits: trying one on, wearing it, and the ways to come by it. They change nothing but the look.
class Wardrobe : Feature {
public:
    explicit Wardrobe(const Feature& feature) : Feature(feature) {}

    // Chooses what hangs in the fitting room on a fresh visit.
    void OpenWardrobe() { fitting = FirstFitting(); }
    // Opens the wardrobe on what another player wears.
    void SeeOutfit(const Peer& peer);
    void WardrobePage();

private:
    int FirstFitting();
    void AskHarvestOutfit();
    void AskEarlyPurchase(int price, int jade);

    void DrawHead();
    void DrawFittingRoom();
    void DrawTile(int id);
    void FittingAction(int id);
    void OfferOwned(int id);
    void OfferForCoins();
    void OfferForJade();
    void OfferGift(int id);
    void MainButton(std::string_view label, Color color, Action tap);

    int fitting = 0;
    std::optional<int> tryFitting;
};

}  // namespace jichuan
