// What the help desk's pages and the station agree on.
#pragma once

#include <array>
#include <string_view>

#include "wire/CommunityViews.h"

namespace jichuan {

// What a letter is about. One about an order or a receipt has that record attached.
struct HelpKind {
    enum : int { None, Play, Order, Receipt, Connection, Suggestion, Last = Suggestion };
};
inline constexpr std::array HelpKinds{"", "玩法", "订单", "回执", "连接", "建议"};

struct HelpLimits {
    static constexpr int kDailyLetters = 3;
    static constexpr int kOpenThreads = 3;
    static constexpr int kClosedThreads = 12;
    static constexpr int kMessages = 12;  // in one thread
    static constexpr int kOwnMessages = 6;
    static constexpr int kShortestBody = 4;
    static constexpr int kLongestBody = 120;
};

bool IsClosed(const HelpThread& thread);
// Those that the player wrote.
int OwnMessages(const HelpThread& thread);

enum class LetterFault { None, TooShort, NotPlain, Sensitive };

// The first rule that the text breaks. Secrets, ways to reach the writer and links are kept out of the station's files.
LetterFault CheckLetter(std::string_view text);
// What the writer is told.
std::string_view Explain(LetterFault fault);

}  // namespace jichuan
