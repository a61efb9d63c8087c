#pragma once

#include <string_view>

#include "station/Feature.h"

namespace jichuan {

class Roster;

namespace Rules {
struct Diner;
struct StoveDish;
struct StoveOrder;
}  // namespace Rules

// The roadside canteen: serving the day's three guests, and taking the neighbours' gifts.
class Canteen : Feature {
public:
    Canteen(const Feature& feature, Roster& roster) : Feature(feature), roster(roster) {}

    void CanteenPage();
    // Lets the first guest of a new day in.
    void CanteenTick();
    // Marks a served dish or a gift taken. The caller draws.
    void StoveReceipt(std::string_view action);

private:
    void OfferDish(const Rules::Diner& guest, const Rules::StoveDish& dish);

    void DrawInvitation();
    void DrawOrder(const Rules::StoveOrder& order);
    void DrawClosingTime(int64_t now);
    void CanteenDish(const Rules::Diner& guest, const Rules::StoveDish& dish, float x);
    void CanteenMilestone(int64_t now);
    void DrawFooter();
    void KitchenScene(float height);
    void DrawPlaque();
    void DrawTray(float bottom);

    Roster& roster;
    int stoveDrawDay = 0;
    double stoveStamp = -10;   // frame time of the last receipt
    bool stoveGifted = false;  // which was for a gift, not a dish
};

}  // namespace jichuan
