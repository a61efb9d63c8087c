// The soup run itself: the road, the menu between runs, the three choices of a step, and the flourish after a pick.
#include <fmt/core.h>

#include "engine/Engine.h"
#include "features/calendar/kitchen/KitchenLook.h"
#include "features/calendar/kitchen/SoupRun.h"
#include "features/journey/fight/FightPage.h"
#include "rules/Kettle.h"

namespace jichuan {
namespace {

// Health is drawn in red below this value, so 7 is red and 8 is not.
constexpr int kLowHealth = 8;
constexpr int kShortcut = 0;  // on the road
constexpr int kGuard = 1;     // in a fight

// By choice: the bell, the guard and borrowed fire in a fight.
constexpr std::array kStripes{Green, Gold, Red};
// These notes and the moves below are indexed by choice, in the same order as the stripes.
constexpr std::array kPickNotes{6, 2, 5};
constexpr std::array<int, 3> kInkMoves{Move::Strike, Move::Defend, Move::Burst};
constexpr int kParryNote = 7;
constexpr int kStepWonNote = 8;
// This is a share of the flourish's duration and not a time.
constexpr float kChimeAt = 0.68f;

// A lost finish makes no sound here, since KettleFeedback has already played the loss. In an
// exchange the guard has a note of its own, and the other two moves share one.
void Chime(Sound& sound, const FightInk& ink) {
    if (ink.kind == FightInk::Kind::Move) {
        sound.Tone(ink.move == Move::Defend ? kParryNote : Sound::kLoss);
    } else if (ink.won) {
        sound.Tone(kStepWonNote);
    }
}

// Any rebuild cuts it short.
Routine KettleFlourish(Context context, Handle<FightInk> ink, float duration) {
    // Progress is taken from the clock and not from a count of frames, so a slow frame makes a
    // larger step and the length stays the same.
    const double start = context.Time();
    // The layer can disappear between frames, so the handle is tested again after each wait,
    // before it is used.
    for (double t = 0; t < duration && ink && ink->Active(); t = context.Time() - start) {
        const float before = std::exchange(ink->progress, static_cast<float>(t / duration));
        ink->Refill();
        // Comparing the progress before and after makes the chime sound once: a step from 0.66 to
        // 0.70 crosses the mark, the next from 0.70 to 0.74 does not.
        if (before <= kChimeAt && ink->progress > kChimeAt) Chime(context.sound, *ink);
        co_await NextFrame();
    }
    if (ink) ink->Destroy();
}

}  // namespace

void SoupRun::DrawRun(const KettleView& view, const std::optional<Pick>& picked) {
    const std::optional<KettleRun>& run = view.run;
    KettleStage(view);
    // The flourish needs proof that the pick went through: the same run day and a step exactly one
    // higher, so a pick made at step 4 needs step 5. A draw with an unchanged run shows nothing.
    if (picked && run && run->day == picked->kettleFromDay && run->step == int64_t{picked->kettleFromStep} + 1) {
        KettleFeedback(*run, *picked);
    }
    // The menu serves both a finished run and none at all. Past this line the view is active, and
    // Usable has made sure that a run and a scene come with it.
    if (!view.active) return KettleMenu(view);
    KettleRoute(view, *run, *view.scene);
}

void SoupRun::KettleStage(const KettleView& view) {
    const std::optional<KettleRun>& run = view.run;
    // A run keeps the season of its own day, which may be earlier than the view's.
    ui.Season(Kettle::Season(run ? run->day : view.day), 0, 112, 720, 356, true);
    ui.InkDab(30, 116, 330, 80, Rice.WithAlpha(0.85f));  // the mountains are too dark to write on
    ui.StoreSeal("送\n汤", 26, 126, 46, 84, true);
    ui.Stroke(ui.T(run ? view.scene->title : Kettle::Theme(view.day), 88, 118, 380, 76, 46, Ink, Left, true), Cream, 3);
    const std::string where = run ? fmt::format("第 {} / {} 站", run->leg, kStops) : KettleDate(view.day);
    ui.InkDab(504, 126, 210, 60, Rice.WithAlpha(0.85f));
    ui.Stroke(ui.T(where, 514, 128, 190, 56, 27, Ink), Cream, 3);
    DrawTrack(run);

    ui.Actor(Figure::Ali, 197, 444, 196);
    if (run && view.scene->combat) {
        ui.Actor(Figure::FirstFoe + run->foe, 503, 444, 186);
    } else {
        // The companion changes from stop to stop and repeats after three: leg 4 gives 4 % 3 = 1,
        // the same as leg 1.
        ui.Actor(Figure::FirstCompanion + (run ? run->leg % 3 : 0), 503, 440, 140);
    }
}

void SoupRun::DrawTrack(const std::optional<KettleRun>& run) {
    constexpr float kY = 222;
    // On leg 4 three stops are passed and the marker stands on the fourth. A won run counts six,
    // which no stop in the loop equals, so the marker disappears.
    const int passed = !run ? 0 : run->won ? kStops : run->leg - 1;
    ui.InkDab(96, kY - 25, 528, 50, Rice.WithAlpha(0.7f));
    ui.Box(160, kY - 1, 400, 2, Gold, 0);
    for (int stop = 0; stop < kStops; ++stop) {
        const float x = 160 + 80.f * stop;
        const float size = stop % 3 == 2 ? 22 : 17;  // larger where a fog waits
        const bool here = run && stop == passed;
        const auto disc = [&](float side, Color color) {
            ui.Box(x - side / 2, kY - side / 2, side, side, color, side / 2);
        };
        disc(size, stop < passed || here ? Red : Gold);
        // A smaller cream disc on top turns the stops not yet passed into rings, while passed ones
        // stay solid.
        if (stop >= passed) disc(size - 6, Cream);
        if (here) ui.Diamond(x, kY - 22, 8, Red);
    }
}

void SoupRun::KettleMenu(const KettleView& view) {
    if (const std::optional<KettleRun>& run = view.run) {
        ui.T(view.scene->intent, 40, 486, 640, 84, 50, run->won ? Red : Ink, Mid, true);
        ui.T(view.scene->story, 56, 572, 608, 110, 28, Ink);
        ui.T(fmt::format("{}   ·   本程 {} 分", KettleDate(run->day), run->points), 40, 706, 640, 60, 33, Red);
        ui.T(run->log, 40, 766, 640, 52, 25, Gold);
    } else {
        ui.T("一锅汤，走六站", 40, 486, 640, 84, 50, Ink, Mid, true);
        ui.T("给值夜的伙计送碗热汤。沿路取三味，在第三站和第六站驱散浓雾。", 56, 572, 608, 110, 28, Ink);
        ui.T("今夜汤单", 40, 706, 640, 60, 36, Ink, Mid, true);
        ui.T(Kettle::Twist(view.day), 40, 766, 640, 52, 27, Gold);
    }
    ui.StoreLine(692);
    ui.StoreLine(834);
    ui.T(fmt::format("今日最佳 {} 分     ·     今日可出发 {} 次", view.best, view.left), 32, 850, 656, 56, 28, Ink);
    const std::string standing = fmt::format("本周 {} 分    ·    {}", view.current->points, KettleRank(*view.current));
    // When no run can be started, the reason takes the place of the weekly standing.
    ui.T(view.canStart ? standing : view.reason, 32, 906, 656, 54, 26, Gold);
    DrawMenuButtons(view);
    ui.T("北京时间每天零点补次数，周一零点换汤单。", 32, 1200, 656, 50, 23, Gold);
}

void SoupRun::DrawMenuButtons(const KettleView& view) {
    const auto mainButton = [this](std::string_view label, Action tap) {
        ui.B(label, 130, 976, 460, 112, tap, Red, 41);
    };
    // One main button is shown: to start if possible, otherwise to the map for a player who has
    // not cleared a stage, otherwise to the board.
    if (view.canStart) {
        mainButton(view.run ? "再送一程" : "出发送汤", [this, drawn = session.adoptions] { KettleBegin(drawn); });
    } else if (session.h->stage < 1) {
        mainButton("去过第一关", Link("map"));
    } else {
        mainButton("看周榜与回礼", SwitchTo(Tab::ThisWeek));
    }
    ui.B("刷新汤单", 70, 1104, 260, 80, Refresh(), Green, 30);
    // Last week's gifts lapse first, so their board opens if one of them is ready.
    ui.B(view.pending <= 0 ? "查看回礼" : fmt::format("回礼待领 {}", view.pending), 390, 1104, 260, 80,
         SwitchTo(AnyReady(view.previous->gifts) ? Tab::LastWeek : Tab::ThisWeek), Green, 30);
}

void SoupRun::KettleRoute(const KettleView& view, const KettleRun& run, const KettleScene& scene) {
    ui.T(scene.story, 32, 476, 656, 84, 26, Ink);
    ui.T(fmt::format("气血 {}/{}", run.hp, run.maxHp), 40, 562, 220, 52, 31, run.hp < kLowHealth ? Red : Ink, Left);
    ui.T(fmt::format("灯气 {}/{}", run.energy, Kettle::MaxEnergy), 260, 562, 200, 52, 31, Green);
    ui.T(fmt::format("{} 分", run.points), 460, 562, 220, 52, 31, Red, Right);
    ui.T(scene.traits, 32, 614, 656, 44, 24, Gold);
    DrawIntent(run, scene);
    ui.T(run.log, 32, 734, 656, 46, 23, Gold);
    for (int index = 0; index < kChoices; ++index) KettleCard(scene, index);

    // A run from an earlier day can be continued. The line then names that day in place of the
    // departures left today.
    const std::string runs =
        run.day == view.day ? fmt::format("今日还可出发 {} 次", view.left) : "续走 " + KettleDate(run.day) + " 的夜路";
    ui.T(fmt::format("{}    ·    本周 {} 分", runs, view.current->points), 32, 1192, 530, 64, 23, Gold, Left);
    ui.B("刷新", 570, 1190, 124, 68, Refresh(), Green, 27);
}

void SoupRun::DrawIntent(const KettleRun& run, const KettleScene& scene) {
    // The alarm counts only in a fight. It turns the bar red, and the text has to turn cream with
    // it to stay legible.
    const bool alarm = scene.combat && HeavyBlow(scene);
    const Color text = alarm ? Cream : Ink;
    ui.Box(24, 665, 672, 64, Rule, 6);
    ui.Box(25, 666, 670, 62, alarm ? Red : Rice, 5);
    if (!scene.combat) {
        ui.T(scene.intent, 36, 666, 648, 62, 26, Ink);
        return;
    }
    ui.T(fmt::format("雾 {}/{}   {}/{} 回合", run.life, run.maxLife, run.round, Kettle::MaxRounds), 38, 666, 270, 62,
         24, text, Left);
    ui.T(scene.intent, 304, 666, 378, 62, 24, text, Right);
}

void SoupRun::KettleCard(const KettleScene& scene, int index) {
    const KettleChoice& choice = scene.choices[index];
    // The third card ends at 788 + 264 + 122 = 1174, above the footer at 1190.
    const float y = 788 + 132.f * index;
    const Color text = choice.ready ? Ink : Gold;
    if (choice.ready) ui.Box(24, y + 2, 673, 122, Rule, 8);
    // A card that is not ready can still be tapped, because KettlePick answers with what is
    // lacking.
    ui.Tap(ui.Paper(24, y, 672, 122, choice.ready ? Rice : C(0xD5D2C6, 0.6f), 8),
           [this, drawn = session.adoptions, index] { KettlePick(drawn, index); });
    ui.Box(24, y + 8, 7, 106, choice.ready ? kStripes[index] : Rule, 2);
    ui.Icon(choice.icon, 44, y + 17, 88);
    ui.T(choice.title, 146, y + 10, 430, 56, 36, text, Left, true);
    ui.T(choice.detail, 146, y + 66, 440, 44, 24, text, Left);

    // This follows the same rule as the message in KettlePick: the first choice on the road lacks
    // health, the others lack lantern energy.
    const char* lack = index == kShortcut && !scene.combat ? "血少" : "缺气";
    const Color stamp = choice.ready ? kStripes[index] : Gold;
    ui.Box(594, y + 35, 84, 52, stamp, 4);
    ui.Box(596, y + 37, 80, 48, choice.ready ? Rice : Pale, 3);
    ui.T(!choice.ready ? lack : scene.combat ? "出招" : "选取", 594, y + 34, 84, 52, 28, stamp, Mid, true);
}

void SoupRun::KettleFeedback(const KettleRun& run, const Pick& picked) {
    // An unchanged leg after a fight's pick means that the fog is still there, unless the run is
    // over. A new leg means that it was driven off.
    const bool sameStop = run.leg == picked.kettleFromLeg;
    if (run.done) {
        sound.Tone(run.won ? Sound::kWin : Sound::kLoss);
    } else {
        sound.Tone(picked.kettleWasBattle && !sameStop ? Sound::kWin : kPickNotes[picked.kettleChoice]);
    }
    // The tone has been played by now, so this setting drops the animation and keeps the sound.
    if (session.stillFight) return;

    // A fight that goes on gets the ink of a single move. An ended run, a cleared stop or a step
    // on the road gets the finishing ink.
    const bool exchange = picked.kettleWasBattle && !run.done && sameStop;
    FightInk& ink = ui.InkLayer(exchange ? FightInk::Kind::Move : FightInk::Kind::Finish);
    if (exchange) {
        ink.move = kInkMoves[picked.kettleChoice];
        ink.hit = true;
        ink.heavy = picked.kettleWasHeavy;
        // Guarding against a heavy blow is the one case drawn as charged.
        ink.charged = picked.kettleChoice == kGuard && picked.kettleWasHeavy;
        ink.SetPosition({0, -136});
    } else {
        // A run still under way counts as won here, so the finish looks like a loss only when the
        // whole run has failed.
        ink.won = !run.done || run.won;
        ink.SetScale(0.58f);
        ink.SetPosition({151, 78});
    }
    // Both lengths scale with the fight page's step: if that is 1, a move lasts 0.88 and a finish
    // 0.62.
    engine.routines.Start(KettleFlourish(*this, ink, fight.FightStep() * (exchange ? 0.88f : 0.62f)));
}

}  // namespace jichuan
