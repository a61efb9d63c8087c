#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "updates/HotIndex.h"

namespace jichuan {

// The publisher's public key, and the rules that a signed index must keep.
class HotSeal {
public:
    static constexpr int MaxJson = 16384;
    static constexpr int MaxFile = 6 * 1024 * 1024;
    static constexpr int MaxArt = 16 * 1024 * 1024;
    static constexpr int SignatureBytes = 256;
    static constexpr int kFirstRelease = 6;
    static constexpr char kClientVersion[] = "1.18.0";  // of `ClientBuild`

    // The built-in key. With no modulus set at build time, nothing verifies.
    static const char Modulus[];
    static const unsigned Exponent;

    // `modulus` is Base64; an empty one stands for the built-in key.
    explicit HotSeal(std::string modulus = {}) : modulus(modulus.empty() ? Modulus : std::move(modulus)) {}

    // RSA with PKCS #1 v1.5 padding and SHA-256, over the exact bytes.
    bool Verify(std::string_view json, std::string_view sig) const;
    // The index, if it is signed and valid. Whether this client may use it is for the caller to see.
    std::optional<HotIndex> CheckIndex(std::string_view body, std::string_view sig) const;

    static bool Digest(std::string_view text);
    // One trimmed line of at most `max` characters, with no markup and nothing invisible.
    static bool Text(std::string_view value, int max);
    static bool PackageVersion(std::string_view value, int build);
    static bool Shape(const HotPainting& painting);
    static bool Valid(const HotIndex& index) { return Flaw(index).empty(); }
    static bool ValidV2(const HotIndex& index) { return FlawV2(index).empty(); }
    // The first rule that the index breaks, in words for its publisher; empty when it breaks none.
    static std::string FlawV2(const HotIndex& index);

private:
    static std::string Flaw(const HotIndex& index);

    std::string modulus;
};

}  // namespace jichuan
