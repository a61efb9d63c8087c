/*
 * Decides whether a published edition may be used. `CheckIndex` first has the signature verified
 * over the raw body, then parses it and tests the fields. The `Flaw` functions return the first
 * complaint as text, or an empty string when there is none, and `FlawV2` adds stricter limits on
 * top of `Flaw`. The order of the tests matters, since later ones lean on bounds that earlier ones
 * have set.
 */
#include "updates/HotSeal.h"

#include <fmt/core.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <algorithm>
#include <set>

#include "base/Hash.h"
#include "base/Text.h"
#include "base/Version.h"
#include "updates/Owned.h"

namespace jichuan {

// The key comes in through build macros, so changing it takes a new client.
const char HotSeal::Modulus[] = JICHUAN_UPDATE_MODULUS;
const unsigned HotSeal::Exponent = JICHUAN_UPDATE_EXPONENT;

namespace {

constexpr int kSmallestPng = 45;
constexpr size_t kMostPaintings = 5;
constexpr int64_t kLargestPackage = 1 << 30;

struct PaintingShape {
    std::string_view key;
    int width;
    int height;
};

// clang-format off
constexpr PaintingShape kShapes[] = {
    {"courier",  1536, 1024},
    {"fair",     1672, 941},
    {"journey",  1672, 941},
    {"hearth",   1672, 941},
    {"cookbook", 1254, 1254},
};
// clang-format on

const PaintingShape* ShapeOf(std::string_view key) {
    // Keys must match exactly, capitals included; an unknown one gives null.
    const auto* shape = std::ranges::find(kShapes, key, &PaintingShape::key);
    return shape == std::end(kShapes) ? nullptr : shape;
}

// Null when OpenSSL will not have it.
Owned<EVP_PKEY, EVP_PKEY_free> PublicKey(std::string_view modulus) {
    // Reads the modulus as a big-endian number. The builder only keeps a pointer to it, so `n`
    // must live until the parameters are made below. The exponent is the same constant whatever
    // the modulus.
    const Owned<BIGNUM, BN_free> n(BN_bin2bn(Unsigned(modulus), modulus.size(), nullptr));
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    if (!n || !builder || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) ||
        !OSSL_PARAM_BLD_push_uint(builder.get(), OSSL_PKEY_PARAM_RSA_E, HotSeal::Exponent)) {
        return nullptr;
    }
    const Owned<OSSL_PARAM, OSSL_PARAM_free> numbers(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> maker(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (numbers && maker && EVP_PKEY_fromdata_init(maker.get()) == 1) {
        EVP_PKEY_fromdata(maker.get(), &key, EVP_PKEY_PUBLIC_KEY, numbers.get());
    }
    return Owned<EVP_PKEY, EVP_PKEY_free>(key);
}

// Angle brackets, control and format characters, line breaks and characters beyond the 16-bit
// range, such as most emoji, are refused.
bool Unprintable(char32_t c) {
    return c == '<' || c == '>' || IsControl(c) || IsSupplementary(c) || IsLineOrParagraphSeparator(c) || IsFormat(c);
}

// Stops at the first flaw. An empty list passes: a pack may bring no pictures.
std::string ArtFlaw(const std::vector<HotPainting>& art) {
    if (art.size() > kMostPaintings) return "a pack has at most five pictures";
    int total = 0;
    // Holds views of the keys inside `art`, which stays unchanged while the set lives.
    std::set<std::string_view> keys;
    for (const HotPainting& painting : art) {
        const std::string& key = painting.key;
        const PaintingShape* shape = ShapeOf(key);
        if (!shape) return key + " is not one of courier, fair, journey, hearth and cookbook";
        if (painting.bytes < kSmallestPng || painting.bytes > HotSeal::MaxFile) return key + " must be at most 6 MiB";
        // The key is known by now, so only the size can fail here.
        if (!HotSeal::Shape(painting)) return fmt::format("{} must be {}x{} pixels", key, shape->width, shape->height);
        if (!HotSeal::Digest(painting.sha256)) return key + " has no digest";
        // Cannot overflow: at most five pictures are added, each already held to `MaxFile`.
        if ((total += painting.bytes) > HotSeal::MaxArt) return "the pictures must be at most 16 MiB together";
        if (!keys.insert(key).second) return key + " is given twice";
    }
    return {};
}

}  // namespace

bool HotSeal::Verify(std::string_view json, std::string_view sig) const {
    // The cheap length tests come before any cryptography.
    if (json.empty() || json.size() > MaxJson || sig.size() != SignatureBytes) return false;
    // Text that is not Base64 turns into an empty string and fails the length test below. An RSA
    // signature is as long as its modulus, hence one constant for both.
    const std::string number = FromBase64(modulus).value_or("");
    if (number.size() != SignatureBytes) return false;

    const auto key = PublicKey(number);
    const Owned<EVP_MD_CTX, EVP_MD_CTX_free> check(EVP_MD_CTX_new());
    // The chain stops at the first failure, so a null key or context never reaches OpenSSL.
    // Results are compared with 1 because an error may be negative, which would count as true. No
    // padding is set, so RSA uses its default, PKCS #1 v1.5.
    const bool good = key && check &&
                      EVP_DigestVerifyInit(check.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                      EVP_DigestVerify(check.get(), Unsigned(sig), sig.size(), Unsigned(json), json.size()) == 1;
    ERR_clear_error();  // the queue is shared with TLS, which would take a leftover for its own failure
    return good;
}

std::optional<HotIndex> HotSeal::CheckIndex(std::string_view body, std::string_view sig) const {
    if (!Verify(body, sig)) return std::nullopt;
    // The signature covers the exact bytes received, so it is checked before this re-encoding,
    // which may change them.
    const std::string mended = EncodeUtf8(DecodeUtf8(body));
    std::optional<HotIndex> index = TryFromJson<HotIndex>(mended);
    return index && ValidV2(*index) ? index : std::nullopt;
}

bool HotSeal::Digest(std::string_view text) {
    return IsLowerHex(text, 64);
}

bool HotSeal::Text(std::string_view value, int max) {
    // The limit counts UTF-16 units. As characters that take two units are refused, it equals the
    // number of code points. Blanks at either end fail the comparison with the trimmed text.
    return !IsBlank(value) && Utf16Length(value) <= max && value == Trim(value) && !AnyCharacter(value, Unprintable);
}

// Build 19 is tied to 1.16.0 exactly; other builds need something higher.
bool HotSeal::PackageVersion(std::string_view value, int build) {
    if (build == 19) return value == "1.16.0";
    const std::vector<std::string> parts = Split(value, '.');
    // A part must survive the trip to a number and back: "17" does, but "017" comes back as "17"
    // and an empty part as "0", so both fail.
    const auto plain = [](const std::string& part) { return std::to_string(ParseInteger(part).value_or(0)) == part; };
    return value.size() <= 24 && parts.size() == 3 && std::ranges::all_of(parts, plain) &&
           Version::Parse(value) > Version(1, 16, 0);
}

bool HotSeal::Shape(const HotPainting& painting) {
    const PaintingShape* shape = ShapeOf(painting.key);
    return shape && shape->width == painting.width && shape->height == painting.height;
}

std::string HotSeal::Flaw(const HotIndex& m) {
    if (m.schema != 1) return "the schema must be 1";
    if (m.release <= 0) return "the release must be positive";
    if (m.minBuild <= 18) return "the minimum build is too old";
    if (m.build < m.minBuild) return "the build must be at least the minimum build";
    // A script is optional, but must carry the edition's own number and needs build 21 or later:
    // release 7 with build 21 may have script 7 or 0, not 6.
    if (m.eventsRelease != 0 && (m.build <= 20 || m.eventsRelease != m.release)) {
        return "the script must be of the same release";
    }
    if (!PackageVersion(m.version, m.build)) return "the client version must be three plain numbers above 1.16.0";
    if (m.bytes < 1 || m.bytes > kLargestPackage) return "the package must be 1 byte to 1 GiB long";
    if (!Digest(m.sha256)) return "the package has no digest";
    if (!Text(m.notes, 160)) return "the notes must be one plain line of 1 to 160 characters";
    if (!Text(m.banner, 16)) return "the banner must be one plain line of 1 to 16 characters";
    if (!Text(m.caption, 52)) return "the caption must be one plain line of 1 to 52 characters";
    // A missing list is a flaw, an empty one is not.
    return m.art ? ArtFlaw(*m.art) : "the list of pictures is missing";
}

std::string HotSeal::FlawV2(const HotIndex& m) {
    // The general rules go first, so their complaint wins over the stricter ones below.
    if (!Valid(m)) return Flaw(m);
    if (m.release < kFirstRelease) return "the release must be at least 6";
    if (m.minBuild <= 20) return "the minimum build must be at least 21";
    // Build 21 with 1.18.1 fails, and so does build 22 with 1.18.0; build 22 with 1.18.1 fits.
    const bool fits = m.build == 21 ? m.version == "1.18.0" : Version::Parse(m.version) > Version(1, 18, 0);
    return fits ? "" : "build 21 is version 1.18.0, and later builds have later versions";
}

}  // namespace jichuan
