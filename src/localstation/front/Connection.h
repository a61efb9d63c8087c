#pragma once

#include <utility>  // before Boost 1.74, whose awaitable.hpp uses std::exchange without it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "localstation/front/AnswerBody.h"

namespace jichuan::localstation {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<AnswerBody>;

// Whether the client of a request being answered is still there, heard by reading its socket meanwhile. On the
// connection's strand.
class Audience {
public:
    bool Gone() const { return gone; }
    // Called at once when the client goes, so that a long poll stops waiting; replaces the one set before.
    void OnLeaving(std::function<void()> heard) { leaving = std::move(heard); }
    void Leave();

private:
    bool gone = false;
    std::function<void()> leaving;
};

// What a port does with a request that has been read whole.
class Desk {
public:
    // On the connection's strand. `peer` is the client's address. A body longer than any request needs arrives empty.
    virtual boost::asio::awaitable<HttpResponse> Answer(HttpRequest request, std::string peer, Audience& audience) = 0;

protected:
    ~Desk() = default;
};

// The connections of a front: no more than it can afford, a share of them for each address, and a way to hang up on
// them all.
class Roster {
public:
    class Member {
    public:
        // From any thread. Hangs up once the answer under way is written.
        virtual void HangUp() = 0;
        // From any thread. Hangs up now, whatever is under way.
        virtual void CutOff() = 0;

    protected:
        ~Member() = default;
    };

    enum class Entry { kIn, kCrowded, kFull };

    Roster(size_t most, size_t mostFromOne) : most(most), mostFromOne(mostFromOne) {}

    // kCrowded when `address` holds its share already; kFull when the roster is full or closing.
    Entry Enter(Member& member, const std::string& address);
    void Leave(Member& member);
    // Hangs up on those that are waiting for a request, lets the others send their answer for a moment, cuts off those
    // that have not, and returns once all have left. Nobody enters after.
    void Close();

private:
    const size_t most;
    const size_t mostFromOne;
    std::mutex mutex;
    std::condition_variable emptied;
    std::unordered_map<Member*, std::string> members;  // and the address of each
    std::unordered_map<std::string, size_t> fromAddress;
    bool closing = false;
};

// Serves one connection until it ends, on the socket's own strand, reading one request at a time.
void Converse(boost::asio::ip::tcp::socket socket, Desk& desk, Roster& roster);
void Converse(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls, Desk& desk, Roster& roster);

}  // namespace jichuan::localstation
