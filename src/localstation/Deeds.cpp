/*
 * Passes on what a player has done to the features that count it. Visits are told apart by a
 * stored day, and wins and brews by comparing the hero's daily counters before and after an
 * action.
 */
#include "localstation/Deeds.h"

#include <utility>

#include "localstation/Feature.h"
#include "rules/Beyond.h"

namespace jichuan::localstation {
namespace {

struct LastVisit {
    static constexpr char kKind[] = "last-visit";
    int day = 0;

    JICHUAN_RECORD(day)
};

// The hero is ticked before any handler runs, so its daily counters only grow within a request.
int Wins(const Hero& hero) {
    return hero.dailyWins + Rules::BeyondCount(hero);
}

}  // namespace

void Report(Context& context, Deed deed, int times) {
    if (times <= 0) return;
    for (const Feature& feature : Features()) {
        if (feature.count) feature.count(context, deed, times);
    }
}

void ReportVisit(Context& context) {
    // A day earlier than the stored one doesn't count either, so a clock set back brings no second
    // visit.
    if (context.Mine<LastVisit>().day >= context.day) return;
    context.EditMine<LastVisit>().day = context.day;
    Report(context, Deed::Visit);
}

DeedObserver::DeedObserver(Context& context)
    : context(context), wins(Wins(context.hero)), brews(context.hero.dailyCrafts) {}

void DeedObserver::operator()(std::string_view action, int) {
    // The exchange makes this total the start for the next call. If wins go from 4 to 6, two are
    // reported now and none again later; a difference of 0 is dropped by Report.
    const int winsBefore = std::exchange(wins, Wins(context.hero));
    const int brewsBefore = std::exchange(brews, context.hero.dailyCrafts);
    Report(context, Deed::Win, wins - winsBefore);
    Report(context, Deed::Brew, brews - brewsBefore);
    if (action == "breath") Report(context, Deed::Breath);
    if (action == "roamCollect") Report(context, Deed::RoamCollect);
}

}  // namespace jichuan::localstation
