/*
 * Tests what an update index must satisfy before a client takes it, and that the publisher refuses
 * the same faults beforehand. The index tests start from the one that Compose makes of an empty
 * draft, change it and sign it again, so a refusal comes from the rules and not from a stale
 * signature. The last test publishes into a temporary folder and checks what is left there after a
 * series of refused drafts.
 */
#include "base/Hash.h"
#include "updates/Samples.h"
#include "updates/packs/Editions.h"

namespace jichuan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Index() {
    return Compose({}, TestKey()).at("latest.json");
}

bool Accepted(const std::string& json) {
    return HotSeal(TestKey().Modulus()).CheckIndex(json, TestKey().Sign(json)).has_value();
}

TEST(HotSeal, TheSignatureCoversTheExactBytes) {
    const HotSeal seal(TestKey().Modulus());
    const std::string json = Index();
    const std::string sig = TestKey().Sign(json);
    EXPECT_TRUE(seal.Verify(json, sig));
    EXPECT_FALSE(seal.Verify(json + " ", sig));
    EXPECT_FALSE(seal.Verify(json, sig.substr(1)));
    EXPECT_FALSE(seal.Verify(json, sig + '\0'));
    // Verify must answer false for a foreign or malformed modulus; an exception would fail the
    // test.
    for (const std::string& other : {SigningKey::Generate().Modulus(), ToBase64(std::string(256, 0)), std::string()}) {
        EXPECT_FALSE(HotSeal(other).Verify(json, sig));
    }

    // Trailing spaces are still valid JSON, so nothing but the length differs: MaxJson bytes pass
    // and one more does not.
    const std::string longest = json + std::string(HotSeal::MaxJson - json.size(), ' ');
    EXPECT_TRUE(Accepted(longest));
    EXPECT_FALSE(Accepted(longest + " "));
}

// Build and version must change together: either one alone is refused. A banner may have 16
// characters, not 17. 4294967302 is 2^32 + 6, so it would pass for 6 if it were cut to 32 bits
// before the check.
TEST(HotSeal, ASignedIndexMustStillKeepTheRules) {
    // clang-format off
    const std::pair<const char*, bool> patches[] = {
        {R"({"eventsRelease": 6, "unknown": 1})",                 true},
        {R"({"build": 22, "minBuild": 22, "version": "1.18.1"})", true},
        {R"({"banner": "一二三四五六七八九十一二三四五六"})",     true},
        {R"({"banner": "一二三四五六七八九十一二三四五六七"})",   false},
        {R"({"schema": 2})",                                      false},
        {R"({"release": 5})",                                     false},
        {R"({"release": 4294967302})",                            false},
        {R"({"eventsRelease": 7})",                               false},
        {R"({"minBuild": 20})",                                   false},
        {R"({"minBuild": 22})",                                   false},
        {R"({"version": "1.18.1"})",                              false},
        {R"({"build": 22})",                                      false},
        {R"({"build": 22, "version": "1.19"})",                   false},
        {R"({"build": 22, "version": "1.19.0.0"})",               false},
        {R"({"build": 22, "version": "1.019.0"})",                false},
        {R"({"bytes": 0})",                                       false},
        {R"({"sha256": "AB"})",                                   false},
        {R"({"art": null})",                                      false},
        {R"({"notes": "\u3000新"})",                              false},
        {R"({"notes": "新\n旧"})",                                false},
        {R"({"notes": "新\u200b旧"})",                            false},
        {R"({"notes": "新\u2028旧"})",                            false},
        {R"({"notes": "<b>"})",                                   false},
        {R"({"caption": "\ud83c\udfee"})",                        false},
    };
    // clang-format on
    const std::string json = Index();
    // A merge patch replaces the fields it names and removes those set to null, so `"art": null`
    // tests a missing list.
    for (const auto& [patch, valid] : patches) EXPECT_EQ(Accepted(MergePatch(json, patch)), valid) << patch;
    // The signature is made over the stray byte itself; the replacement happens when the text is
    // read.
    EXPECT_TRUE(Accepted(Replace(json, "不影响", "\xFF"))) << "a stray byte is replaced";
    EXPECT_FALSE(Accepted("{"));
}

TEST(HotSeal, PaintingsAreLimitedInShapeAndSize) {
    // Keeps one parsed index and swaps its paintings at each call. No signature is involved here.
    auto valid = [index = FromJson<HotIndex>(Index())](std::vector<HotPainting> art) mutable {
        index.art = std::move(art);
        return HotSeal::ValidV2(index);
    };
    // The digest is that of the key's name: it has the right form, and no file is compared with
    // it.
    const auto wide = [](const char* key, int bytes) { return HotPainting{key, Sha256Hex(key), bytes, 1672, 941}; };
    constexpr int kMost = HotSeal::MaxFile;
    // What is left after two paintings of the greatest size, so that three together fill MaxArt to
    // the byte.
    constexpr int kRest = HotSeal::MaxArt - 2 * kMost;
    EXPECT_TRUE(valid({wide("fair", kMost), wide("journey", kMost), wide("hearth", kRest)}));
    EXPECT_FALSE(valid({wide("fair", kMost), wide("journey", kMost), wide("hearth", kRest + 1)}));
    EXPECT_FALSE(valid({wide("fair", kMost + 1)}));
    // The rows after this one use 45 bytes or more, so that they fail by a repeated key, an
    // unsuitable key or a bad digest instead.
    EXPECT_FALSE(valid({wide("fair", 44)}));
    EXPECT_FALSE(valid({wide("fair", 45), wide("fair", 46)}));
    EXPECT_FALSE(valid({wide("cookbook", 45)}));
    EXPECT_FALSE(valid({wide("home", 45)}));
    EXPECT_FALSE(valid({{"fair", "../settings", 45, 1672, 941}}));
}

TEST(SizeNote, RoundsKilobytesUp) {
    EXPECT_EQ(SizeNote(0), "0 KB");
    EXPECT_EQ(SizeNote(1), "1 KB");
    // One byte short of 1024 * 1024, so it is still told in KB, rounded up from 1023.999.
    EXPECT_EQ(SizeNote(1048575), "1024 KB");
    EXPECT_EQ(SizeNote(1572864), "1.50 MB");
}

TEST(Publisher, RefusesWhatAClientWouldAndWritesNothing) {
    const TemporaryFolder site;
    // Takes the key through PEM and back; the last check, made with the first key's modulus, shows
    // that it is the same key.
    const SigningKey key = SigningKey::FromPem(TestKey().Pem());
    // Puts release 7 in place, so that 6 and 7 are both too old for the drafts below.
    Publish({.release = 7}, key, site.Path());

    const std::vector<std::pair<Draft, const char*>> drafts = {
        {{.release = 6}, "published already"},
        {{.release = 7, .script = Script()}, "published already"},
        {{.release = 8, .banner = ""}, "banner"},
        {{.release = 8, .art = {{"fair", PlainPng(1, 16, 9)}}}, "1672x941"},
        {{.release = 8, .art = {{"fair", PlainPng(1).substr(0, 200)}}}, "not a whole PNG"},
        {{.release = 8, .script = "return 1"}, "self-test"},
        {{.release = 8, .script = Script() + std::string(65536, ' ')}, "64 KiB"},
    };
    for (const auto& row : drafts) {
        // The text in the message tells which rule refused the draft, so one rule cannot stand in
        // for another.
        EXPECT_THAT([&] { Publish(row.first, key, site.Path()); }, ThrowsMessage<InvalidData>(HasSubstr(row.second)));
    }
    const Disk disk;
    // No script or painting of a refused draft may stay behind, and the two files must still
    // belong together.
    EXPECT_THAT(disk.List(site.Path("updates-v2")), testing::ElementsAre("latest.json", "latest.sig"));
    EXPECT_TRUE(
        HotSeal(TestKey().Modulus())
            .Verify(*disk.Read(site.Path("updates-v2/latest.json")), *disk.Read(site.Path("updates-v2/latest.sig"))));
}

}  // namespace
}  // namespace jichuan
