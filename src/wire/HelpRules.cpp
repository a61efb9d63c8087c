/*
 * Checks the text of a help desk letter and words the answer for the fault found. CheckLetter
 * tests the length, then the kind of characters, then the content, and stops at the first failure.
 * For the content it runs the text through Fold and hands the result to IsSensitive, which relies
 * on that folding to find terms and long codes that were split up or written in capitals.
 */
#include "wire/HelpRules.h"

#include <algorithm>

#include "base/Text.h"

namespace jichuan {
namespace {

// clang-format off
constexpr std::string_view kSensitive[] = {
    "口令", "密码", "密碼", "密钥", "私钥", "恢复码", "恢复碼", "找复码", "找复碼", "验证码", "凭证",
    "身份证", "手机号", "微信号", "银行卡",
    "password", "passwd", "token", "bearer", "secret",
    "http:", "https:", "www.", "://", "@",
};
// clang-format on
constexpr int kPhoneNumber = 11;
constexpr int kLongCode = 24;

// Undoes the usual disguises: full-width forms, separators and capitals.
std::string Fold(std::string_view text) {
    std::string folded;
    for (char32_t c : DecodeUtf8(text)) {
        // Full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes U+0041, a plain A.
        if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
        if (!IsWhiteSpace(c) && c != U'_' && c != U'·' && c != U'—' && c != U'-') AppendUtf8(folded, c);
    }
    return ToLower(folded);
}

bool IsSensitive(std::string_view folded) {
    int digits = 0;
    int code = 0;
    for (const char c : folded) {
        const bool digit = c >= '0' && c <= '9';
        digits = digit ? digits + 1 : 0;
        // The bytes of a Chinese character match neither range and end both runs. A letter ends
        // the digit run but extends the code run: "ab12" leaves 2 digits and a code of 4.
        code = digit || (c >= 'a' && c <= 'z') ? code + 1 : 0;
        if (digits >= kPhoneNumber || code >= kLongCode) return true;
    }
    return std::ranges::any_of(kSensitive, [folded](std::string_view term) { return Contains(folded, term); });
}

}  // namespace

bool IsClosed(const HelpThread& thread) {
    return thread.state == "closed";
}

int OwnMessages(const HelpThread& thread) {
    return thread.messages ? static_cast<int>(std::ranges::count(*thread.messages, false, &HelpMessage::staff)) : 0;
}

LetterFault CheckLetter(std::string_view text) {
    // The length is counted in UTF-16 units after trimming; the later tests see the untrimmed
    // text.
    if (Utf16Length(Trim(text)) < HelpLimits::kShortestBody) return LetterFault::TooShort;
    if (AnyCharacter(text, IsSupplementary) || AnyCharacter(text, IsControl)) return LetterFault::NotPlain;
    return IsSensitive(Fold(text)) ? LetterFault::Sensitive : LetterFault::None;
}

std::string_view Explain(LetterFault fault) {
    switch (fault) {
    case LetterFault::TooShort: return "请写下至少四个字";
    case LetterFault::NotPlain: return "请使用单行纯文字";
    case LetterFault::Sensitive: return "请删去敏感资料、联系方式和链接后再寄。";
    case LetterFault::None: break;
    }
    return {};
}

}  // namespace jichuan
