// The outcome of a breakthrough and its reveal. All of it runs from `breakStart`, so a rebuild goes on where it was.
#include <fmt/core.h>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "features/growth/cultivation/Growth.h"
#include "features/growth/cultivation/GrowthDrawing.h"
#include "paint/PaperStage.h"
#include "rules/Growth.h"

namespace jichuan {
namespace {

// Page coordinates shared by the season picture, its veil, both ink drawings and the skip area.
// Ink targets are measured from its corner, so moving it moves them all together.
constexpr Rect kScene{83, 313, 554, 193};
constexpr Footing kFigure{197, 493, 177};

// The notes RevealBreak can play; it tests for a milestone first, because a milestone is also an
// advance.
constexpr int kMilestoneNote = 10;
constexpr int kAdvanceNote = 8;
constexpr int kSetbackNote = 2;

}  // namespace

// Without a snapshot nothing changes and the caller learns there is nothing to reveal. Clearing
// breakCued lets the note sound again for a second break.
bool Breakthrough::StartReveal() {
    if (!breakBefore) return false;
    breakStart = Time();
    breakCued = false;
    return true;
}

// Moves the start 2.45 s into the past, beyond both durations. The redraw then finds playing false
// and draws the finished picture, with no skip area and no routine.
void Breakthrough::SkipBreak() {
    breakStart = Time() - (RevealSeconds + 1);
    shell.Draw();
}

// Needs breakBefore, which it reads unchecked. The helpers fill the handles in reveal as they
// draw, and the finished struct goes to the routine.
void Breakthrough::DrawBreakOutcome() {
    const bool top = session.h->level == Rules::MaxLevel;
    Reveal reveal{.advanced = session.h->level > breakBefore->level};
    // An advance counts as a milestone if the level left behind cost pills, or if the new one is
    // the top. The cost is asked of the snapshot, since the hero has already moved on.
    reveal.milestone = reveal.advanced && (Rules::BreakPills(*breakBefore) >= 1 || top);
    reveal.playing = !session.stillFight && Time() - breakStart < reveal.Duration();

    growth.GrowthSheet(reveal.advanced ? "破境成功" : "火候稍欠");
    if (reveal.milestone) {
        GrowthSeal(ui, "贺", 294, 249);
        ui.T(top ? "境界圆满" : "踏入新境", 333, 239, 152, 52, 25, Red, Left);
    }
    DrawOutcomeScene(reveal);
    {
        // One group holds the whole lower part so that the routine can fade it with a single
        // opacity. It covers the page from 0, 0, so the helpers keep using page coordinates.
        reveal.details = ui.R("破境收获", 0, 0, 720, 1280);
        Kit::Inside details(ui, *reveal.details);
        reveal.advanced ? DrawGains() : DrawSetback();
    }
    reveal.advanced ? DrawContinue(reveal) : DrawRetry();

    if (!reveal.playing) return;
    reveal.skipArea = ui.TapArea(kScene.x, kScene.y, kScene.w, kScene.h, [this] { SkipBreak(); });
    // Comes last because the routine gets its own copy of reveal: a handle set after this would be
    // missing from it.
    engine.routines.Start(RevealBreak(reveal));
}

void Breakthrough::DrawOutcomeScene(Reveal& reveal) {
    const Hero& h = *session.h;
    ui.Season(session.Chapter(), kScene.x, kScene.y, kScene.w, kScene.h, true);
    ui.Box(kScene.x, kScene.y, kScene.w, kScene.h, {0.136f, 0.216f, 0.194f, 0.55f}, 0);
    PrepareBreakInk(ui.Actor(Figure::Ali, kFigure.centre, kFigure.ground, kFigure.width), reveal);

    reveal.rank = ui.T(Rules::Rank(h), 292, 327, 325, 89, 51, reveal.advanced ? Yellow : Cream, Mid, true);
    ui.Stroke(*reveal.rank, Ink, 3);
    const int gain = Rules::Power(h) - Rules::Power(*breakBefore);
    ui.Stroke(ui.T(reveal.advanced ? fmt::format("战力  +{}", gain) : "修为保留", 295, 417, 320, 67, 32, Cream), Ink,
              2);
}

void Breakthrough::PrepareBreakInk(Node& figure, Reveal& reveal) {
    // The elapsed time goes along with the cue, so a redraw halfway does not start the pose over.
    if (reveal.playing) {
        PaperStage::Cue(figure, reveal.advanced ? "spark" : "bow", reveal.advanced ? RevealSeconds : 0.95,
                        Time() - breakStart);
    }

    const auto add = [&](std::string_view name, CultivationInk::Art art) -> CultivationInk& {
        CultivationInk& ink = ui.Layer().Add<CultivationInk>(name, kScene);
        ink.art = art;
        ink.advanced = reveal.advanced;
        ink.milestone = reveal.milestone;
        ink.path = session.h->path;
        // Starts from the finished state. If no routine runs, this is the picture that stays.
        ink.Sample(1);
        return ink;
    };
    reveal.halo = add("心法印轮", CultivationInk::Art::Halo);
    // Takes the figure's place in the drawing order, which puts the halo behind it; the lamp is
    // left in front.
    reveal.halo->SetSiblingIndex(figure.SiblingIndex());
    reveal.lamp = add("破境灯焰", CultivationInk::Art::Lamp);

    // From page to scene coordinates: 197 - 83 and 493 - 313 put the feet at 114, 180.
    const Vec2 feet = Vec2{kFigure.centre, kFigure.ground} - kScene.Origin();
    // Fractions of the figure's size, to the right of the feet and up from them; they differ by
    // outfit. For a figure 177 wide, 0.348 puts the flame about 62 right of centre.
    const Vec2 wick = session.h->outfit == 0 ? Vec2{0.348f, 0.485f} : Vec2{0.328f, 0.429f};
    reveal.lamp->target = {feet.x + figure.Size().x * wick.x, feet.y - figure.Size().y * wick.y};
}

void Breakthrough::DrawGains() {
    const Hero& h = *session.h;
    const Hero& before = *breakBefore;
    const int pillsUsed = before.pills - h.pills;
    const std::string pills = pillsUsed >= 1 ? fmt::format("    ·    破境丹 {} 枚", pillsUsed) : "";
    const char* lamp = h.level == Rules::MaxLevel ? "    ·    已开启四季灯" : "";
    ui.T(Rules::Rank(before) + "    升至    " + Rules::Rank(h), 87, 519, 546, 58, 29, Green);
    GrowthTable(ui, before, h, 591, "突破后", false, "突破前");
    // The price belongs to the level that was left, so it is read from the snapshot.
    ui.T(fmt::format("消耗修为 {}{}", Rules::Need(before), pills), 87, 834, 546, 48, 24, Gold);
    ui.T(fmt::format("剩余修为 {}{}", h.xp, lamp), 87, 881, 546, 48, 24, Green);
}

void Breakthrough::DrawSetback() {
    const Hero& h = *session.h;
    ui.T("灯芯还热着，再添一把火吧。", 88, 538, 544, 66, 33, Ink, Mid, true);
    ui.T(fmt::format("消耗破境丹 {} 枚    ·    剩余 {} 枚", breakBefore->pills - h.pills, h.pills), 90, 626, 540, 59,
         26, Gold);
    ui.T(fmt::format("境界未变    ·    保留修为 {}", h.xp), 90, 681, 540, 55, 26, Gold);
    ui.Box(83, 761, 554, 159, Pale, 8);
    ui.T(fmt::format("下次突破成功率 {}%", Rules::BreakChance(h)), 87, 765, 546, 69, 34, Green, Mid, true);
    ui.T(fmt::format("再次突破仍需破境丹 {} 枚", Rules::BreakPills(h)), 88, 844, 544, 52, 25, Gold);
}

void Breakthrough::DrawContinue(Reveal& reveal) {
    // The time is checked at the tap, because the routine changes the label without a redraw. A
    // button drawn with playing false closes at once, even within the first 1.45 s.
    const auto skipOrClose = [this, playing = reveal.playing] {
        if (playing && Time() - breakStart < RevealSeconds) return SkipBreak();
        growth.CloseGrowthOverlay();
    };
    reveal.label = ui.T(reveal.playing ? "跳过演出" : "继续修行", 121, 951, 478, 76, 34, Green, Mid, true);
    ui.Box(290, 1014, 140, 2, Rule, 0);
    ui.TapArea(111, 951, 498, 76, skipOrClose, reveal.label.Get());
}

void Breakthrough::DrawRetry() {
    // Sent without confirmingBreak, so PreviewBreak takes it over and opens the preview.
    const auto preview = [this] { shell.Act("break", 0); };
    ui.B("稍后再试", 86, 951, 261, 76, growth.Closing(), Green);
    if (session.h->pills < Rules::BreakPills(*session.h)) {
        ui.B("工坊炼丹", 371, 947, 261, 84, Link("craft"));
    } else {
        ui.B("查看突破", 371, 947, 261, 84, preview);
    }
}

Routine Breakthrough::RevealBreak(Reveal reveal) {
    // Read before the loop moves the label; every later position is an offset from this one.
    const Vec2 rest = reveal.rank->Position();
    const float drop = reveal.advanced ? 12 : -6;
    const float faint = reveal.advanced ? 0.18f : 0.68f;
    const int note = reveal.milestone ? kMilestoneNote : reveal.advanced ? kAdvanceNote : kSetbackNote;

    while (reveal.rank && growth.Panel() == GrowthPanel::Outcome) {
        const float t = Clamp01((Time() - breakStart) / reveal.Duration());
        reveal.halo->Sample(t);
        reveal.lamp->Sample(t);
        // Slides from the offset to rest between t = 0.08 and 0.59, which is about 0.12 s to 0.86
        // s of an advance.
        reveal.rank->SetPosition({rest.x, rest.y + SmoothStep(drop, 0, (t - 0.08f) / 0.51f)});
        reveal.details->SetOpacity(SmoothStep(faint, 1, (t - 0.1f) / 0.48f));
        // Due about 0.52 s into an advance. The flag belongs to the class, so a routine started by
        // a redraw does not play the note twice.
        if (t >= 0.36f && !breakCued) {
            breakCued = true;
            if (t < 0.74f) sound.Tone(note);  // any later, and it would trail behind the picture
        }
        // Ends in place without a redraw: the scene stops taking taps and the button changes its
        // words. A setback has no such label, hence the check.
        if (t >= 1) {
            reveal.skipArea->SetHitTarget(false);
            if (reveal.label) reveal.label->SetText("继续修行");
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace jichuan
