/*
 * Builds a channel's new list from the ids that a patch keeps, taking each line from the cached
 * list or from the lines sent along. The result is all or nothing: the first unsound id or line
 * gives none, and the cached list is never changed.
 */
#include "features/community/chat/ChatPatch.h"

#include <algorithm>

#include "base/Text.h"
#include "features/community/chat/Chat.h"
#include "station/Times.h"

namespace jichuan {
namespace {

constexpr size_t kMostLines = 20;

const ChatLine* FindLine(const std::vector<ChatLine>& lines, int64_t id) {
    const auto found = std::ranges::find(lines, id, &ChatLine::id);
    return found == lines.end() ? nullptr : &*found;
}

bool ValidLine(const ChatLine& line, int owner, bool personal) {
    // A private line needs the owner on one side; a world line must have recipient 0.
    const bool addressed =
        personal ? line.recipient > 0 && (line.recipient == owner || line.sender == owner) : line.recipient == 0;
    return addressed && line.sender > 0 && line.at >= 0 && line.at <= kLatestTime && !line.author.empty() &&
           !line.text.empty() && Utf16Length(line.text) <= Chat::kLongestLine;
}

}  // namespace

std::optional<std::vector<ChatLine>> ApplyChatPatch(const std::vector<ChatLine>& cached,
                                                    const std::optional<ChatPatch>& patch, int owner, bool personal) {
    if (!patch || !patch->keep || !patch->add) return std::nullopt;
    if (patch->keep->size() > kMostLines || patch->add->size() > kMostLines) return std::nullopt;

    std::vector<ChatLine> next;
    for (const int64_t id : *patch->keep) {
        // Ids must fall strictly, newest first: 9, 7, 4 passes, while 9, 9 or 7, 9 rejects the
        // patch.
        if (id < 1 || (!next.empty() && id >= next.back().id)) return std::nullopt;
        const ChatLine* line = FindLine(cached, id);
        // The cached copy wins when both lists have the id. Added lines that `keep` does not name
        // are ignored.
        if (!line) line = FindLine(*patch->add, id);
        if (!line || !ValidLine(*line, owner, personal)) return std::nullopt;
        next.push_back(*line);
    }
    return next;
}

}  // namespace jichuan
