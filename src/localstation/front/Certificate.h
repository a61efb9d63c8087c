#pragma once

#include <string>

namespace jichuan::localstation {

struct CertificateFiles {
    std::string certificate;  // for the client to trust
    std::string key;
};

// The self-signed certificate in the data folder, made when there is none that covers loopback and `address`.
CertificateFiles EnsureCertificate(const std::string& data, const std::string& address);

}  // namespace jichuan::localstation
