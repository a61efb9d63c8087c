#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Context.h"

namespace jichuan {

// The lines that this client holds, how far the player has read them, and the chat settings of the account.
// ChatPulse keeps it fresh; ChatFloat and ChatBoard show it.
class Chat : Context {
public:
    enum Channel { World, Letters };
    static constexpr int kLongestLine = 60;

    explicit Chat(const Context& context) : Context(context) {}

    // --- Whose chat it is ---

    bool BelongsToSignIn() const { return chatOwnerToken == session.token; }
    void Bind(const Reply& reply);
    void Forget();

    bool Supported() const { return chatSupported; }
    bool CanShowChat() const;
    std::function<bool()> growthPanelOpen;

    // --- The lines ---

    const std::vector<ChatLine>& Lines(int channel) const { return channel == World ? chatWorld : chatLetters; }
    // Takes both lists, newest first, as the station had them at its time `at`.
    void ReceivedChat(std::vector<ChatLine> world, std::vector<ChatLine> letters, int64_t at);
    bool Loaded() const { return chatLoaded; }
    int64_t ReceivedAt() const { return chatReceived; }
    bool Mine(const ChatLine& line) const { return line.sender == session.net->id; }

    void MarkChatRead(int channel);
    int Unread(int channel) const { return chatCounts[channel]; }
    int UnreadInAll() const { return Unread(World) + Unread(Letters); }
    bool ChatUnread() const { return session.net && UnreadInAll() > 0; }
    std::string ChatLabel(int channel) const;

    // --- How fresh they are ---

    void ConfirmFresh() { chatFreshAt = Time(); }
    // For a view that opens: asks for a pulse now, and hides lines that are old until it is answered.
    void CheckFresh();
    bool Checking() const { return chatChecking; }
    void GoStale();
    bool PulseDue() const { return Time() >= chatNext; }
    void PulseIn(double seconds) { chatNext = Time() + seconds; }

    // Why the lines may be out of date; empty while all is well.
    const std::string& Issue() const { return chatIssue; }
    void SetIssue(std::string issue) { chatIssue = std::move(issue); }

    // --- Settings ---

    bool Enabled() const { return chatEnabled; }
    void SetChatEnabled(bool value);
    int Corner() const { return chatCorner; }
    void SaveChatCorner(int corner);

private:
    std::string ReadKey(int channel) const;
    void SaveChatSettings();

    std::string chatOwnerToken;
    std::string chatKey;  // what this account's settings begin with
    bool chatSupported = false;
    bool chatEnabled = false;
    int chatCorner = 0;

    std::vector<ChatLine> chatWorld;
    std::vector<ChatLine> chatLetters;
    std::array<int64_t, 2> chatRead{-1, 0};  // below 0: whatever the first load brings counts as read
    std::array<int, 2> chatCounts{};
    bool chatLoaded = false;
    int64_t chatReceived = 0;

    double chatFreshAt = 0;
    double chatNext = 0;
    bool chatChecking = false;
    std::string chatIssue;
};

// The text of a line or of a wall post, which shrinks a little to fit.
void DrawSaying(Kit& ui, std::string_view text, float x, float y, float w, float h, int size);

}  // namespace jichuan
