// Which tab, tier and week the trial shows, and what it asks before sending.
#include "features/journey/trial/Trial.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "rules/Trial.h"
#include "ui/Countdown.h"

namespace jichuan {

// Chooses the tab, tier and week of the trial page and keeps its countdown current. Opening it
// afresh shows the tier just fought, a suggested one when coming from "more", or the first; a
// return keeps the former view. Tabs with a ranking go through shell.Go, the others are simply
// redrawn.
void Trial::OpenTrial() {
    if (session.returning) return;
    trialLast = false;
    trialTab = Tab::Enter;
    const bool justFought =
        (session.page == "fight" || session.page == "result") && session.h->mode == FightMode::Trial;
    trialTier = justFought ? session.h->trial.tier : session.page == "more" ? SuggestedTier() : 0;
}

// The first open tier without a score this week, or else the highest open one.
int Trial::SuggestedTier() const {
    int suggested = 0;
    for (int tier = 0; tier < std::ssize(Rules::TrialTiers); ++tier) {
        const TrialCard card = Rules::TrialInfo(*session.h, tier, session.Now());
        // If tiers 0 to 2 are open and 0 and 1 have scores, the result is 2. If even the first is
        // closed, it stays 0.
        if (!card.ready) break;
        suggested = tier;
        if (card.best == 0) break;
    }
    return suggested;
}

void Trial::Preset(bool gifts, bool lastWeek) {
    trialTab = gifts ? Tab::Gifts : Tab::Enter;
    trialLast = lastWeek;
}

void Trial::TrialSwitch(Tab tab) {
    trialTab = tab;
    trialLast = false;
    if (ShowsRanking()) return shell.Go("trial");
    shell.Draw();
}

Action Trial::SwitchTo(Tab tab) {
    return [this, tab] { TrialSwitch(tab); };
}

bool Trial::TrialBack() {
    if (trialTab == Tab::Enter) return false;
    TrialSwitch(Tab::Enter);
    return true;
}

void Trial::TrialTick() {
    const int64_t now = session.Now();
    // A new week waits until no finger is down, so the page is not replaced during a touch; a
    // later tick tries again.
    if (Rules::TrialWeek(now) != trialShownWeek && !FingerDown()) {
        trialLast = false;
        shell.Go("trial");
    } else if (trialTime && now / 60 != trialMinute) {
        trialMinute = now / 60;
        trialTime->SetText(TrialRemaining());
    }
}

std::string Trial::TrialRemaining() const {
    return "换擂  " + WeekCountdown(trialShownWeek, session.Now());
}

void Trial::Enter(const TrialCard& card) {
    // The tier takes the last decimal digit, so it must stay below 10: tier 2 of week 300 is sent
    // as 3002.
    if (card.ready) return shell.Act("trialStart", card.tier + 10 * card.week);
    // The wording of the reason decides: a text with this word is told, and any other leads to the
    // map.
    if (Contains(card.blocked, "校准")) return shell.Tell(card.blocked);
    shell.RootPage("map");
}

void Trial::AskSeal(const Choice& offer, int rank) {
    const std::string body = fmt::format(
        "消耗铜钱 {}、星砂 {}。本周限一次。\n升至 {} 阶，在本服对应周榜展示。\n不增加战力，保留积分与周礼。",
        Rules::TrialSealCoins, Rules::TrialSealOre, rank + 1);
    shell.Ask("制作" + offer.title + "？", body, "确认制印", Art::StarSand,
              [this, offer] { shell.Act(offer.action, offer.arg); });
}

}  // namespace jichuan
