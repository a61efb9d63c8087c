#pragma once

#include <memory>
#include <string>
#include <vector>

namespace jichuan::localstation {

class LocalStation;

struct FrontOptions {
    std::string data;  // where the certificate is kept
    std::string address = "127.0.0.1";
    // World 0 is served here, world 1 two ports up and world 2 four ports up; HTTPS one port up. 0: any free ports.
    int port = 0;
    std::string updates;  // what `jichuan-publish` wrote; empty when nothing is published
};

// Serves a station over HTTP and HTTPS for as long as it lives. A few threads carry every connection, and a few more
// run the station's work, so a waiting client costs a socket and a little memory.
class HttpFront {
public:
    // Listening when it returns. Throws when a port is taken.
    HttpFront(LocalStation& station, const FrontOptions& options);
    // Answers the requests under way, then hangs up.
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    std::string Url(int world) const;
    // World 1; world 2 is under "/river".
    std::string SecureUrl() const;
    const std::string& CertificateFile() const { return certificateFile; }

private:
    struct Crew;
    class Port;

    LocalStation& station;
    std::string host;
    std::string certificateFile;
    std::unique_ptr<Crew> crew;                // shared by all ports
    std::vector<std::unique_ptr<Port>> ports;  // one for each world, then the secure one
};

}  // namespace jichuan::localstation
