// The night co-op's requests, and what is checked before each.
#include "features/community/night/Night.h"

#include <fmt/core.h>

#include "base/Table.h"
#include "base/Text.h"
#include "wire/PartyTerms.h"

namespace jichuan {

// Holds the lobby's choices and open panels, and turns presses into party requests. NightCreate,
// JoinByCode and JoinRoom check what can be known locally, then pass to NightSend, as do the
// presses made by Sender. NightResponse and NightFailed take the outcome. The watch is given
// callbacks into this object, for fetching the party again and for closing the panels.
Night::Night(const Feature& feature, Bulletin& bulletin)
    : Feature(feature),
      watch(feature, bulletin, {.refetch = [this] { NightSend("show"); }, .closePanels = [this] { ClosePanels(); }}) {}

void Night::OpenNight() {
    ClosePanels();
    watch.Reset();
    nightTier = 0;
    nightPage.Rewind();
    nightInvite.clear();
}

bool Night::NightBack() {
    // An open panel takes the press first. In a battle the press is used up by the question, and
    // leaving happens from its answer; elsewhere false lets the page close.
    if (nightHelp || nightExit) {
        ShowHelp(false);
        return true;
    }
    if (!session.PartyIs(PartyState::kFight)) return false;
    shell.Ask("暂离夜行？", "队伍会继续等你，但回合仍在计时。超时将自动弱守，可从山居再次入队。", "暂时离开",
              Art::Lantern, [this] { shell.ReturnPage(); });
    return true;
}

void Night::PickTier(int tier) {
    // An unknown tier is ignored, which keeps nightTier usable as an index when the lobby reads
    // its prizes.
    if (HasIndex(NightRanks, tier)) nightTier = tier;
    if (!session.busy) shell.Draw();  // or else the reply will
}

void Night::NightResponse(const Request& request, const Reply& reply) {
    nightExit = false;
    watch.ClearFaults();
    shell.Draw();
    const std::string& action = request.action;
    if (action == "claim" || action == "dismiss" || action == "leave") shell.Tell(reply.message);
}

void Night::NightFailed(const Request& request, const Reply* reply) {
    const bool stale = reply && reply->code == Code::kStale;
    // Just a failed refresh on the party page slows the watch down; a stale reply does not.
    if (session.page == "party" && request.action == "show" && !stale) watch.NightBackoff();
}

void Night::NightSend(std::string action, int arg, std::string text, int target) {
    // A press while another request is running is dropped, not queued.
    if (!session.net || session.busy) return;
    ClosePanels();
    // The default target of -1 becomes the current room at the moment of sending, or 0 without a
    // party. Creating and joining by code pass 0 themselves.
    if (target < 0) target = session.net->party ? session.net->party->room : 0;
    if (action == "show") nightPage.Rewind();
    courier.Call({.op = "party", .action = std::move(action), .text = std::move(text), .arg = arg, .target = target});
}

Action Night::Sender(std::string action, int arg, std::string text) {
    // The press owns its text and hands out copies, so it can be used more than once.
    return [this, action = std::move(action), arg, text = std::move(text)] { NightSend(action, arg, text); };
}

void Night::NightCreate(std::string kind) {
    if (!Reaches(nightTier)) {
        return shell.Tell(fmt::format("双方均需通关主线第 {} 关", LanternBattle::MinStage(nightTier)));
    }
    NightSend("create", nightTier, std::move(kind), 0);
}

void Night::JoinByCode() {
    // Only the length is checked here; the lobby's field lets in nothing but digits.
    if (Utf16Length(nightInvite) != kInviteDigits) return shell.Tell("请输入六位数字邀请码");
    NightSend("join", 0, nightInvite, 0);
}

void Night::JoinRoom(int room, int tier) {
    if (!Reaches(tier)) return shell.Tell(fmt::format("需通关主线第 {} 关", LanternBattle::MinStage(tier)));
    NightSend("join", 0, "", room);
}

bool Night::Reaches(int tier) const {
    return session.h->stage >= LanternBattle::MinStage(tier);
}

void Night::ShowHelp(bool shown) {
    nightHelp = shown;
    ShowExit(false);
}

void Night::ShowExit(bool shown) {
    nightExit = shown;
    shell.Draw();
}

std::string Night::NightMove(int move) {
    return move < 0 ? "弱守" : At(LanternBattle::Moves, move);
}

}  // namespace jichuan
