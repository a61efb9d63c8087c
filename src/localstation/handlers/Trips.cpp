// Trips and hearth preparation: many of the rules' actions in one write.
#include "localstation/Feature.h"
#include "rules/Preparation.h"
#include "rules/Road.h"

namespace jichuan::localstation {
namespace {

constexpr size_t kTripsKept = 5;
constexpr int kWritesRemembered = 64;

struct Trip {
    int64_t rev = 0;  // the revision it produced
    std::string rid;
    JourneySlip slip;

    JICHUAN_RECORD(rev, rid, slip)
};

struct TripLog {
    static constexpr char kKind[] = "trips";
    std::vector<Trip> trips;  // newest first

    JICHUAN_RECORD(trips)
};

// The player confirmed what the page showed for one day; allowances are different on the next.
void EnsureToday(const Context& context, std::string_view day) {
    Rules::Ensure(day == std::to_string(context.day), "日期已变化，请重新核对");
}

void HandleJourney(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action != "run") RefuseAction();
    EnsureToday(context, request.text);

    JourneySlip slip =
        Rules::RunJourney(context.hero, request.arg, request.target, request.path, context.now, DeedObserver(context));
    context.reply.message = slip.stop;
    std::vector<Trip>& trips = context.EditMine<TripLog>().trips;
    trips.insert(trips.begin(), {request.rev + 1, request.rid, std::move(slip)});
    if (trips.size() > kTripsKept) trips.pop_back();
}

void ShowTrips(Context& context) {
    for (const Trip& trip : context.Mine<TripLog>().trips) {
        if (trip.rid == context.request.rid) context.reply.journey = trip.slip;
        if (trip.rev > context.account.rev - kWritesRemembered) context.reply.journeys.push_back(trip.slip);
    }
}

void HandlePrepare(Context& context) {
    const Request& request = context.request;
    if (request.action != "apply") RefuseAction();
    const std::string_view text = request.text;
    const size_t bar = text.find('|');
    CheckInput(bar != text.npos);
    EnsureToday(context, text.substr(0, bar));
    context.reply.message = Rules::ApplyPreparation(context.hero, request.arg, request.path, request.target,
                                                    text.substr(bar + 1), context.now, DeedObserver(context));
}

}  // namespace

Feature TripsFeature() {
    return {.operations = {{"journey", HandleJourney, ShowTrips}, {"prepare", HandlePrepare}}};
}

}  // namespace jichuan::localstation
