#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "features/community/chat/Chat.h"
#include "station/Feature.h"

namespace jichuan {

class SocialFrame;

// The reply's feed, or null when it has none with a channel in it.
const ChatFeed* LiveFeed(const Reply& reply);
std::vector<ChatLine> FeedLines(const ChatFeed& feed, int channel);

// The social page's chat tab: the world channel, private letters and the list of blocked players.
class ChatBoard : Feature {
public:
    static constexpr int kBlockList = 2;  // the tab after the channels

    ChatBoard(const Feature& feature, SocialFrame& frame, Chat& chat) : Feature(feature), frame(frame), chat(chat) {}

    void Draw();
    // The first page of a channel is on show, so new lines would be seen.
    bool ShowsNewestLines() const;

    void SetChat(int tab);
    // Addresses the next letter to whoever else this one concerns.
    void Answer(const ChatLine& letter);
    // These two open the board.
    void ComposeLetter(int id, std::string name);
    void AskBlock(int id, std::string name);
    bool AsksBlock() const { return blockTarget != 0; }
    // False when no block was waiting for its confirmation.
    bool DropBlock() { return std::exchange(blockTarget, 0) != 0; }
    void Reset();

private:
    void DrawTabs();
    void DrawBlockQuestion();
    void DrawBlockList(const std::vector<Mute>& muted);
    void DrawComposer();
    void DrawLines(const std::vector<ChatLine>& lines);
    void DrawLine(const ChatLine& line, float y);

    Mute OtherParty(const ChatLine& line) const;
    void SendDraft();
    void ConfirmSent(const std::vector<ChatLine>& lines);

    SocialFrame& frame;
    Chat& chat;

    int chatTab = Chat::World;
    int privateTarget = 0;
    std::string privateName;
    int blockTarget = 0;
    std::string blockName;
    std::string chatDraft;
    std::string pendingDraft;  // sent, and not yet seen in the channel
    int64_t chatRev = 0;       // the revision that it was sent on
};

}  // namespace jichuan
