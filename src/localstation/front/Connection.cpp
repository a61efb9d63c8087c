#include "localstation/front/Connection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "localstation/LocalStation.h"

namespace jichuan::localstation {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using asio::awaitable;
using ErrorCode = boost::system::error_code;

// The client's headers together, which it keeps to a few hundred bytes.
constexpr size_t kLongestHeader = 8192;
// What is read ahead of the parser: a whole request at most, with room for the next one's start.
constexpr size_t kMostBuffered = kLongestHeader + LocalStation::kLongestBody + 16384;
constexpr size_t kFirstRead = 1024;
// From a new connection to its first byte, handshake included; and from a request's first byte to its last. A
// trickling client is cut off here, however steadily it trickles.
constexpr auto kRequestTime = 5s;
// Between the requests of a kept connection.
constexpr auto kKeepAlive = 20s;
constexpr auto kWriteTime = 20s;
// Before hanging up, what the client was still sending is read and dropped, so that the answer is not lost to a reset.
constexpr auto kPartingTime = 2s;
constexpr size_t kMostDrained = 4 << 20;

auto Redirect(ErrorCode& error) {
    return asio::redirect_error(asio::use_awaitable, error);
}

bool IsMalformed(const ErrorCode& error) {
    static const ErrorCode anyHttpError = http::error::bad_method;
    return error.category() == anyHttpError.category() && error != http::error::end_of_stream &&
           error != http::error::partial_message;
}

HttpResponse Refusal(http::status status, unsigned version) {
    HttpResponse response(status, version);
    response.keep_alive(false);
    return response;
}

template <class Stream>
class Connection : public Roster::Member, public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, Desk& desk, Roster& roster) : stream(std::move(stream)), desk(desk), roster(roster) {
        ErrorCode unknown;
        peer = Socket().socket().remote_endpoint(unknown).address().to_string();
    }

    // Takes its own reference, since nothing else holds the connection.
    static awaitable<void> Run(std::shared_ptr<Connection> self) {
        if (self->roster.Enter(*self)) {
            try {
                co_await self->Serve();
            } catch (const std::exception&) {
                // A broken answer loses its connection, not the station.
            }
            self->roster.Leave(*self);
        }
        ErrorCode ignored;
        self->Socket().socket().close(ignored);
    }

    void HangUp() override {
        asio::post(Socket().get_executor(), [self = this->shared_from_this()] {
            self->hungUp = true;
            if (self->listening) self->Socket().cancel();
        });
    }

private:
    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

    awaitable<void> Serve() {
        Socket().expires_after(kRequestTime);
        if (!Listen()) co_return;
        if (!co_await Greet()) co_return;
        for (bool fresh = true;; fresh = false) {
            if (!fresh) Socket().expires_after(kKeepAlive);
            if (!Listen()) co_return;
            if (!co_await AwaitRequest()) co_return;
            listening = false;
            if (hungUp) co_return;

            HttpResponse response = co_await Respond();
            response.keep_alive(response.keep_alive() && !hungUp);
            response.prepare_payload();
            ErrorCode error;
            Socket().expires_after(kWriteTime);
            co_await http::async_write(stream, response, Redirect(error));
            if (error) co_return;
            if (!response.keep_alive()) {
                co_await Part();
                co_return;
            }
        }
    }

    // Before each wait for the client. A hang-up that came while it was busy had nothing to cancel, so it is heard
    // here.
    bool Listen() {
        listening = true;
        return !hungUp;
    }

    awaitable<bool> Greet() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            co_return true;
        } else {
            ErrorCode error;
            co_await stream.async_handshake(asio::ssl::stream_base::server, Redirect(error));
            co_return !error;
        }
    }

    // Waits for the first byte of a request, then gives the whole request its own deadline.
    awaitable<bool> AwaitRequest() {
        if (buffer.size() == 0) {
            ErrorCode error;
            // A small start, so that a crowd of idle connections costs little; the parser's reads grow it as needed.
            const size_t read = co_await stream.async_read_some(buffer.prepare(kFirstRead), Redirect(error));
            buffer.commit(read);
            if (error || hungUp) co_return false;
        }
        Socket().expires_after(kRequestTime);
        parser.emplace();
        parser->header_limit(kLongestHeader);
        parser->body_limit(LocalStation::kLongestBody);
        co_await http::async_read_header(stream, buffer, *parser, Redirect(readError));
        if (!readError && beast::iequals(parser->get()[http::field::expect], "100-continue")) {
            http::response<http::empty_body> goOn(http::status::continue_, parser->get().version());
            co_await http::async_write(stream, goOn, Redirect(readError));
        }
        if (!readError) co_await http::async_read(stream, buffer, *parser, Redirect(readError));
        co_return !readError || IsMalformed(readError);
    }

    awaitable<HttpResponse> Respond() {
        HttpRequest request = parser->release();
        if (readError == http::error::header_limit)
            co_return Refusal(http::status::request_header_fields_too_large, 11);
        if (readError == http::error::body_limit) {
            // Answered as the station answers a body that makes no sense; the rest of it is never read.
            request.body().clear();
            HttpResponse response = co_await desk.Answer(std::move(request), peer);
            response.keep_alive(false);
            co_return response;
        }
        if (readError) co_return Refusal(http::status::bad_request, 11);
        const bool keepAlive = request.keep_alive();
        HttpResponse response = co_await desk.Answer(std::move(request), peer);
        response.keep_alive(keepAlive);
        co_return response;
    }

    // Closes our side, then drops what the client still sends until it closes too.
    awaitable<void> Part() {
        if (!Listen()) co_return;
        ErrorCode error;
        Socket().socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
        Socket().expires_after(kPartingTime);
        std::array<char, 4096> scratch;
        for (size_t drained = 0; !error && !hungUp && drained < kMostDrained;) {
            drained += co_await Socket().async_read_some(asio::buffer(scratch), Redirect(error));
        }
    }

    Stream stream;
    Desk& desk;
    Roster& roster;
    std::string peer;
    beast::flat_buffer buffer{kMostBuffered};
    std::optional<http::request_parser<http::string_body>> parser;
    ErrorCode readError;
    bool listening = false;  // for bytes from the client: hanging up cancels the wait
    bool hungUp = false;
};

template <class Stream>
void Start(Stream stream, Desk& desk, Roster& roster) {
    const auto executor = stream.get_executor();
    auto connection = std::make_shared<Connection<Stream>>(std::move(stream), desk, roster);
    asio::co_spawn(executor, Connection<Stream>::Run(std::move(connection)), asio::detached);
}

}  // namespace

bool Roster::Enter(Member& member) {
    const std::scoped_lock lock(mutex);
    if (closing || members.size() >= most) return false;
    members.insert(&member);
    return true;
}

void Roster::Leave(Member& member) {
    const std::scoped_lock lock(mutex);
    members.erase(&member);
    if (members.empty()) emptied.notify_all();
}

void Roster::Close() {
    std::unique_lock lock(mutex);
    closing = true;
    for (Member* member : members) member->HangUp();
    emptied.wait(lock, [this] { return members.empty(); });
}

void Converse(asio::ip::tcp::socket socket, Desk& desk, Roster& roster) {
    Start(beast::tcp_stream(std::move(socket)), desk, roster);
}

void Converse(asio::ip::tcp::socket socket, asio::ssl::context& tls, Desk& desk, Roster& roster) {
    Start(beast::ssl_stream<beast::tcp_stream>(std::move(socket), tls), desk, roster);
}

}  // namespace jichuan::localstation
