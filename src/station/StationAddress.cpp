/*
 * Tidies typed station addresses and decides which may be used. Public worlds are recognised by
 * their whole address, ignoring case, and get their standard spelling; others keep their path.
 * Plain http is accepted only for private hosts written out in the form the parser gives back.
 */
#include "station/StationAddress.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include "base/Text.h"
#include "engine/Http.h"

namespace jichuan {
namespace {

std::string WithScheme(const std::string& address) {
    return Contains(address, "://") ? address : "http://" + address;
}

std::string Origin(const Url& url) {
    return url.scheme + "://" + url.host;
}

// The parser also reads "012.1" as 10.0.0.1. Such a spelling is refused rather than guessed at.
bool PlainPrivateHost(std::string_view address, const Url& url) {
    return PrivateHost(url.host) && StartsWithIgnoreCase(address, Origin(url));
}

}  // namespace

bool PrivateHost(std::string_view host) {
    if (host == "localhost") return true;
    unsigned char ip[4];
    if (inet_pton(AF_INET, std::string(host).c_str(), ip) != 1) return false;
    // The shift accepts 172.16 to 172.31: 16 >> 4 and 31 >> 4 are both 1, while 32 >> 4 is 2.
    return ip[0] == 10 || ip[0] == 127 || (ip[0] == 172 && ip[1] >> 4 == 1) || (ip[0] == 192 && ip[1] == 168);
}

bool SafeEndpoint(std::string_view address) {
    const std::optional<Url> url = Url::Parse(address);
    // Searches the raw text, so even a bare "?" or "#" at the end is refused.
    if (!url || url->hasUserInfo || address.find_first_of("?#") != std::string_view::npos) return false;
    return url->scheme == "https" || (url->scheme == "http" && PlainPrivateHost(address, *url));
}

std::string TrimAddress(std::string_view address) {
    return TrimEnd(Trim(address), '/');
}

std::string PublicWorlds::Address(int world) const {
    return world == 2 ? publicStation + "/river" : publicStation;
}

int PublicWorlds::CloudId(std::string_view address) const {
    const std::string trimmed = TrimAddress(address);
    for (const int world : {1, 2}) {
        if (EqualsIgnoreCase(trimmed, Address(world))) return world;
    }
    return 0;
}

std::string PublicWorlds::Normalize(std::string_view typed) const {
    std::string address = TrimAddress(typed);
    if (address.empty()) return address;
    // The second spelling lets a public address be recognised when typed without its scheme.
    for (const std::string& spelling : {address, "https://" + address}) {
        if (const int world = CloudId(spelling)) return Address(world);
    }

    address = WithScheme(address);
    if (const std::optional<Url> url = Url::Parse(address)) {
        const std::string origin = Origin(*url);
        // Only scheme and host take the parser's spelling; whatever follows stays as typed.
        if (StartsWithIgnoreCase(address, origin)) address.replace(0, origin.size(), origin);
    }
    return address;
}

std::optional<std::string> PublicWorlds::WithPort(std::string_view typed, int port) const {
    const std::string trimmed = TrimAddress(typed);
    // Nothing typed, or a public world, falls back to this device.
    const std::string address = WithScheme(trimmed.empty() || CloudId(trimmed) != 0 ? "127.0.0.1" : trimmed);
    const std::optional<Url> url = Url::Parse(address);
    if (!url || !PlainPrivateHost(address, *url)) return std::nullopt;
    return fmt::format("http://{}:{}", url->host, port);
}

}  // namespace jichuan
