#pragma once

#include <cstdint>
#include <string>

#include "station/Feature.h"

namespace jichuan {

class ChatBoard;
class SocialFrame;

// The message board that only a guild's members see.
class GuildWall : Feature {
public:
    GuildWall(const Feature& feature, SocialFrame& frame, ChatBoard& board)
        : Feature(feature), frame(frame), board(board) {}

    void SocialWall(const Clan& clan);
    void Forget();

private:
    void DrawPost(const Post& post, float y);
    void Submit();
    void ConfirmSent();

    SocialFrame& frame;
    ChatBoard& board;

    std::string wallDraft;
    std::string submittedPost;  // sent, and not yet seen on the wall
    int64_t submittedRev = 0;
};

}  // namespace jichuan
