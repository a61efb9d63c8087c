/*
 * Ties each trial season to the trail node whose keeper is its opponent, and draws the season's
 * scenery and the strip shown in a fight. Functions that take a season draw for whichever week the
 * caller has picked, while those that take a hero read the week and tier stored in the hero's
 * trial state.
 */
#include "features/journey/trial/TrialArt.h"

#include "base/Days.h"
#include "features/journey/beyond/BeyondArt.h"
#include "rules/Beyond.h"
#include "rules/Tables.h"
#include "rules/Trial.h"
#include "ui/Kit.h"

namespace jichuan {

int TrialKeeperNode(int season) {
    // Each season owns a block of kAreaLamps nodes, so season 0 gives node 2.
    return season * Rules::kAreaLamps + 2;
}

int TrialArtNode(const Hero& h) {
    return TrialKeeperNode(Rules::TrialSeason(h.trial.week));
}

std::string TrialTitle(const Hero& h) {
    return Rules::TrialSeasons[Rules::TrialSeason(h.trial.week)] + "  " + Rules::TrialTiers[h.trial.tier];
}

void TrialScene(Kit& ui, int season, float x, float y, float w, float h) {
    ui.Raw(ui.Paint("rings"), x, y, w, h, StandingCrop(season, w / h, 0.495f, 0.503f));
}

// Asked about the week in which the fight began, which may no longer be this one.
void TrialPrompt(Kit& ui, const Hero& h) {
    // The stored week is a day number, so it is turned into seconds where a time is expected.
    const TrialCard card = Rules::TrialInfo(h, h.trial.tier, h.trial.week * kSecondsPerDay);
    ui.Box(33, 291, 654, 51, {0.983f, 0.9578957f, 0.9098322f, 0.93f}, 5);
    ui.T(card.rule, 43, 293, 366, 46, 22, Green, Left);
    ui.T(card.goal, 402, 293, 274, 46, 22, Red, Right);
}

}  // namespace jichuan
