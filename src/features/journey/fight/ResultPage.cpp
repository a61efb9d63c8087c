/*
 * Ends a fight and shows how it went. FightOver has to come first: it keeps the outcome and the
 * message, then opens the page that Result draws. Result puts the seal, the summary and the
 * figures on top and leaves the lower sheet to one of three endings, chosen by mode. The numbers
 * come from the hero's state as the fight left it, while the last move, the last blow and the pace
 * are asked from the fight page.
 */
#include "features/journey/fight/ResultPage.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "features/journey/beyond/Beyond.h"
#include "features/journey/fight/FightPage.h"
#include "features/journey/fight/Opponent.h"
#include "features/journey/trial/Trial.h"
#include "features/journey/trips/Trips.h"
#include "paint/PaperStage.h"
#include "rules/Beyond.h"
#include "rules/Road.h"
#include "rules/Trial.h"

namespace jichuan {
namespace {

constexpr int kSealChime = 8;

// By mode: the road, the tower, the patrol.
constexpr std::array kWinTitles{"过山成功", "更上一层", "满载而归"};
// These two tables end with the patrol. They may be indexed by mode only on the path through
// RoadFinish, which Result reaches after the trial and the lamp trail have been turned aside.
constexpr std::array kOnwardLabels{"挑战下一关", "再上一层", "再次巡山"};

// The road and the tower end at their highest stage and floor; the patrol can be repeated without
// end.
bool MoreToFight(const Hero& h) {
    if (h.mode == FightMode::Road) return h.stage < Rules::MaxStage;
    return h.mode != FightMode::Tower || h.tower < Rules::MaxTower;
}

}  // namespace

// Only a foe at zero health counts as a win, so a fight that runs out of rounds is lost even if
// the hero still stands. The fields are set before the page changes, because the page is drawn
// from them.
void ResultPage::FightOver(std::string message) {
    const Hero& h = *session.h;
    session.autoPlay = false;
    result = std::move(message);
    didWin = h.foeHp == 0;
    // Only the road changes this mark: a loss stores the stage, a win clears it with -1.
    if (h.mode == FightMode::Road) session.retryAfterStage = didWin ? -1 : h.stage;
    sound.Tone(didWin ? Sound::kWin : Sound::kLoss);
    shell.Go("result");
}

void ResultPage::ResultBack() {
    const int mode = session.h->mode;
    shell.Go(mode == FightMode::Trial ? "trial" : mode == FightMode::Beyond ? "beyond" : "map");
}

void ResultPage::Result() {
    const Hero& h = *session.h;
    // The fight page outlives the fight, so a panel or advice left open would otherwise greet the
    // next one.
    fight.ResetView();
    if (HasTrailArt(h)) DrawTrailScene(ui, h, 0, 694);
    DrawSeal();
    DrawSummary();
    DrawFigures();
    ui.Sheet(35, 696, 650, 494);

    if (h.mode == FightMode::Trial) return TrialFinish();
    if (h.mode == FightMode::Beyond) return BeyondFinish();
    RoadFinish();
}

void ResultPage::DrawSeal() {
    FightInk& seal = ui.InkLayer(FightInk::Kind::Finish);
    seal.won = didWin;
    // Starts as finished, so with still pictures the seal simply stands complete. With motion on,
    // the routine takes the progress back to the start and runs it up.
    seal.progress = 1;
    if (!session.stillFight) engine.routines.Start(SealFinish(seal));
}

// Runs the seal from 0 to 1 over one fight step and stops early if the layer is gone or no longer
// active, for instance after the page has changed. Progress is capped at 1 and painted before the
// loop ends, so the last picture is the complete seal.
Routine ResultPage::SealFinish(Handle<FightInk> seal) {
    const double start = Time();
    const float duration = fight.FightStep();
    bool chime = didWin;
    while (seal && seal->Active()) {
        seal->progress = std::min((Time() - start) / duration, 1.0);
        seal->Refill();
        if (seal->progress >= 1) break;
        // After a win a second tone follows at two fifths of the way, about 0.38 seconds at normal
        // speed. The exchange clears the flag, so later frames do not sound it again.
        if (seal->progress > 0.4f && std::exchange(chime, false)) sound.Tone(kSealChime);
        co_await NextFrame();
    }
}

void ResultPage::DrawSummary() {
    const Hero& h = *session.h;
    // The later lines overrule the earlier ones: a win replaces the reason for a loss, and an
    // expired trial replaces both.
    std::string outcome = h.hp > 0 ? "回合已尽" : "气血耗尽";
    // The foe's health before the last action is all that the winning move could take: with 17
    // left, the line reads -17.
    if (didWin) outcome = fmt::format("敌方气血 -{}", fight.LastBlow());
    if (h.mode == FightMode::Trial && h.trial.expired) outcome = "本周已换场";
    const std::string line =
        fmt::format("第 {} 回合   ·   {}   ·   {}", h.round, MoveName(h, fight.LastMove()), outcome);
    ui.Stroke(ui.T(line, 56, 186, 608, 71, 31, Ink), Cream);
}

void ResultPage::DrawFigures() {
    const Hero& h = *session.h;
    // The page shows whoever came out on top: the foe alone after a loss, otherwise the cheering
    // hero with the companion, if there is one.
    if (!didWin) {
        DrawOpponent(ui, h, 360, 646, 327);
        return;
    }
    PaperStage::Cue(ui.Actor(Figure::Ali, 360, 646, 327), "cheer", 1.25f * fight.FightStep());
    if (h.pet >= 0) ui.Actor(Figure::FirstCompanion + h.pet, 536, 652, 118);
}

// The trial and the lamp trail set their headings a little apart.
void ResultPage::DrawHeadings() {
    const bool trial = session.h->mode == FightMode::Trial;
    const Rect title = trial ? Rect{50, 44, 620, 79} : Rect{42, 41, 636, 82};
    const Rect foe = trial ? Rect{50, 125, 620, 56} : Rect{85, 123, 550, 56};
    ui.Stroke(ui.T(FightTitle(*session.h), title.x, title.y, title.w, title.h, 52, Ink, Mid, true), Cream);
    ui.Stroke(ui.T("对阵  " + OpponentName(*session.h), foe.x, foe.y, foe.w, foe.h, 32, Ink), Cream);
}

// An expired trial takes precedence over both win and loss in the wording. The colour depends on
// the win alone.
void ResultPage::DrawVerdict(std::string_view ifWon, Rect box, int size, Align align) {
    const bool expired = session.h->mode == FightMode::Trial && session.h->trial.expired;
    const std::string_view text = expired ? "已换擂" : didWin ? ifWon : "暂歇片刻";
    ui.T(text, box.x, box.y, box.w, box.h, size, didWin ? Red : Ink, align, true);
}

// --- The road, the tower and the patrol ---

void ResultPage::RoadFinish() {
    const Hero& h = *session.h;
    DrawVerdict(kWinTitles[h.mode], {73, 729, 574, 103}, 61, Mid);
    ui.T(result, 75, 823, 570, 102, 27, Ink);

    const bool choiceDue = Rules::Pending(h);
    const bool roadWalked = didWin && h.mode == FightMode::Road && h.stage == Rules::MaxStage;
    // Decides which way is painted red as the suggested one; the other button turns green. The map
    // comes first when a choice is due, when the last stage of the road has been won, or when
    // session.following is set at stage 2. While a choice is due, the way onward is not offered at
    // all.
    const bool mapFirst = choiceDue || roadWalked || (session.following && h.stage == 2);
    ui.B("回山居", 76, 1042, 245, 91, Link("home"), Green, 35);
    ui.B(choiceDue ? "灯下抉择" : "看山路", 347, 1042, 293, 91, Link("map"), mapFirst ? Red : Green, 35);
    if (!choiceDue) DrawOnward(mapFirst ? Green : Red);
}

void ResultPage::DrawOnward(Color color) {
    const Hero& h = *session.h;
    // After a loss, or with nothing higher left to fight, the button leads to growth instead of
    // another fight.
    if (!didWin || !MoreToFight(h)) {
        ui.B("提升实力", 206, 933, 308, 71, Link("growth"), color, 29);
        return;
    }

    const Action depart = [this, mode = h.mode] { trips.Depart(mode); };
    const Action again = [this, mode = h.mode] {
        session.page = "map";  // where a refusal leaves the player
        shell.Act("fight", mode);
    };
    // The travel button needs room, so the main one moves from 206 to 81 and narrows to 273. It
    // then ends at 354, 14 short of its neighbour at 368.
    const bool canTravel = h.stage > 0 && session.JourneyStation();
    if (canTravel) ui.B("结伴连行", 368, 932, 259, 75, depart, Green, 29);
    ui.B(kOnwardLabels[h.mode], canTravel ? 81 : 206, 933, canTravel ? 273 : 308, 71, again, color, 29);
}

// --- The weekly trial ---

void ResultPage::TrialFinish() {
    const TrialState& trial = session.h->trial;
    DrawHeadings();
    DrawVerdict("上擂得胜", {62, 715, 321, 76}, 48, Left);
    ui.T(fmt::format("本场 {} 分", trial.score), 352, 714, 297, 74, 35, Ink, Right);
    ui.T(result, 61, 795, 597, 67, 29, Green);
    ui.Box(65, 868, 590, 2, Rule, 0);
    if (didWin) {
        DrawTrialScore();
    } else {
        // A trial that is not won may still have been cut off by the change of week, and that
        // calls for an explanation rather than advice.
        ui.T(trial.expired ? "周一零点更换擂台，旧场不计分。上一周已有的成绩仍能领礼。"
                           : "先看敌招，再选战术。也可回四时擂点「行装谱」更换神通和伙伴。",
             73, 900, 574, 120, 28, Ink, Left);
    }

    // Opens the trial page first and then switches it to the gifts.
    const Action gifts = [this] {
        shell.Go("trial");
        weeklyTrial.TrialSwitch(Trial::Tab::Gifts);
    };
    const Action retry = [this] { RetryTrial(); };
    ui.B("回四时擂", 55, 1067, 195, 87, Link("trial"), Green, 30);
    ui.B("周礼", 262, 1067, 137, 87, gifts, Green, 31);
    ui.B(trial.expired ? "查看新擂" : "再试一次", 411, 1067, 249, 87, retry, Red, 34);
}

void ResultPage::DrawTrialScore() {
    const TrialState& trial = session.h->trial;
    const std::pair<const char*, int> parts[] = {
        {"基础", trial.basePoints}, {"速度", trial.speed}, {"余血", trial.health}, {"彩头", trial.bonus}};
    // Four columns, 149 apart, starting at 61, 210, 359 and 508. A part that brought no points
    // stays gold.
    for (float x = 61; const auto& [label, points] : parts) {
        ui.T(label, x + 2, 884, 148, 44, 24, Gold);
        ui.T(fmt::format("+{}", points), x, 926, 150, 61, 31, points > 0 ? Red : Gold);
        x += 149;
    }
    // The total is asked for the week the trial was fought in, which need not be the current one
    // when the page is drawn.
    ui.T(fmt::format("此档最佳 {} 分    ·    周合计 {} 分", trial.best[trial.tier],
                     Rules::TrialPoints(*session.h, trial.week)),
         58, 996, 602, 53, 25, Ink);
}

void ResultPage::RetryTrial() {
    const TrialState& trial = session.h->trial;
    // The week may turn while this page is open. The old trial cannot be fought again then, so the
    // player is led to the trial page instead.
    if (trial.week != Rules::TrialWeek(session.Now())) return shell.Go("trial");
    // Packs tier and week into the one number an action carries: tier 2 of week 57 becomes 572.
    // This holds only while the tier is a single digit.
    shell.Act("trialStart", trial.tier + 10 * trial.week);
}

// --- The lamp trail ---

void ResultPage::BeyondFinish() {
    const Hero& h = *session.h;
    const BeyondState& lamp = h.beyond;
    // The next lamp is looked up only after a win and only if the trail goes on; after the last
    // node there would be none to ask for. Otherwise an empty BeyondNode stands in, and the
    // buttons rely on its not being ready.
    const bool hasNext = didWin && lamp.node + 1 < Rules::kBeyondLamps;
    const BeyondNode next = hasNext ? Rules::BeyondInfo(h, lamp.node + 1) : BeyondNode{};

    DrawHeadings();
    DrawVerdict("点灯成功", {63, 713, 269, 81}, 49, Left);
    ui.T(fmt::format("本次 {} 星", lamp.earned), 328, 717, 135, 73, 28, Ink);
    ui.InkLayer(FightInk::Kind::Stars).lights = lamp.earned;

    // Previous is the best before this fight. From 1 to 3 stars the line tells of the rise; with 3
    // before and 2 now it keeps the 3.
    std::string best = lamp.previous < lamp.earned
                           ? fmt::format("本关最佳  {} 星升至 {} 星", lamp.previous, lamp.earned)
                           : fmt::format("本关最佳  {} 星", lamp.previous);
    if (hasNext && !next.ready) best += "    ·    " + next.blocked;
    ui.T(best, 60, 794, 600, 47, 27, Green);
    ui.T(result, 57, 846, 606, 56, 27, Ink);
    DrawStarConditions(Rules::BeyondLimit(lamp.node));
    DrawBeyondButtons(hasNext, next.ready);
}

void ResultPage::DrawStarConditions(int turnLimit) {
    const Hero& h = *session.h;
    // Both conditions count only together with a win, so after a loss they are red even where the
    // numbers were met.
    const auto tint = [this](bool met) { return didWin && met ? Green : Red; };
    ui.Box(72, 916, 576, 2, Rule, 0);
    ui.T("胜利后每达成一项，额外得一星", 67, 925, 586, 43, 24, Gold);
    // The limit itself still counts: with a limit of 12, round 12 earns the star and round 13 does
    // not.
    ui.T(fmt::format("{} 回合  ·  限 {} 回合", h.round, turnLimit), 60, 966, 295, 56, 25, tint(h.round <= turnLimit));
    // The percentage is cut down to a whole number, yet it agrees with the doubled comparison: 99
    // of 199 shows 49% in red, 100 of 199 shows 50% in green.
    ui.T(fmt::format("余血 {}%  ·  至少 50%", h.maxHp > 0 ? 100 * h.hp / h.maxHp : 0), 358, 966, 304, 56, 25,
         tint(2 * h.hp >= h.maxHp));
}

// Three cases, tested in this order: the last lamp is won and the finale follows; the next lamp is
// open; or the fight was lost or the next lamp is still closed, and the player is sent to grow
// stronger or to retry.
void ResultPage::DrawBeyondButtons(bool hasNext, bool nextReady) {
    const int node = session.h->beyond.node;
    const Action retry = [this, node] { shell.Act("beyond", node); };
    const auto second = [this](const char* label, Action tap) { ui.B(label, 277, 1055, 135, 90, tap, Green, 32); };
    const auto third = [this](const char* label, Action tap) { ui.B(label, 424, 1055, 234, 90, tap, Red, 32); };

    ui.B("回灯外山河", 59, 1055, 205, 90, Link("beyond"), Green, 31);
    if (didWin && !hasNext) {
        second("重试", retry);
        third("看尾声", [this] { lampTrail.GoToFinale(); });
    } else if (nextReady) {
        second("重试", retry);
        third("看下一关", [this, node] { lampTrail.GoToLamp(node + 1); });
    } else {
        // The next area opens by walking the main road.
        const bool areaEnds = hasNext && (node + 1) % Rules::kAreaLamps == 0;
        // The next lamp starts a new area when its node divides evenly: after node 8 with nine
        // lamps to an area, 9 leaves no remainder. A loss has no next lamp here and so leads to
        // growth.
        second(areaEnds ? "看山路" : "修行", Link(areaEnds ? "map" : "growth"));
        third("重试本关", retry);
    }
}

}  // namespace jichuan
