#pragma once

#include <optional>

#include "features/community/chat/Chat.h"

namespace jichuan {

class SocialPages;

// The chat button on the home page, and the window with the three newest lines that it opens.
class ChatFloat : Context {
public:
    ChatFloat(const Context& context, Chat& chat, SocialPages& social) : Context(context), chat(chat), social(social) {}

    void DrawChatFloat();
    // Without a rebuild.
    void UpdateChatBadge();

    bool Expanded() const { return chatExpanded; }
    // False when the window was not open.
    bool CloseChatFloat();
    // Until the next rebuild.
    void Hide();
    void SignOut() { chatPreview = Chat::World; }

private:
    void DrawButton();
    void Expand();

    void DrawChatPreview();
    void DrawChannels();
    void DrawStatus();
    void DrawLines();
    void DrawLine(const ChatLine& line, float y);
    const char* WhyNoLines() const;
    void OpenFullChat(std::optional<ChatLine> letter);

    Chat& chat;
    SocialPages& social;

    Handle<Node> chatFloat;
    Handle<Picture> chatBadgeDisc;
    Handle<Label> chatBadge;
    bool chatExpanded = false;
    int chatPreview = Chat::World;
};

}  // namespace jichuan
