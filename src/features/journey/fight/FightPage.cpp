// What the fight page does. How it looks is in FightView.cpp.
#include "features/journey/fight/FightPage.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "features/journey/fight/StepAnimation.h"
#include "rules/Battle.h"
#include "rules/Road.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

constexpr double kMoveGap = 0.22;  // so that a double tap does not play two rounds

}  // namespace

// A hero's stance counts from zero but its spells start at index 3 of the shared table, so stance
// 1 is Spells[4]. Bursts use the table from its start. MoveIcon in the view follows the same
// mapping, and the two have to change together.
std::string MoveName(const Hero& h, int move) {
    switch (move) {
    case Move::Burst: return Rules::Spells[h.burst].name;
    case Move::Defend: return Rules::Spells[h.stance + 3].name;
    case Move::Recover: return "回春";
    default: return "摇风铃";
    }
}

float FightPage::FightStep() const {
    return session.fightFast ? 0.47f : 0.94f;
}

// A refused move leaves the page as it was; an accepted one is remembered for ShowStep and for the
// result page. The time of the next move is set only on acceptance, so impatient taps do not
// prolong the wait.
bool FightPage::BeginFightMove(int move) {
    if (!session.h || !session.h->fighting || session.page != "fight") return false;
    if (shell.PromptOpen() || Time() < nextManualMove) return false;
    fightMove = move;
    nextManualMove = Time() + kMoveGap;
    readingIntent = false;
    // Has to be read before the move is resolved, while the intent still describes the blow that
    // this round brings.
    facedHeavy = Contains(Rules::Intent(*session.h), "重击");
    return true;
}

void FightPage::RememberHealth() {
    previousHp = session.h->hp;
    previousFoe = session.h->foeHp;
}

// Draws the new state first, then plays the exchange over it. The amounts are differences from
// RememberHealth: 50 health before and 38 now is a loss of 12, while healing beyond the damage
// makes the loss negative. A critical hit is recognised by the opening word of the log, so that
// wording matters here.
void FightPage::ShowStep() {
    shell.Draw();
    session.nextStep = Time() + FightStep();
    const Exchange exchange{.move = fightMove,
                            .loss = previousHp - session.h->hp,
                            .hit = previousFoe - session.h->foeHp,
                            .heavy = facedHeavy,
                            .critical = session.h->log.starts_with("会心")};
    engine.routines.Start(Motion(*this, exchange, FightStep()));
}

// Checks autoPlay before it touches the hero, so a hero must exist whenever automatic play is on.
bool FightPage::AutoTick() {
    if (!session.autoPlay || !session.h->fighting || Time() < session.nextStep) return false;
    shell.Act("move", ChosenTactic());
    return true;
}

Rules::AdvisedMove FightPage::TacticMove(int plan) const {
    return Rules::JourneyMove(*session.h, plan);
}

// Reads the stored tactic anew at each call, so a choice made in the panel already governs the
// next move.
int FightPage::ChosenTactic() const {
    return TacticMove(SavedTactic(engine.settings, TacticKey(session, kRunningFight))).move;
}

void FightPage::OpenTactics() {
    readingIntent = false;
    session.autoPlay = false;
    openTacticKey = TacticKey(session, kRunningFight);
    shell.Draw();
}

// The key was taken when the panel opened. If the fight now has another key, or the panel is
// closed, the tap is dropped rather than stored for the wrong mode. When storing fails, the player
// is told and the panel keeps its old mark.
void FightPage::ChooseTactic(int id) {
    if (openTacticKey != TacticKey(session, kRunningFight)) return;
    if (!StoreTactics(engine.settings, {{openTacticKey, id}})) return shell.Tell("本机未能保存战术，请检查存储空间。");
    shell.Draw();
}

bool FightPage::CloseTactics() {
    if (openTacticKey.empty()) return false;
    openTacticKey.clear();
    shell.Draw();
    return true;
}

void FightPage::ResetView() {
    readingIntent = false;
    openTacticKey.clear();
}

// A tap that comes too early is dropped before it can stop automatic play. After that, any card
// hands control back to the player, even one that cannot be played. Such a card only explains
// itself: full health for the healing move, otherwise too little energy.
void FightPage::PlayCard(const Choice& option) {
    if (Time() < nextManualMove) return;
    const bool wasAuto = std::exchange(session.autoPlay, false);
    if (option.ready) return shell.Act("move", option.arg);

    // The move itself is not sent in this case, so the button for automatic play needs a redraw to
    // show that it has stopped.
    if (wasAuto) shell.Draw();
    const bool unhurt = option.arg == Move::Recover && session.h->hp == session.h->maxHp;
    shell.Tell(unhurt ? "气血已满，无需回春" : "灯气不足，先摇铃或防守。");
}

void FightPage::ToggleIntent() {
    openTacticKey.clear();
    session.autoPlay = false;
    readingIntent = !readingIntent;
    shell.Draw();
}

void FightPage::ToggleAuto() {
    ResetView();
    shell.Act("auto", 0);
}

void FightPage::ToggleSpeed() {
    session.fightFast = !session.fightFast;
    engine.settings.SetInt("fight.fast", session.fightFast);
    // Counts the wait for the next automatic move again at the new pace, 0.47 or 0.94 seconds from
    // now.
    if (session.autoPlay) session.nextStep = Time() + FightStep();
}

void FightPage::ToggleStill() {
    session.stillFight = !session.stillFight;
    engine.settings.SetInt("fight.still", session.stillFight);
}

// Automatic play stops before the question appears and stays off if the player cancels.
void FightPage::AskRetreat() {
    session.autoPlay = false;
    shell.Ask("收灯撤退？", "将结束本次比试，无法获得本场胜利奖励。取消后保留当前回合，可继续手动出招。", "确认撤退",
              Art::Umbrella, [this] { shell.Act("retreat", 0); });
}

}  // namespace jichuan
