// Which typed addresses may be sent a password, and which of them are the public worlds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "wire/Worlds.h"

namespace jichuan {

// Loopback and private-network IPv4 addresses in their plain dotted form, and "localhost".
bool PrivateHost(std::string_view host);
// HTTPS to anywhere, or plain HTTP within the local network; and nothing but a base path after the host.
bool SafeEndpoint(std::string_view address);
// Without surrounding white space and trailing slashes.
std::string TrimAddress(std::string_view address);

// The two public worlds live under one HTTPS address.
class PublicWorlds {
public:
    explicit PublicWorlds(std::string publicStation) : publicStation(std::move(publicStation)) {}

    std::string Address(int world) const;
    // 1 or 2, and 0 for a private station.
    int CloudId(std::string_view address) const;
    // The one spelling of a typed address, under which its names and records are stored.
    std::string Normalize(std::string_view typed) const;
    // That port on the typed host, or on this machine if none is typed. Absent outside the local network.
    std::optional<std::string> WithPort(std::string_view typed, int port) const;

private:
    std::string publicStation;
};

}  // namespace jichuan
