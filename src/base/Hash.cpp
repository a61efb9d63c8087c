/*
 * Wraps OpenSSL's digest, Base64 and comparison functions for std::string, and converts bytes to
 * and from hexadecimal. The decoders return nothing for bad input instead of throwing.
 */
#include "base/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace jichuan {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

std::string KeyHash(std::string_view text) {
    // 32 of the 64 digits are the first 16 bytes of the digest.
    return Sha256Hex(text).substr(0, 32);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // The high half comes first: byte 175 gives 10 and 15, so "af".
    for (const unsigned char byte : bytes) text.append({kHexDigits[byte >> 4], kHexDigits[byte & 15]});
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Takes both cases and gives a negative number for anything that is not a digit.
        const int high = OPENSSL_hexchar2int(In(text)[i]);
        const int low = OPENSSL_hexchar2int(In(text)[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

bool IsLowerHex(std::string_view text, std::size_t digits) {
    return text.size() == digits && text.find_first_not_of(kHexDigits) == std::string_view::npos;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the NUL that the encoder adds: 4
    // bytes need 9. The resize drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    std::string bytes(text.size(), '\0');
    const int padded = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
    if (padded < 3) return std::nullopt;
    // The decoder counts padding as zero bytes. "YQ==" yields 3, and both tests hold, which leaves
    // the 1 real byte.
    bytes.resize(padded - text.ends_with('=') - text.ends_with("=="));
    // The decoder lets stray padding and white space pass.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, since CRYPTO_memcmp reads that many bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace jichuan
