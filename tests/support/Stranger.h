#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace jichuan {

// One connection to a station on loopback, spoken by hand, since the client's library cannot choose the address that
// it comes from (127.0.0.2 and up are all ours).
class Stranger {
public:
    // A small `receiveBuffer` (in bytes) stands for a client that reads slowly or never, whose answers back up at once.
    Stranger(const std::string& from, int port, int receiveBuffer = 0);
    Stranger(const Stranger&) = delete;
    ~Stranger();

    bool Connected() const { return connected; }
    // False once the station has hung up.
    bool Send(std::string_view bytes);
    // Without waiting. What the station said before it hung up is dropped.
    bool HungUp();
    // What the station sends until it hangs up, or until `patience` is over.
    std::string Receive(std::chrono::milliseconds patience);

    void Post(std::string_view path, const std::string& body);
    // The body of the answer; empty when none came.
    std::string Answer(std::chrono::milliseconds patience = std::chrono::seconds(20));
    // Posts on a connection that is kept for the next request, and returns the body of the answer; empty once the
    // station has hung up.
    std::string Exchange(std::string_view path, const std::string& body);

private:
    const int socket;
    bool connected = false;
};

// Strangers come by the thousand: lets this process open as many descriptors as the system allows it.
void AllowAllDescriptors();

}  // namespace jichuan
