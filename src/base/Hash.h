#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in std::string throughout.
namespace jichuan {

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
// The stable 128-bit hash, as 32 hexadecimal digits, that names an account's settings and files.
std::string KeyHash(std::string_view text);

// Lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
// Exactly `digits` characters of 0-9 and a-f.
bool IsLowerHex(std::string_view text, std::size_t digits);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Takes the same time wherever two secrets of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace jichuan
