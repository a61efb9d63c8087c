// Fetching the view, confirming and sending the three writes, and taking their replies.
#include "features/calendar/mural/Mural.h"

#include <fmt/core.h>

#include <utility>

#include "features/calendar/mural/MuralChecks.h"
#include "rules/Catalogs.h"
#include "rules/Wicks.h"
#include "station/ReplyChecks.h"
#include "station/StationAddress.h"
#include "wire/MuralBlock.h"

namespace jichuan {

bool Mural::OnPage() const {
    return session.CanMural() && session.page == "mural";
}

void Mural::OpenMural() {
    // A busy session would make RefreshMural return without fetching, so the page isn't entered at
    // all.
    if (!session.CanMural() || session.busy || session.h->fighting) return;
    if (session.page != "mural") shell.ChangeRoute("mural");
    // Must come before RefreshMural, which does nothing unless OnPage finds this name.
    session.page = "mural";
    muralTab = MuralTab::Paint;
    RefreshMural();
}

// Drops the selection and the old error, and draws the waiting page before the request goes out.
// The reply ends the wait through ReceiveMural or MuralFailed.
void Mural::RefreshMural() {
    if (!OnPage() || session.busy) return;
    shell.ClosePrompt();
    muralTopic = kNoTopic;
    muralScene = -1;
    muralLoading = true;
    muralError.reset();
    shell.Draw();
    courier.Call({.op = "mural", .action = "show", .world = session.net->world});
}

// Fetches again once the day has turned. It holds off while a fetch is under way, after an error,
// which stays up until a new fetch, and while a finger is down, so that the page doesn't change
// under a touch.
void Mural::MuralTick() {
    if (muralLoading || muralError || !session.CanMural() || FingerDown()) return;
    if (session.net->mural && session.net->mural->day != session.Today()) RefreshMural();
}

void Mural::PauseMural() {
    if (!session.InStation() || session.busy) return;
    shell.ClosePrompt();
    shell.Draw();
}

// --- Writes ---

std::string Mural::Block(std::string_view action, int arg) const {
    const Reply& net = *session.net;
    // Without a hero the purse counts as empty. The view, however, must be there, as value()
    // throws without one.
    const int wicks = net.hero ? Rules::Wicks(*net.hero) : 0;
    return MuralBlock(*session.h, wicks, net.mural.value(), net.muralDisplay, action, arg);
}

void Mural::ConfirmMural(const std::string& action, int arg) {
    if (const std::string block = Block(action, arg); !block.empty()) return shell.Tell(block);
    // Keeps the adoption count of this moment, so that SendMural can tell whether the state was
    // replaced while the question stood open. Actions other than "paint" and "gild" cost nothing
    // and go out unasked.
    const Action send = [this, source = session.adoptions, action, arg] { SendMural(source, action, arg); };
    if (action == "paint") return AskPaint(arg, send);
    if (action == "gild") return AskGild(arg, send);
    send();
}

void Mural::AskPaint(int topic, Action send) {
    // Subjects lie season by season. With three topics, season 2 and topic 1 give 2 * 3 + 1 = 7.
    const std::string& subject = Rules::MuralSubjects[session.net->mural->season * kMuralTopics + topic];
    const std::string body = fmt::format(
        "这一笔将计入{}的本周合绘。\n每日免费一次，落笔后当天不能改题。\n本周任意三天落笔即可永久解锁当季山景。",
        WorldName(session.net->world));
    shell.Ask("画下" + subject + "？", body, "免费落笔", Art::Scroll, std::move(send));
}

void Mural::AskGild(int season, Action send) {
    const Hero& h = *session.net->hero;
    const int rank = session.net->mural->ranks[season];
    const std::string body = fmt::format(
        "第 {} 阶升至 {} 阶，本周仅一次\n花费 {} 灯芯、{} 铜钱、{} 星砂\n现有 {} 灯芯、{} 铜钱、{} 星砂\n"
        "仅改变外观，不自动换景。",
        rank, rank + 1, Rules::MuralWicks, Rules::MuralCoins, Rules::MuralOre, Rules::Wicks(h), h.coins, h.ore);
    shell.Ask("为" + Rules::MuralNames[season] + "添彩？", body, "确认添彩", Art::Jade, std::move(send));
}

// `source` is the count of adoptions when the player was asked.
void Mural::SendMural(int source, const std::string& action, int arg) {
    // An open prompt also stops the write, so the shell must have closed its question before it
    // runs the confirmed action.
    if (!OnPage() || session.busy || muralLoading || muralError || shell.PromptOpen()) return;
    // The answer may come after a new state or past midnight; the player then agreed to something
    // outdated, and has to look and confirm again.
    if (source != session.adoptions || !ValidMural(*session.net) || session.net->mural->day != session.Today()) {
        RefreshMural();
        return shell.Tell("画期有变，请重新确认。");
    }
    // Asked a second time, because wicks, coins or the view may have changed since ConfirmMural.
    if (const std::string block = Block(action, arg); !block.empty()) return shell.Tell(block);

    const MuralView& view = *session.net->mural;
    // Tells the server what the player saw: the day for a stroke, the rank before gilding, 0 for a
    // change of scene. ValidMuralWrite holds the reply against it, so a gilding sent with rank 2
    // must come back as 3.
    const int seen = action == "paint" ? view.day : action == "gild" ? view.ranks[arg] : 0;
    courier.Call(
        {.op = "mural", .action = action, .path = seen, .arg = arg, .target = view.week, .world = session.net->world});
}

bool Mural::Admits(const Request& request) const {
    return OnPage() && request.world == session.net->world;
}

// --- Replies ---

bool Mural::CheckRead(const Reply& reply) {
    // An equal revision is fine here, since "show" changes nothing; only an older one is refused.
    if (SameStation(session, reply) && reply.rev >= session.net->rev && ValidMural(reply)) return true;
    MuralFailed(nullptr, "");
    return false;
}

void Mural::Select(const MuralView& view) {
    muralError.reset();
    // `choice` counts from 1, so choice 2 selects topic 1. A choice of 0 gives -1, which has to
    // equal kNoTopic.
    muralTopic = view.choice - 1;
    muralScene = view.season + 1;
}

// Dereferences the view without a test, so the reply must have been checked before it gets here.
void Mural::ReceiveMural(const Request& request, const Reply& reply) {
    muralLoading = false;
    Select(*reply.mural);
    // Equality opens the album just once, on the stroke that completes the needed days; later
    // strokes that week leave the tab alone.
    if (request.action == "paint" && PaintedDays(*reply.mural) == Rules::MuralDays) muralTab = MuralTab::Gallery;
    if (request.action == "display") {
        // Replaces the season's scene that Select has just set with the one now hung.
        muralScene = reply.muralDisplay;
        shell.RootPage("home");
    } else {
        shell.Draw();
    }

    if (request.action != "show") {
        sound.Tone(Sound::kChime);
        shell.Tell(reply.message);
    }
}

void Mural::MuralFailed(const Reply* reply, const std::string& failure) {
    muralLoading = false;
    shell.ClosePrompt();
    // Tested before Accept, because it needs the reply's revision to be above the session's. A
    // stale refusal thus still brings the page up to date; any other failure puts a message in
    // place of the mural.
    if (reply && MuralStale(session, *reply)) {
        courier.Accept(*reply);
        Select(*reply->mural);
        shell.Draw();
        return shell.Tell("进度已刷新，请重新确认。");
    }
    muralError = reply && !reply->message.empty() ? reply->message
                 : !failure.empty()               ? failure
                                                  : "未能核对本期画卷，请重新查看。";
    shell.Draw();
}

}  // namespace jichuan
