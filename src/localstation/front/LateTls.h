#pragma once

#include <utility>  // before Boost 1.74, whose awaitable.hpp uses std::exchange without it

#include <array>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <optional>

namespace jichuan::localstation {

// A TLS connection that costs no more than a plain one until the client sends its first byte. The state of a
// handshake is some 90 KB, and a crowd of connections that never speak would otherwise hold it for nothing.
class LateTls {
public:
    using Secure = boost::beast::ssl_stream<boost::beast::tcp_stream>;
    using executor_type = boost::beast::tcp_stream::executor_type;

    LateTls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& context)
        : plain(std::in_place, std::move(socket)), context(context) {}

    // The socket, before the handshake and after.
    boost::beast::tcp_stream& next_layer() { return secure ? secure->next_layer() : *plain; }
    executor_type get_executor() { return next_layer().get_executor(); }

    // Both the first byte and the rest of the handshake are due within `patience`.
    boost::asio::awaitable<void> Handshake(boost::asio::steady_timer::duration patience,
                                           boost::system::error_code& error);

    // Once the handshake is done.
    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return secure->async_read_some(buffers, std::forward<Token>(token));
    }
    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return secure->async_write_some(buffers, std::forward<Token>(token));
    }

private:
    static auto Redirect(boost::system::error_code& error) {
        return boost::asio::redirect_error(boost::asio::use_awaitable, error);
    }

    std::optional<boost::beast::tcp_stream> plain;
    boost::asio::ssl::context& context;
    std::optional<Secure> secure;
};

inline boost::asio::awaitable<void> LateTls::Handshake(boost::asio::steady_timer::duration patience,
                                                       boost::system::error_code& error) {
    const auto deadline = boost::asio::steady_timer::clock_type::now() + patience;
    std::array<char, 1024> first;
    plain->expires_at(deadline);
    const size_t read = co_await plain->async_read_some(boost::asio::buffer(first), Redirect(error));
    if (error) co_return;
    // The socket moves into a stream of its own inside, and what was read is the start of the handshake.
    secure.emplace(plain->release_socket(), context);
    plain.reset();
    secure->next_layer().expires_at(deadline);
    co_await secure->async_handshake(Secure::server, boost::asio::buffer(first.data(), read), Redirect(error));
}

}  // namespace jichuan::localstation
