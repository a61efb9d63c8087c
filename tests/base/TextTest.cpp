/*
 * Checks the text helpers, version comparison and the hash and base64 functions against fixed
 * answers. Lengths, cuts and ordering count UTF-16 units although the strings are UTF-8.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include "base/Hash.h"
#include "base/Version.h"

namespace jichuan {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCutsAndOrdersInUtf16Units) {
    // The units are 1 + 1 + 2, as the emoji takes a surrogate pair. A cut at 3 would split that
    // pair, so it drops the emoji.
    EXPECT_EQ(Utf16Length("a栗😀"), 4);
    EXPECT_EQ(Utf16Cut("a栗😀", 3), "a栗");
    EXPECT_EQ(Utf16Cut("a栗😀", 4), "a栗😀");
    EXPECT_EQ(Utf16Cut("a", -1), "");
    // The emoji's first unit, 0xD83D, sorts before 0xFF0C, though its code point is the larger.
    EXPECT_LT(Utf16Compare("😀", "，"), 0);
    EXPECT_LT(Utf16Compare("山", "山路"), 0);
    EXPECT_EQ(Utf16Compare("山", "山"), 0);
}

TEST(Text, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(Trim("\u3000\t阿 栗\u00a0\n"), "阿 栗");
    EXPECT_EQ(Trim(" \u2028"), "");
    EXPECT_TRUE(IsBlank("\u3000 "));
    EXPECT_FALSE(IsBlank("\u200b"));
    EXPECT_EQ(TrimEnd("///", '/'), "");
}

TEST(Text, SurvivesBytesThatAreNotUtf8) {
    // In turn: a byte UTF-8 has no use for, an overlong form, a surrogate, a truncated character
    // and a value above U+10FFFF.
    for (const char* bytes : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe6\xa0", "\xf4\x90\x80\x80"}) {
        EXPECT_FALSE(IsUtf8(bytes));
        EXPECT_EQ(DecodeUtf8(bytes).front(), kReplacementCharacter);
    }
    EXPECT_TRUE(IsUtf8("栗\uFFFD"));
}

TEST(Text, SplitsReplacesAndParses) {
    EXPECT_THAT(Split("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Replace("a-b--", "-", "--"), "a--b----");
    EXPECT_EQ(ParseInteger("-12"), -12);
    for (const char* text : {"", "1 ", "+1", "2147483648"}) EXPECT_FALSE(ParseInteger(text)) << text;
}

TEST(Version, ComparesPartByPart) {
    EXPECT_TRUE(VersionAtLeast("1.10", {1, 9}));
    EXPECT_TRUE(VersionAtLeast("1.5.0.0", {1, 5}));
    // A missing part ranks below a zero.
    EXPECT_FALSE(VersionAtLeast("1.5", {1, 5, 0}));
    // Two to four numeric parts are needed, each within range.
    for (const char* text : {"", "2", "2.", "2.x", "2.-0", "2.0.0.0.0", "2.99999999999"}) {
        EXPECT_FALSE(VersionAtLeast(text, {1, 0})) << text;
    }
}

TEST(Hash, MatchesKnownAnswers) {
    // This is the first half of the SHA-256 digest, 32 of its 64 hex digits.
    EXPECT_EQ(KeyHash("abc"), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(FromHex("00Ff"), std::string("\0\xff", 2));
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYg=="), "foob");
    for (const char* text : {"Zm9", "Z=9v", "====", "Zm9v\n", "Zm*v"}) EXPECT_FALSE(FromBase64(text)) << text;
}

}  // namespace
}  // namespace jichuan
