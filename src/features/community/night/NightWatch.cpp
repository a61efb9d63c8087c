/*
 * Polls the station for changes to the party on the screen and rewrites the countdown between
 * drawings. NightUpdate drives both: it starts a watch only when none is in the air and the wait
 * in nightPoll is over. WatchNight sends the room and serial it knows, and Receive decides whether
 * the answer is adopted, ignored, counted as a failure or passed on as a full refetch. A stop
 * raises the epoch, by which a routine still running learns that its answer is no longer wanted.
 */
#include "features/community/night/NightWatch.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "station/Bulletin.h"
#include "station/ReplyChecks.h"
#include "station/StationLink.h"
#include "station/Times.h"
#include "wire/PartyTerms.h"
#include "wire/Request.h"

namespace jichuan {
namespace {

constexpr int kWatchSeconds = 13;
constexpr double kWatchGap = 0.12;
constexpr int kLongestBackoff = 6;
constexpr double kClockPeriod = 0.18;
constexpr double kLongestTap = 0.4;
constexpr int kHurrySeconds = 6;
constexpr Color kHurry{0.983f, 0.876f, 0.788f};
constexpr int kRoundTone = 2;

// A view without a duel gives an empty value, which differs from any round number, so the first
// round of a fight counts as a new one.
std::optional<int> RoundOf(const PartyView& view) {
    return view.duel ? std::optional(view.duel->round) : std::nullopt;
}

// With 125 seconds left, a waiting party reads 2分05秒 and a fighting one 125 秒.
std::string Countdown(int64_t left, bool waiting) {
    if (left < 1) return "结算中";
    return waiting ? fmt::format("{}分{:02}秒", left / 60, left % 60) : fmt::format("{} 秒", left);
}

}  // namespace

bool UnderWay(const PartyView& view) {
    return view.full && view.room > 0 && (view.state == PartyState::kWait || view.state == PartyState::kFight);
}

void NightWatch::NightUpdate() {
    if (!session.net || !session.net->party || engine.Paused() || !UnderWay(*session.net->party)) return;
    if (Time() >= nightTick) {
        NightClock();
        nightTick = Time() + kClockPeriod;
    }
    const PartyView& view = *session.net->party;
    if (!nightLink && Time() >= nightPoll) engine.routines.Start(WatchNight(view.room, view.serial, nightEpoch));
}

void NightWatch::StopNightWatch() {
    // The epoch is raised and the link cleared before the abort, so a routine that wakes because
    // of it already finds itself outdated.
    ++nightEpoch;
    if (nightLink) std::exchange(nightLink, nullptr)->Abort();
    nightPoll = 0;
}

void NightWatch::NightBackoff() {
    ++nightFaults;
    // The first failure waits one second, the second two, and from the sixth on the wait stays at
    // six.
    nightPoll = Time() + std::min(nightFaults, kLongestBackoff);
    NightClock();
}

void NightWatch::Reset() {
    nightFaults = 0;
    nightPoll = nightTick = 0;
}

void NightWatch::ShowClockIn(Label& label) {
    nightTime = label;
    NightClock();
}

Routine NightWatch::WatchNight(int room, int64_t serial, int epoch) {
    const Request request{.token = session.token, .target = room, .rev = serial};
    const auto link =
        std::make_shared<StationLink>(engine, session.url + "/party/watch", ToJson(request), kWatchSeconds);
    nightLink = link;
    co_await link->Send();

    // Both players choose at the same time, and the partner's move must not take a card from under a finger.
    for (const double patience = Time() + kLongestTap; FingerDown() && Time() < patience;) co_await NextFrame();

    // After a stop, a newer watch may already hold this field, so a routine clears only its own
    // link.
    if (nightLink == link) nightLink.reset();
    // The player may have signed in anew or left the page during the wait. An unwanted answer is
    // dropped without counting as a failure.
    const bool wanted = epoch == nightEpoch && session.page == "party" && !session.busy && session.net &&
                        session.token == request.token;
    if (wanted) Receive(*link, room, serial);
}

void NightWatch::Receive(const StationLink& link, int room, int64_t serial) {
    std::optional<Reply> reply = ReplyFrom(link);
    if (reply && reply->code == Code::kAuth) {
        shell.BackTitle();
        shell.Go("login");
        return shell.Tell("路引过期，请重新登录");
    }
    if (reply && reply->code == Code::kMaintenance) return bulletin.ShowNotice(StationOf(*reply, reply->sandbox));
    if (!reply || !reply->ok || reply->id != session.net->id || !reply->party || !reply->party->full) {
        return NightBackoff();
    }
    // A different account revision means more than the party may have changed, so the whole
    // account is fetched instead of patching the party alone.
    if (reply->rev != session.net->rev) return hooks.refetch();

    const std::optional<PartyView>& shown = session.net->party;
    // The party on the screen may have changed since the question was sent, and an answer about
    // the old one must not overwrite it.
    if (!shown || shown->room != room || shown->serial != serial) return;
    nightFaults = 0;
    session.clockOffset = std::clamp<int64_t>(reply->now, 0, kLatestTime) - session.UTC();
    nightPoll = Time() + kWatchGap;
    // Nothing newer in the same room needs no redraw, but the clock offset and the fault count
    // have just changed, so the countdown is rewritten.
    if (reply->party->room == room && reply->party->serial <= serial) return NightClock();
    Adopt(std::move(*reply->party));
}

void NightWatch::Adopt(PartyView view) {
    PartyView& shown = *session.net->party;
    // The comparisons with the old view must come before the assignment below replaces it.
    if (view.room != shown.room || view.state != shown.state) hooks.closePanels();
    if (view.state == PartyState::kFight && RoundOf(view) != RoundOf(shown)) sound.Tone(kRoundTone);
    const bool dissolved = view.state == PartyState::kLobby;
    shown = std::move(view);
    shell.Draw();
    if (dissolved) shell.Tell("队伍已解散或等候超时");
}

void NightWatch::NightClock() {
    if (!nightTime || !session.net || !session.net->party) return;
    const PartyView& view = *session.net->party;
    const int64_t left = std::clamp<int64_t>(view.deadline, 0, kLatestTime) - session.Now();
    nightTime->SetText(nightFaults > 0 ? "重连中" : Countdown(left, view.state == PartyState::kWait));
    nightTime->SetColor(nightFaults > 0 ? Yellow : left > kHurrySeconds ? Cream : kHurry);
}

}  // namespace jichuan
