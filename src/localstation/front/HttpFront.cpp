#include "localstation/front/HttpFront.h"

#include <fmt/core.h>
#include <httplib.h>

#include <filesystem>
#include <future>

#include "base/Text.h"
#include "localstation/LocalStation.h"
#include "localstation/front/Certificate.h"
#include "localstation/front/UpdateFolder.h"

namespace jichuan::localstation {
namespace {

constexpr size_t kMostConnections = 900;
constexpr int kKeepAliveSeconds = 20;
constexpr std::string_view kRiver = "/river";

// httplib ties a thread to a connection for as long as it is kept alive or long-polling. A fixed pool would let idle
// players starve the rest, so each connection gets a thread of its own.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        using namespace std::chrono_literals;
        while (true) {
            running.remove_if(
                [](const std::future<void>& one) { return one.wait_for(0s) == std::future_status::ready; });
            if (running.size() < kMostConnections) break;
            running.front().wait_for(10ms);
        }
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

// Keeps one byte more than the station accepts, however long the body is.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    std::string body;
    if (request.is_multipart_form_data()) return body;
    read([&](const char* bytes, size_t size) {
        body.append(bytes, std::min(size, LocalStation::kLongestBody + 1 - body.size()));
        return true;
    });
    return body;
}

// httplib would build one copy of the answer in memory for each range asked for, and a header has room for thousands.
httplib::Server::HandlerResponse TurnAway(const httplib::Request& request, httplib::Response& response) {
    const bool knownMethod = request.method == "GET" || request.method == "POST";
    if (knownMethod && request.ranges.size() <= 1) return httplib::Server::HandlerResponse::Unhandled;
    response.status = knownMethod ? 416 : 405;
    return httplib::Server::HandlerResponse::Handled;
}

int LocalPort(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in&>(address).sin_port);
    return address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(address).sin6_port) : 0;
}

// httplib keeps no list of its connections and would wait for each idle one to time out. Closing only the reading
// side lets a reply under way go out.
void HangUp(int port) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/fd", ignored)) {
        const auto socket = ParseInteger(entry.path().filename().string());
        if (socket && LocalPort(*socket) == port) shutdown(*socket, SHUT_RD);
    }
}

}  // namespace

// One port. It serves `world` at the root and, when secure, world 2 under "/river".
class HttpFront::Listener {
public:
    Listener(LocalStation& station, int world, const CertificateFiles* files, const FrontOptions& options, int wanted)
        : station(station), world(world), secure(files) {
        server = secure ? std::make_unique<httplib::SSLServer>(files->certificate.c_str(), files->key.c_str())
                        : std::make_unique<httplib::Server>();
        if (!server->is_valid()) throw std::runtime_error("cannot use the station's certificate");
        Route();
        RouteUpdates(options.updates);
        Bind(options.address, wanted);
        accepting = std::async(std::launch::async, [this] { server->listen_after_bind(); });
        // Stopping a server that has not begun to run does nothing.
        while (!server->is_running()) {
            if (accepting.wait_for(std::chrono::microseconds(100)) == std::future_status::ready) break;
        }
    }

    ~Listener() {
        server->stop();
        do {
            HangUp(port);
        } while (accepting.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready);
    }

    int port = 0;

private:
    void Route() {
        server->set_pre_routing_handler(TurnAway);
        server->Get("(/river)?/bulletin", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.path, "", request.remote_addr, response);
        });
        server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            Answer(request.path, ReadBody(request, read), request.remote_addr, response);
        });
    }

    void RouteUpdates(const std::string& folder) {
        server->Get(kUpdatePaths, [folder](const httplib::Request& request, httplib::Response& response) {
            if (const auto bytes = ReadUpdateFile(folder, request.matches[1])) {
                response.set_content(*bytes, "application/octet-stream");
            } else {
                response.status = 404;
            }
        });
        server->Get("/download", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kDownloadPage, "text/html; charset=utf-8");
        });
    }

    void Answer(std::string_view path, std::string_view body, std::string_view client, httplib::Response& response) {
        const bool river = secure && path.starts_with(kRiver);
        if (const auto answer =
                station.Handle(river ? 2 : world, path.substr(river ? kRiver.size() : 0), body, client)) {
            response.set_content(*answer, "application/json; charset=utf-8");
        } else {
            response.status = 404;
        }
    }

    void Bind(const std::string& address, int wanted) {
        int listening = -1;
        server->new_task_queue = [] { return new ThreadPerConnection; };
        server->set_tcp_nodelay(true);
        server->set_keep_alive_max_count(SIZE_MAX);
        server->set_keep_alive_timeout(kKeepAliveSeconds);
        // httplib's own choice, SO_REUSEPORT, would let two stations share a port without a word.
        server->set_socket_options([&listening](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            listening = socket;
        });
        const bool bound = wanted ? server->bind_to_port(address, wanted) : server->bind_to_any_port(address) > 0;
        server->set_socket_options(nullptr);
        if (!bound) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: the port is taken or the address is not ours", address, wanted));
        }
        listen(listening, SOMAXCONN);  // httplib's backlog of five drops players who connect together
        port = LocalPort(listening);
    }

    LocalStation& station;
    const int world;
    const bool secure;
    std::unique_ptr<httplib::Server> server;
    std::future<void> accepting;
};

HttpFront::HttpFront(LocalStation& station, const FrontOptions& options) : station(station) {
    const bool everywhere = options.address == "0.0.0.0" || options.address == "::";
    host = everywhere ? "127.0.0.1" : options.address;
    const CertificateFiles files = EnsureCertificate(options.data, host);
    certificateFile = files.certificate;
    if (Contains(host, ":")) host = "[" + host + "]";

    const auto portAt = [&](int step) { return options.port ? options.port + step : 0; };
    for (int world = 0; world < kWorlds; ++world) {
        listeners.push_back(std::make_unique<Listener>(station, world, nullptr, options, portAt(2 * world)));
    }
    listeners.push_back(std::make_unique<Listener>(station, 1, &files, options, portAt(1)));
}

HttpFront::~HttpFront() {
    station.ReleaseWatchers(true);
    listeners.clear();
    station.ReleaseWatchers(false);
}

std::string HttpFront::Url(int world) const {
    return fmt::format("http://{}:{}", host, listeners.at(world)->port);
}

std::string HttpFront::SecureUrl() const {
    return fmt::format("https://{}:{}", host, listeners.back()->port);
}

}  // namespace jichuan::localstation
