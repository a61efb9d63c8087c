// Chat. A list that is absent was not sent; an empty one is a channel without lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

struct ChatLine {
    int sender = 0;
    int recipient = 0;  // 0 on the world channel
    std::string author;
    std::string peer;  // the name of the recipient
    std::string text;
    int64_t id = 0;
    int64_t at = 0;

    JICHUAN_RECORD(sender, recipient, author, peer, text, id, at)
};

struct Mute {
    int id = 0;
    std::string name;

    JICHUAN_RECORD(id, name)
};

struct ChatFeed {
    std::optional<std::vector<ChatLine>> world;  // newest first
    std::optional<std::vector<ChatLine>> personal;
    std::vector<Mute> muted;

    JICHUAN_RECORD(world, personal, muted)
};

// The body of /chat/pulse: the ids of the lines that the client holds.
struct ChatPulseRequest {
    std::string token;
    std::vector<int64_t> world;
    std::vector<int64_t> personal;

    JICHUAN_RECORD(token, world, personal)
};

struct ChatPatch {
    std::optional<std::vector<int64_t>> keep;  // the ids of the whole new list, descending
    std::optional<std::vector<ChatLine>> add;  // those of its lines that the client lacks

    JICHUAN_RECORD(keep, add)
};

struct ChatPulseReply {
    bool ok = false;
    std::string code;
    int id = 0;
    int changes = 0;  // a sum of the masks below
    int64_t now = 0;
    std::optional<ChatPatch> world;
    std::optional<ChatPatch> personal;

    static constexpr int kWorldChanged = 1;
    static constexpr int kPersonalChanged = 2;

    JICHUAN_RECORD(ok, code, id, changes, now, world, personal)
};

}  // namespace jichuan
