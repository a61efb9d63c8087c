/*
 * Keeps both chat channels current, from the social page's full replies and from a poll between
 * them. ChatTick decides when a poll may start, ReadChat sends it and waits, Receive judges the
 * answer, and Absorb patches the channels or BackOff lengthens the wait. chatRequest names the
 * read in flight, and clearing it makes a late answer count for nothing. chatIdle stretches the
 * pauses, and chatRefresh holds a redraw back until ChatTick finds a good moment.
 */
#include "features/community/chat/ChatPulse.h"

#include <algorithm>

#include "engine/Engine.h"
#include "features/community/chat/Chat.h"
#include "features/community/chat/ChatFloat.h"
#include "features/community/chat/ChatPatch.h"
#include "features/community/social/SocialPages.h"
#include "station/StationLink.h"
#include "station/Times.h"

namespace jichuan {
namespace {

constexpr int kPulseSeconds = 5;
constexpr int kPulseBytes = 98304;
constexpr double kSpacing = 2;  // between two starts, however often a pulse is asked for
// Caps the pause at 32 seconds after quiet answers with no view open, and at 60 after failures.
constexpr int kMostIdle = 4;

std::vector<int64_t> Ids(const std::vector<ChatLine>& lines) {
    std::vector<int64_t> ids;
    for (const ChatLine& line : lines) ids.push_back(line.id);
    return ids;
}

bool ValidPulse(const ChatPulseReply& reply, int owner) {
    // `changes` is a set of flags, from none to both channels. The id must be the signed-in
    // account's, or the lines could land in another's chat.
    return reply.ok && reply.id == owner && reply.code == Code::kOk && reply.changes >= 0 && reply.changes <= 3 &&
           reply.now >= 0 && reply.now <= kLatestTime;
}

// A pulse's answer is read a part at a time, so that a key which is not read cannot spoil it.
struct AnyRecord {
    JICHUAN_RECORD()
};

struct PulseCode {
    std::string code;
    JICHUAN_RECORD(code)
};

struct PulseHead {
    bool ok = false;
    std::string code;
    int id = 0;
    int changes = 0;
    int64_t now = 0;
    JICHUAN_RECORD(ok, code, id, changes, now)
};

struct WorldPart {
    std::optional<ChatPatch> world;
    JICHUAN_RECORD(world)
};

struct PersonalPart {
    std::optional<ChatPatch> personal;
    JICHUAN_RECORD(personal)
};

struct PulseAnswer {
    std::string code;
    std::optional<ChatPulseReply> reply;  // absent when a field that had to be read is not what it should be
};

// Absent when the text is not JSON.
std::optional<PulseAnswer> ReadPulse(std::string_view text) {
    if (!TryFromJson<AnyRecord>(text)) return std::nullopt;
    PulseAnswer answer;
    // The code is read on its own, so that an expired sign-in or maintenance is still recognised
    // when the rest of the head cannot be read.
    if (const std::optional<PulseCode> code = TryFromJson<PulseCode>(text)) answer.code = code->code;
    const std::optional<PulseHead> head = TryFromJson<PulseHead>(text);
    if (!head) return answer;

    ChatPulseReply reply{head->ok, head->code, head->id, head->changes, head->now};
    // A part is parsed only when its flag is set; a malformed list for an unchanged channel does
    // no harm.
    if (reply.changes & ChatPulseReply::kWorldChanged) {
        const std::optional<WorldPart> part = TryFromJson<WorldPart>(text);
        if (!part) return answer;
        reply.world = part->world;
    }
    if (reply.changes & ChatPulseReply::kPersonalChanged) {
        const std::optional<PersonalPart> part = TryFromJson<PersonalPart>(text);
        if (!part) return answer;
        reply.personal = part->personal;
    }
    answer.reply = std::move(reply);
    return answer;
}

const char* IssueText(std::string_view code) {
    if (code == Code::kMaintenance) return "维护中，稍后自动重试";
    return code == Code::kRate ? "消息过多，稍后自动重试" : "传声暂时中断，正在重连";
}

}  // namespace

void ChatPulse::AcceptChatFeed(const Reply& reply) {
    if (!chat.BelongsToSignIn()) {
        // The reset makes the chat forget the earlier account, so it has to come before the new
        // one is bound.
        ResetChatPulse();
        chat.Bind(reply);
    }
    const ChatFeed* feed = LiveFeed(reply);
    if (session.page != "social" || reply.compact || !feed) return;
    // A read in flight was asked with the older ids, and its answer must not be laid over the
    // lines from this reply.
    AbortChatRead();
    chat.ReceivedChat(FeedLines(*feed, Chat::World), FeedLines(*feed, Chat::Letters), reply.now);
    chat.PulseIn(3);
    chatRefresh = false;
}

void ChatPulse::ChatTick() {
    if (!WatchChat() || session.busy) return AbortChatRead();
    // A rebuild would take the field away from under the player's fingers.
    if (social.ChatFull() && engine.input.Editing()) return;

    // Rebuilding under a finger would replace what is being pressed, so the redraw stays owed
    // until it lifts. It is dropped if the view has closed by then.
    if (chatRefresh && !FingerDown()) {
        chatRefresh = false;
        if (Watching()) shell.Draw();
    }
    if (!chatRequest && chat.PulseDue() && Time() - chatLastTry >= kSpacing) {
        chatLastTry = Time();
        engine.routines.Start(ReadChat());
    }
}

void ChatPulse::PauseChatPulse() {
    AbortChatRead();
    chatFloat.Hide();
    chat.GoStale();
    chatRefresh = false;
}

void ChatPulse::ResetChatPulse() {
    PauseChatPulse();
    chat.Forget();
    chatFloat.SignOut();
    social.ResetCommunity();
    chatIdle = 0;
    // Lies further back than kSpacing, so the first poll is not held up even when the clock stands
    // near 0.
    chatLastTry = -20;
}

bool ChatPulse::WatchChat() const {
    // On the home page the closed button is enough to keep the poll going, because its badge needs
    // the count.
    return (session.page == "home" ? chat.Enabled() : social.ShowsNewestLines()) && chat.CanShowChat();
}

// Narrower than WatchChat: the lines themselves are open to view, which earns redraws and shorter
// pauses.
bool ChatPulse::Watching() const {
    return chatFloat.Expanded() || social.ChatFull();
}

void ChatPulse::AbortChatRead() {
    // The member is emptied before the abort, so a routine that resumes finds that its link is no
    // longer the current one.
    if (chatRequest) std::exchange(chatRequest, nullptr)->Abort();
}

Routine ChatPulse::ReadChat() {
    const ChatPulseRequest request{session.token, Ids(chat.Lines(Chat::World)), Ids(chat.Lines(Chat::Letters))};
    const int owner = session.net->id;
    const auto link =
        std::make_shared<StationLink>(engine, session.url + "/chat/pulse", ToJson(request), kPulseSeconds, kPulseBytes);
    chatRequest = link;
    co_await link->Send();

    // The read was aborted, or a newer one has taken its place, whose link must be left alone.
    if (chatRequest != link) co_return;
    chatRequest.reset();
    // The page, the account and the token may all have changed during the wait, so they are
    // checked again before the answer is used.
    if (WatchChat() && !session.busy && session.net->id == owner && session.token == request.token) Receive(*link);
}

void ChatPulse::Receive(const StationLink& link) {
    const std::optional<PulseAnswer> answer = link.Answered() ? ReadPulse(link.Data()) : std::nullopt;
    // No further pulse is scheduled here, since the player has to sign in again first.
    if (answer && answer->code == Code::kAuth) {
        shell.BackTitle();
        shell.Go("login");
        return shell.Tell("登录已失效，请重新进入驿站");
    }
    if (!answer || !answer->reply || !Absorb(*answer->reply)) return BackOff(answer ? answer->code : "");
    // Absorb has already updated chatIdle. After new lines the pause is 3 seconds with a view open
    // and 8 without; after four quiet answers it is 5 and 32.
    chat.PulseIn(Watching() ? std::min(chatIdle, 2) + 3 : 6 * chatIdle + 8);
}

// False, with nothing changed, when any part of the reply is unsound.
bool ChatPulse::Absorb(const ChatPulseReply& reply) {
    const int owner = session.net->id;
    if (!ValidPulse(reply, owner)) return false;
    // These are copies, so a patch that fails for one channel leaves the other untouched as well.
    std::optional world = chat.Lines(Chat::World);
    std::optional letters = chat.Lines(Chat::Letters);
    if (reply.changes & ChatPulseReply::kWorldChanged) world = ApplyChatPatch(*world, reply.world, owner, false);
    if (reply.changes & ChatPulseReply::kPersonalChanged)
        letters = ApplyChatPatch(*letters, reply.personal, owner, true);
    if (!world || !letters) return false;

    chat.ConfirmFresh();
    // An answer without changes may stop here only when good lines are already on show. Otherwise
    // the same lines go through ReceivedChat, so that a view that was waiting or failing is
    // renewed.
    if (reply.changes == 0 && chat.Loaded() && !chat.Checking() && chat.Issue().empty()) {
        GrowIdle();
        return true;
    }

    // The board reads its lines from the reply.
    std::optional<CommunityView>& community = session.net->community;
    if (social.ChatFull() && community && community->feed) {
        // The feed takes its copies before the lists are moved into the chat below.
        community->feed->world = world;
        community->feed->personal = letters;
    }
    chat.ReceivedChat(std::move(*world), std::move(*letters), reply.now);
    chatRefresh = Watching();
    chatFloat.UpdateChatBadge();
    ui.RefreshSignals();
    chatIdle = 0;
    return true;
}

void ChatPulse::BackOff(std::string_view code) {
    const char* issue = IssueText(code);
    // Compared before the new issue is set: a repeat of the same text needs no redraw.
    if (chat.Issue() != issue) chatRefresh = Watching();
    chat.SetIssue(issue);
    GrowIdle();
    // The count has grown already, so failures from a fresh start wait 8, 16, 32 and then 60
    // seconds, the last cut down from 64.
    chat.PulseIn(std::min(4 << chatIdle, 60));
}

void ChatPulse::GrowIdle() {
    chatIdle = std::min(chatIdle + 1, kMostIdle);
}

}  // namespace jichuan
