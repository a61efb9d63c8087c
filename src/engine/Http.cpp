/*
 * Runs HTTP requests through libcurl's multi interface without blocking. `CurlHttp` starts each
 * request as a `CurlExchange` in one shared pool, and polling one that is still under way moves
 * the whole pool forward and records the results of those that ended. Curl calls back into `Send`
 * and `Receive` meanwhile. The pool has no lock, so its exchanges must be started, polled and
 * destroyed by one thread at a time. `Url::Parse` reads addresses with curl's own parser.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <stdexcept>

#include "base/Text.h"

namespace jichuan {
namespace {

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

const char* FaultOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFault::kDns;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: return HttpFault::kTls;
    case CURLE_OPERATION_TIMEDOUT: return HttpFault::kTimeout;
    case CURLE_WRITE_ERROR:  // only `Receive` refuses bytes
    case CURLE_FILESIZE_EXCEEDED: return HttpFault::kLimit;
    default: return HttpFault::kNetwork;
    }
}

// A proxy from the environment could not reach this machine or its network, and must not see plain text.
bool BypassesProxy(const std::string& address) {
    const std::optional<Url> url = Url::Parse(address);
    return url && (url->scheme == "http" || url->host == "localhost" || url->host.starts_with("127."));
}

// Curl keeps `this` for its callbacks, so an exchange must stay at one address for life.
class CurlExchange final : public HttpExchange {
public:
    CurlExchange(std::shared_ptr<CURLM> pool, HttpRequest asked, const std::string& trustedCertificate)
        : pool(std::move(pool)), request(std::move(asked)), easy(curl_easy_init()) {
        if (!easy) {
            // The destructor does not run when the constructor throws, so the body is wiped here.
            if (request.body) Wipe(*request.body);
            throw std::runtime_error("Cannot start an HTTP exchange");
        }
        SetUpConnection(trustedCertificate);
        if (request.body) SetUpBody();
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        // Plain `pool` is the parameter, already moved from. A failure, also from a null pool, is
        // not thrown but reported by the first `Poll`.
        if (curl_multi_add_handle(this->pool.get(), easy.get()) != CURLM_OK) outcome = CURLE_FAILED_INIT;
    }

    ~CurlExchange() override {
        // Leaves the pool first, since a later `Pump` for another exchange would otherwise call
        // back into this one. The body may still be unsent.
        curl_multi_remove_handle(pool.get(), easy.get());
        if (request.body) Wipe(*request.body);
        Wipe(received);
    }

    std::optional<HttpReply> Poll() override {
        if (!outcome) Pump();
        if (!outcome) return std::nullopt;
        if (*outcome != CURLE_OK) return HttpReply{.fault = FaultOf(*outcome)};
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return HttpReply{.status = static_cast<int>(status), .data = std::move(received)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void SetUpConnection(const std::string& trustedCertificate) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Covers the whole exchange, from look-up to last byte; curl takes 0 as no limit.
        Set(CURLOPT_TIMEOUT, static_cast<long>(request.seconds));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise an abort would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        if (BypassesProxy(request.url)) Set(CURLOPT_PROXY, "");
        // The system's folder of certificates stays in force.
        if (!trustedCertificate.empty()) Set(CURLOPT_CAINFO, trustedCertificate.c_str());
    }

    // Curl quietly repeats a request whose reused connection dies. A body that is streamed cannot be rewound, so
    // whether to send an action again stays the caller's decision.
    void SetUpBody() {
        // The bare `Expect:` removes a header that curl may add to a larger POST and that would
        // make it wait for the server's go-ahead.
        headers.reset(curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"));
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_POST, 1L);
        // Told beforehand, as `Send` wipes the body when its last byte is handed over.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        Set(CURLOPT_READFUNCTION, &Send);
        Set(CURLOPT_READDATA, this);
    }

    // Works on every exchange of the pool for as long as a socket is ready, within a small share of a frame.
    void Pump() {
        constexpr int kMostRounds = 8;
        int running = 0, ready = 1;
        // `ready` starts at 1 so that the first round runs. The wait has a timeout of 0: it only
        // counts the ready sockets, and none ends the loop.
        for (int round = 0; round < kMostRounds && ready > 0; ++round) {
            if (curl_multi_perform(pool.get(), &running) != CURLM_OK) outcome = CURLE_FAILED_INIT;
            curl_multi_wait(pool.get(), nullptr, 0, 0, &ready);
        }
        while (const CURLMsg* message = curl_multi_info_read(pool.get(), &running)) {
            // The message may belong to another exchange of the pool; CURLINFO_PRIVATE gives back
            // the `this` that its constructor stored.
            void* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            static_cast<CurlExchange*>(exchange)->outcome = message->data.result;
        }
    }

    static std::size_t Send(char* buffer, std::size_t, std::size_t room, void* exchange) {
        CurlExchange& self = *static_cast<CurlExchange*>(exchange);
        std::string& body = *self.request.body;
        // This check comes before `copy`, which throws for an offset beyond the end, as `sent`
        // would be in an emptied body. Returning 0 tells curl that the body has ended.
        if (body.empty()) return 0;
        const std::size_t count = body.copy(buffer, room, self.sent);
        self.sent += count;
        if (self.sent == body.size()) Wipe(body);
        return count;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        CurlExchange& self = *static_cast<CurlExchange*>(exchange);
        // `received` never exceeds `maxBytes`, so the difference cannot wrap. With a limit of 100
        // and 80 bytes held, a piece of 20 fits and one of 21 ends the exchange with kLimit.
        if (count > self.request.maxBytes - self.received.size()) return CURL_WRITEFUNC_ERROR;
        self.received.append(bytes, count);
        return count;
    }

    std::shared_ptr<CURLM> pool;
    HttpRequest request;
    // Curl does not copy the list. It is declared before `easy` so that it is destroyed after it.
    std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy;
    std::size_t sent = 0;
    std::string received;
    std::optional<CURLcode> outcome;
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(std::string trustedCertificate) : trustedCertificate(std::move(trustedCertificate)) {}

    std::unique_ptr<HttpExchange> Start(HttpRequest request) override {
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (!pool && started == CURLE_OK) pool.reset(curl_multi_init(), curl_multi_cleanup);
        return std::make_unique<CurlExchange>(pool, std::move(request), trustedCertificate);
    }

private:
    std::string trustedCertificate;
    std::shared_ptr<CURLM> pool;  // shared, since an exchange may outlive this object
};

std::optional<std::string> PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    return std::unique_ptr<char, Deleter<curl_free>>(text).get();
}

}  // namespace

std::unique_ptr<Http> MakeHttp(std::string trustedCertificate) {
    return std::make_unique<CurlHttp>(std::move(trustedCertificate));
}

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, Deleter<curl_url_cleanup>> parsed(curl_url());
    // `c_str` would end at a NUL, and curl would judge only the part before it.
    if (text.find('\0') != std::string_view::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which) { return PartOf(parsed.get(), which).value_or(""); };
    return Url{.scheme = ToLower(part(CURLUPART_SCHEME)),
               .host = ToLower(part(CURLUPART_HOST)),
               .port = ParseInteger(part(CURLUPART_PORT)).value_or(0),
               .path = part(CURLUPART_PATH),
               .query = part(CURLUPART_QUERY),
               .fragment = part(CURLUPART_FRAGMENT),
               .hasUserInfo = PartOf(parsed.get(), CURLUPART_USER) || PartOf(parsed.get(), CURLUPART_PASSWORD)};
}

}  // namespace jichuan
