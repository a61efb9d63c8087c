#include "localstation/front/Connection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "base/Log.h"
#include "localstation/LocalStation.h"
#include "localstation/front/LateTls.h"

namespace jichuan::localstation {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using asio::awaitable;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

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
// At a stop, how long an answer under way may take to be written before its connection is cut off.
constexpr auto kLastWords = 1500ms;
// Past its address's share of places, a plain connection is told so in one write that a new socket has room for.
constexpr std::string_view kCrowded =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nRetry-After: 5\r\nConnection: close\r\n\r\n";

auto Redirect(ErrorCode& error) {
    return asio::redirect_error(asio::use_awaitable, error);
}

bool IsMalformed(const ErrorCode& error) {
    static const ErrorCode anyHttpError = http::error::bad_method;
    return error.category() == anyHttpError.category() && error != http::error::end_of_stream &&
           error != http::error::partial_message;
}

// A body's only coding may be "chunked", on its own and once: a body in any other would be taken for none, and would
// then run as a request of its own.
bool Smuggles(const http::fields& fields) {
    const size_t codings = fields.count(http::field::transfer_encoding);
    return codings > 1 || (codings == 1 && !beast::iequals(fields[http::field::transfer_encoding], "chunked"));
}

HttpResponse Refusal(http::status status, unsigned version) {
    HttpResponse response(status, version);
    response.keep_alive(false);
    return response;
}

template <class Stream>
class Connection : public Roster::Member, public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, Desk& desk, Roster& roster)
        : stream(std::move(stream)), strand(this->stream.get_executor()), desk(desk), roster(roster) {
        ErrorCode unknown;
        peer = Socket().socket().remote_endpoint(unknown).address().to_string();
    }

    // Takes its own reference, since nothing else holds the connection.
    static awaitable<void> Run(std::shared_ptr<Connection> self) {
        const Roster::Entry entry = self->roster.Enter(*self, self->peer);
        if (entry == Roster::Entry::kIn) {
            try {
                co_await self->Serve();
            } catch (const std::exception& error) {
                // A broken answer loses its connection, not the station.
                Log::Error("a connection failed: {}", error.what());
            }
            self->roster.Leave(*self);
        } else if (entry == Roster::Entry::kCrowded) {
            self->Refuse();
        }
        ErrorCode ignored;
        self->Socket().socket().close(ignored);
    }

    void HangUp() override {
        asio::post(strand, [self = this->shared_from_this()] {
            self->hungUp = true;
            if (self->listening) self->Socket().cancel();
        });
    }

    // Every wait on the socket ends at once, and every later one fails.
    void CutOff() override {
        asio::post(strand, [self = this->shared_from_this()] {
            self->hungUp = true;
            self->audience.Leave();
            self->Socket().close();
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
            if (audience.Gone()) co_return;  // nobody would read it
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
            co_await stream.Handshake(kRequestTime, error);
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
        if (!readError && Smuggles(parser->get())) readError = http::error::bad_transfer_encoding;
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
            HttpResponse response = co_await Attend(std::move(request));
            response.keep_alive(false);
            co_return response;
        }
        if (readError) co_return Refusal(http::status::bad_request, 11);
        const bool keepAlive = request.keep_alive();
        HttpResponse response = co_await Attend(std::move(request));
        response.keep_alive(keepAlive);
        co_return response;
    }

    // The desk answers while the socket is read, so that a client that goes is heard at once and its long poll stops
    // waiting. What arrives meanwhile is the start of a pipelined request, kept for the parser as far as the buffer
    // goes.
    awaitable<HttpResponse> Attend(HttpRequest request) {
        audience = Audience();
        Socket().expires_never();
        answering = overhearing = true;
        overheard.expires_at(asio::steady_timer::time_point::max());
        asio::co_spawn(Socket().get_executor(), Overhear(this->shared_from_this()), asio::detached);
        HttpResponse response = co_await desk.Answer(std::move(request), peer, audience);
        answering = false;
        if (overhearing) {
            Socket().cancel();
            ErrorCode cancelled;
            co_await overheard.async_wait(Redirect(cancelled));
        }
        co_return response;
    }

    static awaitable<void> Overhear(std::shared_ptr<Connection> self) {
        ErrorCode error;
        while (!error && self->answering) {
            const size_t room = std::min(kFirstRead, self->buffer.max_size() - self->buffer.size());
            if (room == 0) break;  // a whole request waits, and it is read after this answer
            const size_t read = co_await self->stream.async_read_some(self->buffer.prepare(room), Redirect(error));
            self->buffer.commit(read);
        }
        if (error && error != asio::error::operation_aborted) self->audience.Leave();
        self->overhearing = false;
        self->overheard.cancel();
    }

    // Past its address's share. On the plain ports it is told so at once. On the secure port a 503 would cost a whole
    // handshake for each refused socket, which a crowd would be glad to make us pay, so it is closed unanswered.
    void Refuse() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Tcp::socket& socket = Socket().socket();
            ErrorCode error;
            socket.non_blocking(true, error);
            // What it sent already is dropped, so that closing does not reset the connection and lose the answer.
            std::array<char, 4096> scratch;
            for (int read = 0; !error && read < 16; ++read) socket.read_some(asio::buffer(scratch), error);
            socket.write_some(asio::buffer(kCrowded), error);
            socket.shutdown(Tcp::socket::shutdown_send, error);
        }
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
    // Kept apart from the stream, which a TLS connection changes on its strand while another thread may hang up.
    const typename Stream::executor_type strand;
    Desk& desk;
    Roster& roster;
    std::string peer;
    beast::flat_buffer buffer{kMostBuffered};
    std::optional<http::request_parser<http::string_body>> parser;
    ErrorCode readError;
    Audience audience;
    asio::steady_timer overheard{Socket().get_executor()};  // rung when overhearing stops
    bool answering = false;
    bool overhearing = false;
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

void Audience::Leave() {
    gone = true;
    if (const auto heard = std::exchange(leaving, nullptr)) heard();
}

Roster::Entry Roster::Enter(Member& member, const std::string& address) {
    const std::scoped_lock lock(mutex);
    if (closing || members.size() >= most) return Entry::kFull;
    size_t& held = fromAddress[address];
    if (held >= mostFromOne) return Entry::kCrowded;
    ++held;
    members.emplace(&member, address);
    return Entry::kIn;
}

void Roster::Leave(Member& member) {
    const std::scoped_lock lock(mutex);
    const auto found = members.find(&member);
    if (found == members.end()) return;
    if (--fromAddress[found->second] == 0) fromAddress.erase(found->second);
    members.erase(found);
    if (members.empty()) emptied.notify_all();
}

// A client that does not read its answer, or pipelines and never reads, must not hold the stop for long.
void Roster::Close() {
    std::unique_lock lock(mutex);
    closing = true;
    for (const auto& [member, address] : members) member->HangUp();
    if (emptied.wait_for(lock, kLastWords, [this] { return members.empty(); })) return;
    for (const auto& [member, address] : members) member->CutOff();
    emptied.wait(lock, [this] { return members.empty(); });
}

void Converse(asio::ip::tcp::socket socket, Desk& desk, Roster& roster) {
    Start(beast::tcp_stream(std::move(socket)), desk, roster);
}

void Converse(asio::ip::tcp::socket socket, asio::ssl::context& tls, Desk& desk, Roster& roster) {
    Start(LateTls(std::move(socket), tls), desk, roster);
}

}  // namespace jichuan::localstation
