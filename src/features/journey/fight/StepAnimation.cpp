/*
 * Plays one fight exchange over the fight page as a single timeline running from 0 to 1. Motion
 * checks that the page can take it, builds a StepAnimation that notes where both figures stand,
 * then calls Show once a frame until the time is up or a node is gone, and finally End to clear
 * up. Show hands the same share of the step to the ink, the knockback, the clips and sounds, and
 * the floating numbers, so the constants at the top decide what happens when.
 */
#include "features/journey/fight/StepAnimation.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Table.h"
#include "features/journey/fight/Opponent.h"
#include "paint/PaperStage.h"

namespace jichuan {
namespace {

// Shares of the step.
constexpr float kFoeStruck = 0.31f;
constexpr float kFoeHurt = 0.33f;
constexpr float kFoeStrikes = 0.49f;
constexpr float kHeroLabel = 0.64f;
constexpr float kHeroStruck = 0.675f;

// Both move tables are indexed by the exchange's move, so their entries must stay in the same
// order.
constexpr std::array kMoveNotes{6, 8, 2, 5};
constexpr std::array kMoveClips{"strike", "strike", "guard", "breath"};
constexpr int kBurstLands = 9;
constexpr int kBlowParried = 7;

// A figure that can be knocked away from where it stands.
struct Fighter {
    // Reads the position at once, so the handle must be live here; Motion checks both anchors
    // before building the animation.
    explicit Fighter(Handle<Node> figure) : node(figure), home(figure->Position()) {}
    // Offsets count from home, not from the last position, so calls don't add up and Shift(0, 0)
    // puts the figure back. Screen y grows downward, hence the minus.
    void Shift(float right, float up) const {
        if (node) node->SetPosition({home.x + right, home.y - up});
    }

    Handle<Node> node;
    Vec2 home;
};

class StepAnimation : Context {
public:
    StepAnimation(const Context& context, const Exchange& exchange, float duration);

    bool OnScreen() const { return ink && ink->Active() && hero.node && foe.node; }
    void Show(float u);
    void End();

private:
    Label& FightDelta(int loss, float x, bool critical);
    void LiftDelta(Handle<Label> label, float u, float start) const;
    void Shake(float u) const;
    void Cue(float u);

    const Exchange exchange;
    const float duration;
    const float labelBase;  // lower under the lamp trail's rule strip
    const Fighter hero{ui.anchors.ally};
    const Fighter foe{ui.anchors.enemy};
    Handle<FightInk> ink;
    Handle<Label> heroDelta;
    Handle<Label> foeDelta;
    float shown = 0;
};

StepAnimation::StepAnimation(const Context& context, const Exchange& exchange, float duration)
    : Context(context),
      exchange(exchange),
      duration(duration),
      labelBase(session.h->mode == FightMode::Beyond ? 384 : 326),
      ink(ui.InkLayer(FightInk::Kind::Move)),
      heroDelta(FightDelta(exchange.loss, 50, false)),
      foeDelta(FightDelta(exchange.hit, 420, exchange.critical)) {
    ink->heavy = exchange.heavy;
    ink->move = exchange.move;
    ink->hit = exchange.hit > 0;
    ink->charged = session.h->guard > 0;
    ink->burst = session.h->burst;
    ink->stance = session.h->stance;
    ink->critical = exchange.critical;
    PaperStage::Cue(hero.node, AtClamped(kMoveClips, exchange.move), 0.66f * duration);
}

void StepAnimation::Show(float u) {
    ink->progress = u;
    ink->Refill();
    Shake(u);
    Cue(u);
    LiftDelta(heroDelta, u, kHeroLabel);
    LiftDelta(foeDelta, u, kFoeStruck);
}

void StepAnimation::Shake(float u) const {
    const float heroReach = exchange.move == Move::Defend ? 4 : exchange.heavy ? 26 : 13;
    // Without a hit there is no knock, and critical outranks burst: a critical burst uses 25, not
    // 19. The hero's reach has no such zero case, so he rocks a little even when nothing is lost.
    const float foeReach = exchange.hit <= 0 ? 0 : exchange.critical ? 25 : exchange.move == Move::Burst ? 19 : 10;
    const float heroKnock = Recoil(u, kHeroStruck) * heroReach;
    const float foeKnock = Recoil(u, kFoeStruck) * foeReach;
    hero.Shift(-heroKnock, 0.19f * heroKnock);
    foe.Shift(foeKnock, 0.25f * foeKnock);
}

// Each moment is marked once, however long the frame that passes it.
void StepAnimation::Cue(float u) {
    // Compares the last frame's share with this one. A slow frame going from 0.30 to 0.50 passes
    // both 0.33 and 0.49, so the hurt clip is cued just before the foe's answer.
    const float before = std::exchange(shown, u);
    const auto passes = [before, u](float moment) { return before <= moment && u > moment; };
    if (passes(kFoeHurt) && exchange.hit > 0) {
        // 0.33 + 0.16 = 0.49, so the share given to this clip ends where the foe's answer begins.
        PaperStage::Cue(foe.node, "hurt", 0.16f * duration);
        sound.Tone(exchange.move == Move::Burst ? kBurstLands : Sound::kRise);
    }
    // The answer starts on its moment; the other marks follow theirs.
    if (before < kFoeStrikes && u >= kFoeStrikes) {
        PaperStage::Cue(foe.node, exchange.heavy ? "heavy" : "strike", 0.44f * duration);
    }
    if (passes(kHeroStruck)) {
        if (exchange.loss > 0) PaperStage::Cue(hero.node, "hurt", 0.32f * duration);
        sound.Tone(exchange.move == Move::Defend ? kBlowParried : Sound::kLoss);
    }
}

// Leaves the number hidden until LiftDelta reaches its start. 12 reads "-12" in red, -12 reads
// "+12" in green, and 0 makes a label with no text.
Label& StepAnimation::FightDelta(int loss, float x, bool critical) {
    std::string text;
    if (loss > 0) text = fmt::format("{}{}", critical ? "会心 -" : "-", loss);
    if (loss < 0) text = fmt::format("+{}", -loss);
    Label& label = ui.T(text, x, 318, 250, 72, 52, loss > 0 ? Red : loss < 0 ? Green : Ink, Mid, true);
    ui.Stroke(label, Cream, 3);
    label.SetActive(false);
    return label;
}

void StepAnimation::LiftDelta(Handle<Label> label, float u, float start) const {
    if (u < start || !label) return;
    // The rise slows as it goes: at s = 0.5 the label is already 40 * 0.5 * 1.5 = 30 units up out
    // of 40. At s = 1 it is hidden again.
    const float s = Clamp01((u - start) / 0.31f);
    label->SetActive(s < 1);
    label->SetPosition({label->Position().x, labelBase - 40 * s * (2 - s)});
}

// The last Show can fall short of 1, so the figures are sent home explicitly. Each handle is
// tested because a rebuild may have removed its node.
void StepAnimation::End() {
    hero.Shift(0, 0);
    foe.Shift(0, 0);
    if (heroDelta) heroDelta->Destroy();
    if (foeDelta) foeDelta->Destroy();
    if (ink) ink->Destroy();
}

}  // namespace

float Recoil(float t, float impact) {
    // Zero up to the impact (the sine is 0) and again once 0.26 of the step has passed (1 - s is
    // 0). Halfway, s = 0.5 gives 0.5 * 2 * 1 = 1.
    const float s = Clamp01((t - impact) / 0.26f);
    return (1 - s) * 2 * std::sin(kPi * s);
}

// Context and exchange come by value, so they live in the coroutine's frame across every wait.
Routine Motion(Context context, Exchange exchange, float step) {
    const Session& session = context.session;
    const Anchors& anchors = context.ui.anchors;
    if (!anchors.ally || !anchors.enemy || session.page != "fight" || !session.h->fighting) co_return;
    context.sound.Tone(AtClamped(kMoveNotes, exchange.move));
    // With stillFight set, the move is still heard but nothing moves.
    if (session.stillFight) co_return;

    const float duration = 0.92f * step;
    const double start = context.Time();
    StepAnimation animation(context, exchange, duration);
    for (double t = 0; t < duration && animation.OnScreen(); t = context.Time() - start) {
        animation.Show(t / duration);
        co_await NextFrame();
    }
    animation.End();
}

}  // namespace jichuan
