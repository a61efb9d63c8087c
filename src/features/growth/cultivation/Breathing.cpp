/*
 * Turns a held button into a run of breaths, with one request out at a time. A press that passes
 * the checks keeps its pointer and sets a due time; when that comes, RepeatWhenDue sends "breath"
 * and marks a reply as awaited. CompleteBreath clears the mark, may put off the next breath and
 * starts the energy's flight. StillHolding has to run first in a frame: its result feeds Animate,
 * and it drops a hold without a hero before RepeatWhenDue reads one.
 */
#include "features/growth/cultivation/Breathing.h"

#include <algorithm>

#include "base/Numbers.h"
#include "features/growth/cultivation/Growth.h"
#include "paint/PaperStage.h"
#include "rules/Options.h"
#include "rules/Tables.h"

namespace jichuan {

void Breathing::BindBreath(Node& button) {
    breathHit = button;
    // The button's own handler is moved into the new one and runs first, so binding adds to it
    // instead of replacing it.
    button.onPress = [this, earlier = std::move(button.onPress)](Pointer& pointer) {
        if (earlier) earlier(pointer);
        Press(pointer);
    };
}

// A press that starts a hold is still a tap, so a quick release sends one breath through the button.
void Breathing::Press(Pointer& pointer) {
    if (!pointer.Primary()) return;
    // The click is cancelled too, or the release would still send a breath through the button.
    if (session.busy || Covered() || (breathPointer && breathPointer->down)) return pointer.CancelClick();

    session.PreviewStationClock();
    const Hero& h = *session.h;
    // The first reason that applies is the one told, so a full lamp hides the others.
    const std::string refusal = h.lamp >= Rules::MaxLamp      ? "灯火已经圆满"
                                : h.xp >= Rules::InventoryCap ? "修为已满，请先突破或温养四季灯"
                                : h.breath < 1                ? BreathOption().detail
                                                              : "";
    if (!refusal.empty()) {
        pointer.CancelClick();
        return shell.Tell(refusal);
    }
    breathPointer = pointer.Keep();
    breathPage = session.page;
    Charge(FirstInhale);
}

// Animate divides by the time between these two, so seconds must be above 0.
void Breathing::Charge(double seconds) {
    inhaleAt = Time();
    repeatAt = inhaleAt + seconds;
}

// Leaves breathReply alone, so energy already in the air still lands after the hold ends.
void Breathing::CancelBreath() {
    if (breathPointer) breathPointer->CancelClick();
    breathPointer = nullptr;
    awaitingBreath = false;
}

bool Breathing::StillHolding() {
    if (!breathPointer) return false;
    // A release has had its tap by now, and losing the focus releases every press.
    const bool held = breathPointer->down && breathHit && breathHit->ScreenRect().Contains(breathPointer->position);
    if (held && session.h && !session.h->fighting && session.page == breathPage && !Covered()) return true;
    CancelBreath();
    return false;
}

void Breathing::RepeatWhenDue() {
    if (!breathPointer || Time() < repeatAt) return;
    // From here the hold does the sending; without this the release would add one more breath.
    breathPointer->CancelClick();
    // Still awaiting with nothing in flight: the last send was dropped before it left.
    if (awaitingBreath || !BreathOption().ready || session.h->xp >= Rules::InventoryCap) return CancelBreath();

    Charge(NextInhale);
    awaitingBreath = true;
    sound.Tone(Sound::kClick);
    shell.Act("breath", 0);
}

void Breathing::CompleteBreath() {
    // The adoption count and the page mark this reply, so Flight can drop it once another is
    // adopted or the page changes.
    breathReply = Arrival{session.adoptions, session.page, Time()};
    sound.Tone(Sound::kChime);
    awaitingBreath = false;
    // Leaves at least 0.2 s after a reply and never brings the breath forward. Due at 10.55, a
    // reply at 10.10 changes nothing, while one at 10.50 moves it to 10.70.
    repeatAt = std::max(repeatAt, Time() + kPauseAfterReply);
    if (session.h->breath < 1 || session.h->xp >= Rules::InventoryCap) CancelBreath();
}

bool Breathing::Covered() const {
    return growth.OverlayOpen() || shell.PromptOpen();
}

// Relies on breathing being the first of the "home" options, and on that list not being empty.
Choice Breathing::BreathOption() const {
    return Rules::Options(*session.h, "home", session.Now()).front();
}

// --- The drawings ---

void Breathing::Animate(bool holding) {
    // Full while a reply is awaited, otherwise the share of the charge that has passed: 0.19 s of
    // the first 0.38 s gives 0.5.
    const float fill = !holding ? 0 : awaitingBreath ? 1 : Clamp01((Time() - inhaleAt) / (repeatAt - inhaleAt));
    PaintBreath(fill, Flight());
}

// How far the energy has flown; 1 when none is in the air.
float Breathing::Flight() {
    if (breathReply && breathReply->adoption == session.adoptions && breathReply->page == session.page && !Covered()) {
        const float flight = Clamp01((Time() - breathReply->at) / BreathFlight);
        if (flight < 1) return flight;
    }
    // Also forgets a flight that was covered or outdated, so it does not resume when the overlay
    // closes.
    breathReply.reset();
    return 1;
}

void Breathing::PaintBreath(float fill, float flight) {
    if (session.stillFight || !breathHit || !breathHit->ActiveInScene() || (fill <= 0 && flight >= 1)) {
        if (breathingInk) breathingInk->SetActive(false);
        if (breathingLamp) breathingLamp->SetActive(false);
        return;
    }
    // A redraw brings a new button, and the drawings have to be made again for it.
    if (!breathingInk || !breathingLamp || breathSeat != breathHit) BindBreathArt();

    const Node* bar = session.page == "growth" ? pageMarks.bar.Get() : ui.anchors.xpBar.Get();
    // With no bar to fly to, the energy counts as landed.
    if (bar == nullptr) flight = 1;
    // The target is the middle of the bar's right end. It goes through screen coordinates because
    // bar and button may have different parents.
    if (flight < 1) breathingInk->target = breathHit->ToLocal(bar->ToScreen({bar->Size().x, bar->Size().y / 2}));
    for (CultivationInk* ink : {breathingInk.Get(), breathingLamp.Get()}) {
        ink->SetActive(true);
        ink->charge = fill;
        ink->Sample(flight);
    }
}

void Breathing::BindBreathArt() {
    breathSeat = breathHit;
    // Has the button's own rectangle, so a point local to the button is also local to the ink.
    breathingInk = breathHit->Parent()->Add<CultivationInk>("吐纳聚气", breathHit->GetRect());
    breathingInk->art = CultivationInk::Art::Breath;
    if (pageMarks.hint) breathingInk->SetSiblingIndex(pageMarks.hint->SiblingIndex() + 1);
    BindLamp();
}

void Breathing::BindLamp() {
    Node* figure = session.page == "home" ? ui.anchors.ally.Get() : nullptr;
    // Stands in unless the home page has its figure.
    Footing footing = kGrowthFigure;
    if (figure != nullptr) {
        PaperStage::Cue(figure, "breath", 0.85f);
        const Rect place = figure->GetRect();
        footing = {place.Center().x, place.Bottom(), place.w};
    }

    const auto [centre, ground, width] = footing;
    Node& layer = figure != nullptr ? *figure->Parent() : *breathHit->Parent();
    // Centred on the figure and resting on its ground line. On the growth page, 358, 485 and 192
    // give a box from about 243, 324, some 230 wide and 161 high.
    breathingLamp = layer.Add<CultivationInk>(
        "阿栗引气", {centre - 0.6f * width, ground - 0.84f * width, 1.2f * width, 0.84f * width});
    if (figure != nullptr) {
        breathingLamp->SetSiblingIndex(figure->SiblingIndex() + 1);
    } else if (pageMarks.points) {
        breathingLamp->SetSiblingIndex(pageMarks.points->SiblingIndex());
    }

    const Vec2 hands = session.h->outfit == 0 ? Vec2{0.948f, 0.437f} : Vec2{0.928f, 0.479f};
    breathingLamp->art = CultivationInk::Art::Inhale;
    breathingLamp->path = session.h->path;
    breathingLamp->target = hands * width;
}

}  // namespace jichuan
