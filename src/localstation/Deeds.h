#pragma once

#include <string_view>

namespace jichuan::localstation {

class Context;

// What features count towards their goals.
enum class Deed {
    Visit,  // the first request of a day
    Win,    // on the road, in the tower, on patrol, or the first clear of a lamp beyond
    Brew,   // a brew, or a unit collected from the workshop
    Breath,
    RoamCollect,
    Duel,
};

// Tells every feature.
void Report(Context& context, Deed deed, int times = 1);

// Reports a Visit unless the player has had one today.
void ReportVisit(Context& context);

// Reports the deeds within the rules' actions. Make it before they are applied and call it after each one; it serves
// as the observer of a journey or a preparation.
class DeedObserver {
public:
    explicit DeedObserver(Context& context);
    void operator()(std::string_view action, int arg);

private:
    Context& context;
    int wins;
    int brews;
};

}  // namespace jichuan::localstation
