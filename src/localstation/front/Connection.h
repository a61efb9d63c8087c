#pragma once

#include <utility>  // before Boost 1.74, whose awaitable.hpp uses std::exchange without it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_set>

#include "localstation/front/AnswerBody.h"

namespace jichuan::localstation {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<AnswerBody>;

// What a port does with a request that has been read whole.
class Desk {
public:
    // On the connection's strand. `peer` is the client's address. A body longer than any request needs arrives empty.
    virtual boost::asio::awaitable<HttpResponse> Answer(HttpRequest request, std::string peer) = 0;

protected:
    ~Desk() = default;
};

// The connections of a front: no more than it can afford, and a way to hang up on them all.
class Roster {
public:
    class Member {
    public:
        // From any thread.
        virtual void HangUp() = 0;

    protected:
        ~Member() = default;
    };

    explicit Roster(size_t most) : most(most) {}

    // False when the roster is full or closing.
    bool Enter(Member& member);
    void Leave(Member& member);
    // Hangs up on those that are waiting for a request, lets the others send their answer, and returns once all have
    // left. Nobody enters after.
    void Close();

private:
    const size_t most;
    std::mutex mutex;
    std::condition_variable emptied;
    std::unordered_set<Member*> members;
    bool closing = false;
};

// Serves one connection until it ends, on the socket's own strand, reading one request at a time.
void Converse(boost::asio::ip::tcp::socket socket, Desk& desk, Roster& roster);
void Converse(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Desk& desk, Roster& roster);

}  // namespace jichuan::localstation
