// The relay's page state, its requests, and what is checked before each.
#include "features/community/relay/Relay.h"

#include <fmt/core.h>

#include "base/Table.h"
#include "engine/Engine.h"
#include "rules/Core.h"

namespace jichuan {
namespace {

constexpr int kRetrySeconds = 30;

std::string LegTerms(const RelayView& v, const RelayRoute& r) {
    // The remaining oil is worked out in 64 bits, so no pair of values from the station can
    // overflow.
    std::string body = fmt::format("用油 {} 格，余 {} 格。{}得 {} 分。\n铜钱 ×{}", r.cost, int64_t{v.oil} - r.cost,
                                   r.windy ? "顺风" : "", r.points, r.coins);
    if (r.ore >= 1) body += fmt::format("    星砂 ×{}", r.ore);
    // The forecast counts from zero, so the leg being offered is forecast[used] and the one after
    // it is forecast[used + 1]. With one leg run out of three, the prompt names forecast[2], the
    // third leg.
    const int next = v.used + 1;
    if (next == v.limit) return body + "\n末棒得分已计入余油。";
    return HasIndex(v.forecast, next) ? body + "\n下一棒顺风路是" + v.forecast[next] + "。" : body;
}

}  // namespace

// Needs a connection, as it reads the session's net unchecked.
void Relay::RelayTick() {
    const std::optional<RelayView>& v = session.net->relay;
    if (!v || !v->enabled || v->day <= 0 || RelayToday(v->day)) return;
    if (session.Now() < relayRetry || engine.Paused() || FingerDown()) return;
    // Set before the call, so that a failed request also waits its thirty seconds instead of being
    // repeated on every tick.
    relayRetry = session.Now() + kRetrySeconds;
    RelayCall("show");
}

bool Relay::RelayBack() {
    if (relayGuide) {
        ShowRules(false);
    } else if (relayTab != Tab::Run) {
        RelaySwitch(Tab::Run, false);
    } else {
        return false;
    }
    return true;
}

// Starting over records the day of the current view as well as the tab. Without that, Follow would
// take the view for a new day and go back to the run.
void Relay::Preset(bool gifts) {
    StartOver(gifts ? Tab::Gifts : Tab::Run, session.net->relay ? &*session.net->relay : nullptr);
}

// Checks the optional parts that the panes dereference, so they need no checks of their own. Three
// routes are demanded only when a leg can be run.
const RelayView* Relay::UsableView() const {
    if (!session.net || !session.net->linked || !session.net->relay) return nullptr;
    const RelayView& v = *session.net->relay;
    const bool whole = v.current && v.previous && v.legs && v.gifts && v.forecast.size() == 3;
    return v.enabled && v.day > 0 && whole && (v.routes.size() == 3 || !v.canRun) ? &v : nullptr;
}

// Brings the page's state up to the view about to be drawn. True when a leg just run is to be celebrated.
bool Relay::Follow(const RelayView* v) {
    bool advanced = false;
    // Another sign-in or another day makes the remembered tab and count meaningless. A missing
    // view alone resets nothing.
    if (relayToken != session.token || (v && v->day != relayDay)) {
        StartOver(Tab::Run, v);
        relayRetry = 0;
    } else if (v) {
        // Only a step of exactly one counts: from 1 to 2 celebrates, from 1 to 3 does not. Storing
        // the new count next keeps a second drawing of the same view from celebrating again.
        advanced = v->used == int64_t{relayUsed} + 1 && relayTab == Tab::Run && !relayGuide;
        relayUsed = v->used;
    }
    // Once the view is today's, the wait is lifted, so the next midnight is answered without
    // delay.
    if (v && RelayToday(v->day)) relayRetry = 0;
    return advanced;
}

void Relay::StartOver(Tab tab, const RelayView* v) {
    relayToken = session.token;
    relayTab = tab;
    relayPage.Rewind();
    relayPrevious = relayGuide = false;
    relayDay = v ? v->day : 0;
    relayUsed = v ? v->used : 0;
}

void Relay::RelayCall(std::string action, int target, int arg, std::string quote) {
    courier.Call({.op = "relay", .action = std::move(action), .text = std::move(quote), .arg = arg, .target = target});
}

Action Relay::Refresher() {
    return [this] { RelayCall("show"); };
}

void Relay::RelaySwitch(Tab tab, bool previous) {
    relayPage.Rewind();
    relayTab = tab;
    relayPrevious = previous;
    // Closes the rules if they are open and redraws, so it has to come after the new tab is set.
    ShowRules(false);
}

Action Relay::Switcher(Tab tab, bool previous) {
    return [this, tab, previous] { RelaySwitch(tab, previous); };
}

void Relay::ShowRules(bool shown) {
    relayGuide = shown;
    shell.Draw();
}

// Midnight may pass while the prompt is open, so the day is checked again on confirming.
void Relay::ConfirmRelay(const RelayView& v, const RelayRoute& r) {
    if (!RelayToday(v.day)) return shell.Tell("已过零点，先刷新今天的风信");
    const Hero& h = *session.h;
    // Asked before the prompt opens, so that nobody confirms a leg whose reward would not fit.
    if (!Rules::CanGrant(h, "coins", r.coins) || (r.ore >= 1 && !Rules::CanGrant(h, "ore", r.ore))) {
        return shell.Tell("行囊放不下这份谢礼了，请先腾出空位");
    }
    // The day and the route are copied, because the view they came from may be replaced while the
    // prompt is open.
    const auto run = [this, day = v.day, r] {
        if (!RelayToday(day)) return shell.Tell("风信已换，刷新后再出发");
        RelayCall("run", day, r.id, r.quote);
    };
    shell.Ask(fmt::format("第 {} 棒走{}？", v.used + 1, r.name), LegTerms(v, r), "出发递灯", Art::Lantern, run);
}

void Relay::RelayClaim(int64_t ends, const RelayGift& gift) {
    // The gifts may have stayed on the screen past their deadline, so the time is checked on the
    // press and not only when drawing.
    if (session.Now() >= ends) return shell.Tell("已过领奖时间，刷新查看新一周的回礼");
    if (!Rules::CanGrant(*session.h, gift.item, gift.itemCount)) {
        return shell.Tell(Rules::ItemName(gift.item) + "已满，请先整理行囊");
    }
    RelayCall("claim", gift.week, gift.id);
}

}  // namespace jichuan
