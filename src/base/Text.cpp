/*
 * Walks UTF-8 text one character at a time on top of utf8proc, to measure, compare, trim and
 * change case. Many loops rest on NextCharacter, which reads a character and moves the caller's
 * offset; AppendUtf8 is its counterpart for writing. Both put U+FFFD in place of what they cannot
 * take, so malformed input does not stop a loop. Split, Join, Replace and Contains work on plain
 * bytes instead.
 */
#include "base/Text.h"

#include <openssl/crypto.h>
#include <utf8proc.h>

#include <algorithm>

namespace jichuan {
namespace {

// The number of bytes that the first character takes, negative when it is malformed.
std::ptrdiff_t Decode(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
}

utf8proc_category_t Category(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

int Utf16Units(char32_t character) {
    return IsSupplementary(character) ? 2 : 1;
}

// Surrogates lie below U+E000, so the top of the basic plane sorts after every pair.
char32_t Utf16Rank(char32_t character) {
    // U+FF5E ranks as 0x11FF5E, above the last code point 0x10FFFF, so U+1F600, whose first unit
    // is 0xD83D, sorts before it.
    return character >= 0xE000 && character <= 0xFFFF ? character + 0x110000 : character;
}

std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string mapped;
    for (std::size_t at = 0; at < text.size();) {
        AppendUtf8(mapped, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(NextCharacter(text, at)))));
    }
    return mapped;
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    utf8proc_int32_t character = 0;
    const std::ptrdiff_t length = Decode(text.substr(offset), character);
    // A malformed byte still moves the offset by one, so the callers' loops end, and each such
    // byte yields its own U+FFFD.
    offset += length > 0 ? length : 1;
    return length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    // utf8proc_encode_char does not check its argument, so surrogates and values above U+10FFFF
    // are replaced first.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = kReplacementCharacter;
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += NextCharacter(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        utf8proc_int32_t character = 0;
        const std::ptrdiff_t length = Decode(bytes, character);
        // Looks at the length and not at the character, because a properly encoded U+FFFD is valid
        // text.
        if (length <= 0) return false;
        bytes.remove_prefix(length);
    }
    return true;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t at = 0; at < text.size();) units += Utf16Units(NextCharacter(text, at));
    return units;
}

std::string Utf16Cut(std::string_view text, int units) {
    std::size_t end = 0;
    // `end` moves only after a character has fitted, because break skips the loop's last clause.
    // With U+1F600 after "a" and 2 units, "a" leaves 1, the pair needs 2, and the result is "a".
    for (std::size_t at = 0; at < text.size(); end = at) {
        const int taken = Utf16Units(NextCharacter(text, at));
        if (taken > units) break;
        units -= taken;
    }
    return std::string(text.substr(0, end));
}

int Utf16Compare(std::string_view a, std::string_view b) {
    std::size_t inA = 0, inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t left = Utf16Rank(NextCharacter(a, inA));
        const char32_t right = Utf16Rank(NextCharacter(b, inB));
        if (left != right) return left < right ? -1 : 1;
    }
    // At least one text has run out: 1 when `a` has characters left, -1 when `b` has, 0 when
    // neither.
    return (inA < a.size()) - (inB < b.size());
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and U+0085 are control characters by category, so the ZS test would
    // miss them.
    return (character >= '\t' && character <= '\r') || character == 0x85 ||
           Category(character) == UTF8PROC_CATEGORY_ZS || IsLineOrParagraphSeparator(character);
}

bool IsControl(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_CC;
}

bool IsFormat(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_CF;
}

bool IsLineOrParagraphSeparator(char32_t character) {
    return character == 0x2028 || character == 0x2029;
}

bool IsLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = Category(character);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

bool IsSupplementary(char32_t character) {
    return character > 0xFFFF;
}

bool AnyCharacter(std::string_view text, bool (*test)(char32_t)) {
    for (std::size_t at = 0; at < text.size();) {
        if (test(NextCharacter(text, at))) return true;
    }
    return false;
}

std::string Trim(std::string_view text) {
    std::size_t first = text.size(), end = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (IsWhiteSpace(NextCharacter(text, at))) continue;
        // Only the first character that is not white space can lower `first`, while `end` follows
        // each one. "  a b " gives 2 and 5; a blank text leaves both at its size, hence an empty
        // result.
        first = std::min(first, start);
        end = at;
    }
    return std::string(text.substr(first, end - first));
}

std::string TrimEnd(std::string_view text, char character) {
    // When the text holds nothing but `character`, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(character) + 1));
}

bool IsBlank(std::string_view text) {
    return !AnyCharacter(text, [](char32_t character) { return !IsWhiteSpace(character); });
}

std::string ToLower(std::string_view text) {
    return MapCase(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return ToLower(text).starts_with(ToLower(start));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. The search
    // goes on behind each match and does not look into `to`: "aaa" with "aa" to "b" gives "ba".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return replaced.append(text);
}

void Wipe(std::string& secret) {
    // Growing to the capacity takes in bytes that a longer earlier value may have left behind,
    // without reallocating. OPENSSL_cleanse is used because a compiler may drop an ordinary
    // clearing of memory.
    secret.resize(secret.capacity());
    OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

}  // namespace jichuan
