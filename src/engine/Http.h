#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace jichuan {

namespace HttpFault {
inline constexpr char kDns[] = "DNS";
inline constexpr char kTls[] = "TLS";
inline constexpr char kNetwork[] = "NETWORK";
inline constexpr char kTimeout[] = "TIMEOUT";
inline constexpr char kLimit[] = "LIMIT";
}  // namespace HttpFault

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  // JSON to POST; without one the request is a GET
    int seconds = 6;
    std::size_t maxBytes = 0;  // a longer reply is the fault LIMIT
};

struct HttpReply {
    std::string fault;  // an HttpFault, or empty when a reply of any status arrived whole
    int status = 0;
    std::string data;
    bool direct = false;  // it came over a backup line, where a transport has one
};

// One request on its way. Destroying it aborts it.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // Does what can be done without waiting. Hands over the reply, once, when the exchange has ended.
    virtual std::optional<HttpReply> Poll() = 0;
};

// The network. Tests put a faulty or an in-process one in its place.
class Http {
public:
    virtual ~Http() = default;
    virtual std::unique_ptr<HttpExchange> Start(HttpRequest request) = 0;
};

// The real network. It keeps connections open, verifies certificates, follows no redirects, never sends a body twice
// and zeroes a body once it is sent. `trustedCertificate` names a PEM file to trust beside the system's.
std::unique_ptr<Http> MakeHttp(std::string trustedCertificate = {});

// An absolute address, read by the same parser that the real network uses.
struct Url {
    std::string scheme;  // lower case
    std::string host;    // lower case; any spelling of an IPv4 address comes out as its dotted quad
    int port = 0;        // 0 when none is written
    std::string path;    // at least "/"
    std::string query;
    std::string fragment;
    bool hasUserInfo = false;

    static std::optional<Url> Parse(std::string_view text);
};

}  // namespace jichuan
