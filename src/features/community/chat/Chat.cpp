/*
 * Holds the world lines and letters of the signed-in account, counts what is unread and saves the
 * read marks and chat settings. Bind loads those settings under a key made for the account, and
 * must come before anything is saved. Each load through ReceivedChat replaces both lists and
 * counts again, while MarkChatRead moves a mark forward and clears its count. Freshness is kept as
 * times that PulseDue and Checking report to the callers.
 */
#include "features/community/chat/Chat.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Errors.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr double kFreshSeconds = 6;
// Below zero, so that even at time 0 the lines count as 60 seconds old, well over kFreshSeconds.
constexpr double kLongAgo = -60;

}  // namespace

void Chat::Bind(const Reply& reply) {
    const Settings& settings = engine.settings;
    // The trailing slash is trimmed so that one station address written both ways leads to the
    // same settings.
    const std::string owner = fmt::format("{}|{}|{}", TrimEnd(session.url, '/'), reply.id, session.h->name);
    chatOwnerToken = session.token;
    chatSupported = session.VersionAtLeast({1, 5});
    chatKey = "chat." + KeyHash(owner) + ".";
    chatEnabled = settings.GetInt(chatKey + "enabled", 1) == 1;
    chatCorner = std::clamp(settings.GetInt(chatKey + "corner"), 0, 2);
    // Without a saved mark, world starts at -1 and its first load counts as read. Letters start at
    // 0, so letters waiting at the first sign-in do show as unread.
    chatRead[World] = ParseInteger<int64_t>(settings.GetString(ReadKey(World))).value_or(-1);
    chatRead[Letters] = ParseInteger<int64_t>(settings.GetString(ReadKey(Letters))).value_or(0);
}

void Chat::Forget() {
    chatOwnerToken.clear();
    // An empty key also stops MarkChatRead and SaveChatCorner from writing until the next Bind.
    chatKey.clear();
    chatIssue.clear();
    chatWorld.clear();
    chatLetters.clear();
    chatSupported = chatEnabled = chatLoaded = false;
    chatCounts = {};
    chatReceived = 0;
}

bool Chat::CanShowChat() const {
    return session.net && session.h && !session.h->fighting && !session.MentorVisible && !engine.Paused() &&
           chatSupported && !shell.PromptOpen() && !(growthPanelOpen && growthPanelOpen());
}

void Chat::ReceivedChat(std::vector<ChatLine> world, std::vector<ChatLine> letters, int64_t at) {
    chatWorld = std::move(world);
    chatLetters = std::move(letters);
    chatLoaded = true;
    chatChecking = false;
    chatIssue.clear();
    chatReceived = at;
    ConfirmFresh();
    // Needs chatLoaded set above, or MarkChatRead would return at once, and must precede the
    // count. With 30 as the newest world id and no mark, the mark becomes 30 and nothing is
    // unread.
    if (chatRead[World] < 0) MarkChatRead(World);
    for (const int channel : {World, Letters}) {
        const auto unread = [&](const ChatLine& line) { return line.id > chatRead[channel] && !Mine(line); };
        chatCounts[channel] = std::ranges::count_if(Lines(channel), unread);
    }
}

void Chat::MarkChatRead(int channel) {
    if ((channel != World && channel != Letters) || !chatLoaded || chatKey.empty()) return;
    const int64_t newest = Lines(channel).empty() ? 0 : Lines(channel).front().id;
    // The mark never moves back, so an older list can't make read lines unread. An empty world
    // list still lifts -1 to 0, and from then on new lines count.
    if (chatRead[channel] < newest) {
        chatRead[channel] = newest;
        engine.settings.SetString(ReadKey(channel), std::to_string(newest));
        SaveChatSettings();
    }
    chatCounts[channel] = 0;
}

std::string Chat::ChatLabel(int channel) const {
    const char* name = channel == World ? "世界" : "私信";
    return Unread(channel) > 0 ? fmt::format("{}  {}", name, Unread(channel)) : name;
}

void Chat::CheckFresh() {
    chatChecking = Time() - chatFreshAt > kFreshSeconds;
    chatNext = 0;
}

void Chat::GoStale() {
    chatFreshAt = kLongAgo;
    chatNext = 0;
    chatChecking = false;
}

void Chat::SetChatEnabled(bool value) {
    chatEnabled = value;
    chatNext = 0;
    engine.settings.SetInt(chatKey + "enabled", value);
    SaveChatSettings();
    shell.Draw();
    shell.Tell(value ? "已在山居开启传声，拖到右上或下方两角停靠" : "已隐藏悬钮，可在「百事 · 结伴 · 传声」恢复");
}

void Chat::SaveChatCorner(int corner) {
    if (chatKey.empty() || corner == chatCorner) return;
    chatCorner = corner;
    engine.settings.SetInt(chatKey + "corner", corner);
    SaveChatSettings();
}

std::string Chat::ReadKey(int channel) const {
    return fmt::format("{}read{}", chatKey, channel);
}

void Chat::SaveChatSettings() {
    try {
        // A failed write is logged and goes no further, so the player can carry on with the values
        // held in memory.
        engine.settings.Flush();
    } catch (const StorageError&) {
        Log::Warning("无法保存传声偏好，本次可继续使用。");
    }
}

void DrawSaying(Kit& ui, std::string_view text, float x, float y, float w, float h, int size) {
    ui.T(text, x, y, w, h, size, Ink, Align::UpperLeft).SetSmallestSize(18);
}

}  // namespace jichuan
