// The soup run's tabs, its tap guard and its requests.
#include "features/calendar/kitchen/SoupRun.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "rules/Core.h"

namespace jichuan {
namespace {

constexpr double kTapGap = 0.24;
constexpr size_t kGifts = 4;

bool Whole(const std::optional<KettleWeek>& week) {
    return week && week->gifts.size() == kGifts;
}

}  // namespace

// KettlePage lets a view through to the run and the boards only if this holds. They then
// dereference both weeks, the run and the scene without further checks, so a new use of an
// optional field needs its test here.
bool SoupRun::Usable(const KettleView& view) {
    if (view.day < 0 || !Whole(view.current) || !Whole(view.previous)) return false;
    if (view.active != (view.run && !view.run->done)) return false;
    // Starting and picking both send the quote back to the station, so a view that offers either
    // must carry one.
    if (view.quote.empty() && (view.active || view.canStart)) return false;
    if (!view.run) return true;

    const KettleRun& run = *view.run;
    if (run.day < 0 || run.leg < 1 || run.leg > kStops) return false;
    // The foe is an offset that KettleStage adds to Figure::FirstFoe, and this bound keeps the sum
    // below Figure::Count.
    if (run.foe < 0 || run.foe >= Figure::Count - Figure::FirstFoe) return false;
    // A finished run still needs its scene, whose title, intent and story are shown, but the three
    // choices matter only while it is active.
    return view.scene && (!view.active || view.scene->choices.size() == kChoices);
}

bool SoupRun::HeavyBlow(const KettleScene& scene) {
    return Contains(scene.intent, "重击");
}

std::string SoupRun::KettleDate(int64_t day) {
    return FairTime(FairAt(day), "M月d日");
}

std::string SoupRun::KettleRank(const KettleWeek& week) {
    return week.rank <= 0 ? "尚未上榜" : fmt::format("第 {} 名", week.rank);
}

bool SoupRun::KettleExpired() const {
    const std::optional<KettleView>& view = session.net->kettle;
    // Whichever limit comes first counts. Without a view nothing has expired, so KettleTick does
    // not ask for a first one.
    return view && session.Now() >= std::min(view->reset, view->ends);
}

void SoupRun::Preset(int tab) {
    kettleFirst = 0;
    // The upper bound keeps the rules out of reach: a tab of 5 becomes 2, last week's board.
    kettleTab = Tab{std::clamp(tab, 0, static_cast<int>(Tab::LastWeek))};
}

// A visit to the rules keeps the board's page.
void SoupRun::KettleSwitch(Tab tab) {
    if (tab == Tab::Help) {
        kettleReturnTab = kettleTab;
    } else if (kettleTab != Tab::Help) {
        kettleFirst = 0;
    }
    kettleTab = tab;
    shell.Draw();
}

Action SoupRun::SwitchTo(Tab tab) {
    return [this, tab] { KettleSwitch(tab); };
}

bool SoupRun::KettleBack() {
    if (kettleTab == Tab::Run) return false;
    KettleSwitch(kettleTab == Tab::Help ? kettleReturnTab : Tab::Run);
    return true;
}

void SoupRun::KettleRefresh() {
    if (!session.HasKettle() || session.busy) return;
    // The day is noted before the reply is known, so a failed request also counts as KettleTick's
    // one attempt.
    kettleRefreshDay = session.Today();
    courier.Call({.op = "kettle", .action = "show"});
}

Action SoupRun::Refresh() {
    return [this] { KettleRefresh(); };
}

// Once a day at most, so that a station that cannot be reached is not asked in every frame.
void SoupRun::KettleTick() {
    if (session.busy || engine.Paused() || FingerDown()) return;
    if (!KettleExpired() || kettleRefreshDay == session.Today() || !session.HasKettle()) return;
    shell.Draw();
    KettleRefresh();
}

bool SoupRun::KettleCanTap(int drawn) {
    if (session.busy || Time() < kettleNextTap || session.page != "kettle") return false;
    // A newer reply since the button was drawn means that the tap may refer to something no longer
    // shown, so it fetches the view instead of acting.
    if (drawn != session.adoptions || KettleExpired()) {
        KettleRefresh();
        return false;
    }
    // Passing the guard has a side effect: a tap accepted at 10.00 blocks others until 10.24, so
    // call it once per tap.
    kettleNextTap = Time() + kTapGap;
    return true;
}

void SoupRun::KettleBegin(int drawn) {
    if (!KettleCanTap(drawn)) return;
    const KettleView& view = *session.net->kettle;
    if (!view.canStart || view.quote.empty()) return shell.Tell(view.reason);
    courier.Call({.op = "kettle", .action = "start", .text = view.quote, .target = view.day});
}

// Cards are drawn only from a usable view with a run under way, and the guard passes only that same view.
void SoupRun::KettlePick(int drawn, int choice) {
    if (!KettleCanTap(drawn)) return;
    const KettleView& view = *session.net->kettle;
    const KettleRun& run = *view.run;
    const KettleScene& scene = *view.scene;
    if (!scene.choices[choice].ready) {
        return shell.Tell(choice == 0 && !scene.combat ? "气血不够走近路，换条路吧。" : "灯气不足，换一项试试。");
    }
    // The state before the pick is saved now, because DrawRun compares it with the run in the
    // reply.
    pick = Pick{choice, run.day, run.step, run.leg, scene.combat, HeavyBlow(scene)};
    courier.Call({.op = "kettle", .action = "pick", .text = view.quote, .arg = choice, .target = run.step});
}

void SoupRun::KettleClaim(int drawn, int week, const KettleGift& gift) {
    if (!KettleCanTap(drawn)) return;
    if (!Rules::CanGrant(*session.h, gift.item, gift.count)) {
        return shell.Tell(Rules::ItemName(gift.item) + "已满，请先整理行囊");
    }
    courier.Call({.op = "kettle", .action = "claim", .arg = gift.slot, .target = week});
}

}  // namespace jichuan
