/*
 * Runs the HTTP client against a real server on the loopback address, plain or over TLS, and
 * checks replies, limits, faults and connection reuse. A test adds its handlers, calls Listen to
 * start the server's thread, and then uses Fetch, which starts an exchange and polls until a reply
 * comes. For TLS, Secure must come first because it swaps the server. The last test covers URL
 * parsing alone.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "base/Disk.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// Shuts the server's end of the connection that comes from `port`.
void HangUpOn(int port) {
    // The server runs in this process, so its sockets are among our own descriptors. The client's
    // end is not matched, as its peer has the server's port.
    for (int socket = 0; socket < FD_SETSIZE; ++socket) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && ntohs(peer.sin_port) == port) {
            // Shutting down leaves the descriptor open for the server, which still owns it.
            shutdown(socket, SHUT_RDWR);
        }
    }
}

class HttpTest : public testing::Test {
protected:
    // The client goes first and drops its connections, then the server stops and its thread can be
    // joined. A thread still joinable when destroyed would end the process.
    ~HttpTest() override {
        http.reset();
        server->stop();
        if (listener.joinable()) listener.join();
    }

    void Listen(const std::string& scheme = "http") {
        // Writing to a connection the other side has shut would otherwise kill the process.
        std::signal(SIGPIPE, SIG_IGN);
        server->Get("/ten", [](const Request&, Response& out) { out.set_content("0123456789", "text/plain"); });
        // The system picks a free port, so tests running side by side don't collide.
        base = scheme + "://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::sleep_for(1ms);
    }

    // Gives the server a self-signed certificate for `host`, and returns the certificate's file.
    std::string Secure(const char* host) {
        const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::shared_ptr<X509> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        const std::string path = folder.Path("trusted.pem");
        const std::shared_ptr<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
        // This discards the former server along with its handlers, so call it before adding any.
        server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        return path;
    }

    static HttpReply Await(HttpExchange& exchange) {
        // The loop has no limit of its own and relies on the exchange's timeout to produce a
        // reply.
        for (;; std::this_thread::sleep_for(1ms)) {
            if (std::optional<HttpReply> reply = exchange.Poll()) return *reply;
        }
    }

    // A body, even an empty one, makes the request a POST; without one it is a GET. The time limit
    // is 30 seconds.
    HttpReply Fetch(std::string url, std::size_t maxBytes = 100, std::optional<std::string> body = {}) {
        return Await(*http->Start({std::move(url), std::move(body), 30, maxBytes}));
    }

    TemporaryFolder folder;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::thread listener;
    std::string base;
    std::unique_ptr<Http> http = MakeHttp();
};

TEST_F(HttpTest, PostsWholeBodiesOverOneConnection) {
    std::set<int> ports;
    server->Post("/echo", [&](const Request& in, Response& out) {
        ports.insert(in.remote_port);
        out.status = 429;
        out.set_content(in.body, "text/plain");
    });
    Listen();
    // The cap equals the body's size each time, so a reply that just fits must pass, even at zero
    // bytes. The 5 counts a, the NUL and the three bytes of the character.
    for (const std::string& body : {std::string(), std::string("a\0栗", 5), std::string(300000, 'x') + "end"}) {
        const HttpReply reply = Fetch(base + "/echo", body.size(), body);
        EXPECT_EQ(reply.status, 429);
        EXPECT_TRUE(reply.data == body);
    }
    // One client port means that all three requests shared a connection.
    EXPECT_EQ(ports.size(), 1u);
}

TEST_F(HttpTest, StopsReadingAtTheCapAndFollowsNoRedirect) {
    server->Get("/away", [](const Request&, Response& out) { out.set_redirect("/ten"); });
    server->Get("/endless", [](const Request&, Response& out) {
        // The provider never reports an end, so the default cap of 100 bytes has to stop the
        // transfer.
        out.set_chunked_content_provider("text/plain",
                                         [](size_t, httplib::DataSink& sink) { return sink.write("ab", 2); });
    });
    Listen();
    EXPECT_EQ(Fetch(base + "/ten", 10).data, "0123456789");
    EXPECT_EQ(Fetch(base + "/ten", 9).fault, "LIMIT");
    EXPECT_EQ(Fetch(base + "/endless").fault, "LIMIT");
    EXPECT_EQ(Fetch(base + "/away").status, 302);
}

TEST_F(HttpTest, AHangingExchangeHoldsUpNoOtherAndCanBeAborted) {
    // Shared with the handlers, which may still be running when this test's locals are gone.
    const auto released = std::make_shared<std::atomic<bool>>();
    server->Get("/hang", [released](const Request&, Response&) { released->wait(false); });
    Listen();
    auto aborted = http->Start({.url = base + "/hang", .seconds = 30});
    const auto timed = http->Start({.url = base + "/hang", .seconds = 1});
    EXPECT_EQ(Fetch(base + "/ten").status, 200);
    EXPECT_FALSE(aborted->Poll());
    aborted.reset();
    EXPECT_EQ(Await(*timed).fault, "TIMEOUT");
    *released = true;
    // Without this the waiting handlers would keep the server from stopping in the fixture's
    // destructor.
    released->notify_all();
}

TEST_F(HttpTest, NeverRepeatsABodyWhoseReplyWasLost) {
    std::atomic<int> heard = 0;
    server->Post("/act", [&](const Request& in, Response&) {
        ++heard;
        HangUpOn(in.remote_port);
    });
    Listen();
    // This leaves an open connection for the POST to reuse. A failure on a reused connection is
    // what invites a retry, which could carry out the action twice.
    EXPECT_EQ(Fetch(base + "/ten").status, 200);
    EXPECT_EQ(Fetch(base + "/act", 100, "{}").fault, "NETWORK");
    EXPECT_EQ(heard, 1);
}

TEST_F(HttpTest, NoticesThatAnIdleSecureConnectionWasClosed) {
    http = MakeHttp(Secure("127.0.0.1"));
    server->set_keep_alive_timeout(1);
    server->Post("/act", [](const Request&, Response&) {});
    Listen("https");
    EXPECT_EQ(Fetch(base + "/act", 100, "{}").status, 200);
    // This outlasts the server's one second of keep-alive, so the second POST needs a new
    // connection.
    std::this_thread::sleep_for(1300ms);
    EXPECT_EQ(Fetch(base + "/act", 100, "{}").status, 200);
}

TEST_F(HttpTest, TellsFaultsApart) {
    // A label this long is refused before any name server is asked.
    EXPECT_EQ(Fetch("http://" + std::string(70, 'a') + ".invalid/").fault, "DNS");
    // Relies on nothing listening at port 1.
    EXPECT_EQ(Fetch("http://127.0.0.1:1/").fault, "NETWORK");
    EXPECT_EQ(Fetch("file:///dev/null").fault, "NETWORK");
}

TEST_F(HttpTest, TrustsOnlyAKnownCertificateForItsOwnHost) {
    const std::string certificate = Secure("localhost");
    Listen("https");
    // Same server and port as `base`, but reached by the name in the certificate.
    const std::string byName = "https://localhost:" + std::to_string(Url::Parse(base)->port) + "/ten";
    EXPECT_EQ(Fetch(byName).fault, "TLS");
    http = MakeHttp(certificate);
    EXPECT_EQ(Fetch(byName).status, 200);
    // The certificate is known by now, but it names localhost and not 127.0.0.1.
    EXPECT_EQ(Fetch(base + "/ten").fault, "TLS");
}

TEST(Url, ShowsTheHostThatWouldBeReached) {
    const Url url = Url::Parse("HTTPS://Station.Test:8443/river?a#b").value();
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query, url.fragment, url.hasUserInfo),
              std::tuple("https", "station.test", 8443, "/river", "a", "b", false));
    // A leading zero marks an octal number, so 010 is 8.
    EXPECT_EQ(Url::Parse("http://010.0.0.1")->host, "8.0.0.1");
    // What stands before the @ is user info, and the host is x.
    EXPECT_TRUE(Url::Parse("http://10.0.0.1@x")->hasUserInfo);
    for (const char* text : {"", "station.test", "http://", "http://a b", "http://a:99999"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace jichuan
