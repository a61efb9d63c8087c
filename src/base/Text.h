#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Lengths and limits count UTF-16 units, as the stations do. A byte that is not UTF-8 reads as U+FFFD.
namespace jichuan {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at `offset`, which must lie inside the text, and steps past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
// Strict: no overlong forms, no surrogates, nothing cut short.
bool IsUtf8(std::string_view bytes);

int Utf16Length(std::string_view text);
// The longest start of the text that is at most `units` long. Never splits a character.
std::string Utf16Cut(std::string_view text, int units);
// Orders by UTF-16 code units: negative, zero or positive.
int Utf16Compare(std::string_view a, std::string_view b);

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsFormat(char32_t character);
// U+2028 and U+2029.
bool IsLineOrParagraphSeparator(char32_t character);
bool IsLetterOrDigit(char32_t character);
// Outside the basic plane, as most emoji are: a surrogate pair in UTF-16.
bool IsSupplementary(char32_t character);
bool AnyCharacter(std::string_view text, bool (*test)(char32_t));

std::string Trim(std::string_view text);
// Without any trailing `character`.
std::string TrimEnd(std::string_view text, char character);
// Empty, or white space only.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool Contains(std::string_view text, std::string_view part);

// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a decimal integer, with an optional "-"; absent when it is anything else or does not fit.
template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Overwrites a secret with zeros and empties it.
void Wipe(std::string& secret);

}  // namespace jichuan
