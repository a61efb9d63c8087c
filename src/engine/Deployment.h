#pragma once

#include <string>

namespace CLI {
class App;
}

namespace jichuan {

// What differs from one installation to the next. The defaults suit a local station on its usual ports.
struct Deployment {
    std::string publicStation = "https://127.0.0.1:18771";
    std::string updateServer;        // by default the public station
    std::string downloadPage;        // by default "/download" on the update server
    std::string updateKey;           // the Base64 modulus that checks updates, in place of the built-in one
    std::string trustedCertificate;  // a PEM file, trusted beside the system's
    std::string platform = "windows";

    // These have their defaults filled in, and the first two end without a "/".
    std::string PublicStation() const;
    std::string UpdateServer() const;
    std::string DownloadPage() const;

    // Gives a program a flag for each field, and `--config FILE` for a file of `flag = "value"` lines. Flags win over
    // the file. `defaultFile` is read, if it exists, when no other is named.
    void AddOptions(CLI::App& program, const std::string& defaultFile = {});
};

}  // namespace jichuan
