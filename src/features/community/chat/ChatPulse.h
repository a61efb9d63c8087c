#pragma once

#include <memory>

#include "engine/Routine.h"
#include "ui/Context.h"

namespace jichuan {

class Chat;
class ChatFloat;
class SocialPages;
class StationLink;

// Feeds the chat: from the replies of the social page, and between them by a small poll of its own that runs only
// while a view is watching, and never beside a request.
class ChatPulse : Context {
public:
    ChatPulse(const Context& context, Chat& chat, ChatFloat& chatFloat, SocialPages& social)
        : Context(context), chat(chat), chatFloat(chatFloat), social(social) {}

    void AcceptChatFeed(const Reply& reply);
    void ChatTick();
    void PauseChatPulse();
    void ResetChatPulse();

private:
    bool WatchChat() const;
    bool Watching() const;
    void AbortChatRead();
    Routine ReadChat();
    void Receive(const StationLink& link);
    bool Absorb(const ChatPulseReply& reply);
    void BackOff(std::string_view code);
    void GrowIdle();

    Chat& chat;
    ChatFloat& chatFloat;
    SocialPages& social;

    std::shared_ptr<StationLink> chatRequest;  // shared with the routine, which outlasts an abort
    double chatLastTry = 0;
    int chatIdle = 0;          // answers in a row that failed or brought nothing
    bool chatRefresh = false;  // a rebuild is owed to the view that is open
};

}  // namespace jichuan
