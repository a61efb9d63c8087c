/*
 * Speaks HTTP/1.1 by hand over one blocking IPv4 socket, from a chosen local address to a port on
 * 127.0.0.1. The constructor binds and connects. After that a caller either pairs Post with
 * Answer, which reads until the station closes, or repeats Exchange, which finds the end of an
 * answer from its Content-Length and so can leave the connection open.
 */
#include "support/Stranger.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "base/Text.h"

namespace jichuan {

Stranger::Stranger(const std::string& from, int port, int receiveBuffer) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Set before connect, because the receive window that TCP offers is agreed on in the
    // handshake.
    if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    // The port is still 0 here, so the system picks a free one; on failure `connected` stays
    // false.
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

Stranger::~Stranger() {
    close(socket);
}

bool Stranger::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
        // test process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

bool Stranger::HungUp() {
    char chunk[4096];
    ssize_t read;
    while ((read = recv(socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) continue;
    // 0 is an orderly close and EAGAIN an open connection with nothing to read; other errors count
    // as hung up.
    return read == 0 || errno != EAGAIN;
}

std::string Stranger::Receive(std::chrono::milliseconds patience) {
    // 1500 ms becomes 1 s and 500,000 µs. The system applies the limit to each recv, so it
    // measures silence.
    const timeval limit{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string received;
    char chunk[4096];
    for (ssize_t read; (read = recv(socket, chunk, sizeof chunk, 0)) > 0;) received.append(chunk, read);
    return received;
}

void Stranger::Post(std::string_view path, const std::string& body) {
    Send(
        fmt::format("POST {} HTTP/1.1\r\nHost: station\r\nContent-Type: application/json\r\n"
                    "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                    path, body.size(), body));
}

std::string Stranger::Answer(std::chrono::milliseconds patience) {
    const std::string received = Receive(patience);
    const size_t start = received.find("\r\n\r\n");
    return start == std::string::npos ? "" : received.substr(start + 4);
}

std::string Stranger::Exchange(std::string_view path, const std::string& body) {
    const bool sent = Send(fmt::format(
        "POST {} HTTP/1.1\r\nHost: station\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body));
    const timeval limit{.tv_sec = 20};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string received;
    char chunk[4096];
    for (size_t start = std::string::npos; sent;) {
        if (start == std::string::npos) start = received.find("\r\n\r\n");
        if (start != std::string::npos) {
            const std::string head = ToLower(received.substr(0, start));
            const size_t field = head.find("content-length:");
            if (field == std::string::npos) return "";
            // 15 is the length of "content-length:". When this is the last header, `find` returns
            // npos, and the huge count simply takes the rest of the head.
            const size_t length =
                ParseInteger<size_t>(Trim(head.substr(field + 15, head.find('\r', field) - field - 15))).value_or(0);
            // With `start` at 100 and a length of 20, the answer is whole at 124 bytes.
            if (received.size() >= start + 4 + length) return received.substr(start + 4, length);
        }
        const ssize_t read = recv(socket, chunk, sizeof chunk, 0);
        if (read <= 0) return "";
        received.append(chunk, read);
    }
    return "";
}

void AllowAllDescriptors() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace jichuan
