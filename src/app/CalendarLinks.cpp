/*
 * Prepares the page behind a calendar row by looking up the row's kind in a table and calling the
 * preset found there. Presets that need details take the row's id, tab or sub, in some cases
 * reduced to a yes or no.
 */
#include "app/CalendarLinks.h"

#include "app/Trail.h"

namespace jichuan {
namespace {

struct Link {
    std::string_view kind;
    void (*preset)(Trail&, const CalendarRow&);
};

using Row = const CalendarRow&;

// A row with tab 2 presets the gifts; any other tab passes false.
constexpr int kGiftsTab = 2;  // of the trial and of the relay

// The pages of the other kinds have nothing to set.
// clang-format off
constexpr Link kLinks[] = {
    {"events",    [](Trail& t, Row row) { t.events.PresetBanner(row.id, row.sub == "daily"); }},
    {"basket",    [](Trail& t, Row row) { t.store.PresetBasket(row.id); }},
    {"store",     [](Trail& t, Row)     { t.store.PresetBenefits(); }},
    {"trailbook", [](Trail& t, Row row) { t.trailbook.PresetSection(row.tab); }},
    {"trial",     [](Trail& t, Row row) { t.trial.Preset(row.tab == kGiftsTab, row.sub == "previous"); }},
    {"arena",     [](Trail& t, Row row) { t.arena.Preset(row.tab == Arena::Settlement ? Arena::Settlement : Arena::Matches); }},
    {"league",    [](Trail& t, Row row) { t.league.Preset(row.tab == League::Awards ? League::Awards : League::Strongholds); }},
    {"relay",     [](Trail& t, Row row) { t.relay.Preset(row.tab == kGiftsTab); }},
    {"kettle",    [](Trail& t, Row row) { t.soupRun.Preset(row.tab); }},
    {"feast",     [](Trail& t, Row row) { t.feast.Preset(row.tab); }},
    {"festival",  [](Trail& t, Row row) { t.festival.PresetTab(row.tab); }},
};
// clang-format on

}  // namespace

void PresetLinkedPage(Trail& t, const CalendarRow& row) {
    // The search runs on after a match, so a kind must stay unique in the table or several presets
    // would run. A kind without an entry changes nothing.
    for (const Link& link : kLinks) {
        if (link.kind == row.kind) link.preset(t, row);
    }
}

}  // namespace jichuan
