// The ranking of the weekly trial, read from the heroes' own best scores.
#include "rules/Trial.h"

#include <algorithm>

#include "localstation/Feature.h"
#include "localstation/Ranks.h"

namespace jichuan::localstation {
namespace {

constexpr size_t kListed = 10;

TrialRow RowFor(const Account& account, int week) {
    const Hero& hero = account.hero;
    TrialRow row{.id = account.id,
                 .points = Rules::TrialPoints(hero, week),
                 .seal = hero.trial.seals[Rules::TrialSeason(week)],
                 .name = hero.name};
    for (int tier = 0; tier < std::ssize(Rules::TrialTiers); ++tier) {
        row.best.push_back(Rules::TrialBest(hero, week, tier));
    }
    return row;
}

// Everyone who scored, best first. Equal scores share a rank, and the older account is listed first.
std::vector<TrialRow> Ranking(World& world, int week) {
    std::vector<TrialRow> rows;
    for (const Account* account : world.Accounts()) {
        if (Rules::TrialPoints(account->hero, week) > 0) rows.push_back(RowFor(*account, week));
    }
    RankByPoints(rows);
    return rows;
}

void FillWeek(Context& context, int week, std::vector<TrialRow>& listed, std::optional<TrialRow>& own) {
    listed = Ranking(context.world, week);
    const auto found =
        std::find_if(listed.begin(), listed.end(), [&](const auto& row) { return row.id == context.id; });
    own = found == listed.end() ? RowFor(context.account, week) : *found;
    listed = Head(std::move(listed), kListed);
}

void HandleTrial(Context& context) {
    if (context.request.action != "show") RefuseAction();
    TrialView& view = context.reply.trial.emplace();
    view.week = context.week;
    FillWeek(context, context.week, view.current, view.mine);
    FillWeek(context, context.week - 7, view.previous, view.last);
}

}  // namespace

Feature TrialFeature() {
    return {.operations = {{"trial", HandleTrial}}};
}

}  // namespace jichuan::localstation
