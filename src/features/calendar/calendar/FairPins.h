#pragma once

#include <set>
#include <string>

#include "features/calendar/calendar/FairRows.h"
#include "ui/Context.h"

namespace jichuan {

// The rows that the player has marked. They are kept on this device, for each account.
class FairPins : Context {
public:
    explicit FairPins(const Context& context) : Context(context) {}

    void Load();
    void Forget() { fairPins.clear(); }  // what is stored stays
    bool Has(const CalendarRow& row) const { return !fairPins.empty() && fairPins.contains(Pin(row)); }
    // Pins or unpins the row, and redraws.
    void RememberFair(const CalendarRow& row);
    // Drops the pins of events and offers that are over: their ids never come back.
    void Prune(const FairRows& rows);

private:
    std::string PinKey() const;
    bool Store();

    std::set<std::string> fairPins;
};

}  // namespace jichuan
