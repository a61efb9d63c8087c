#include "localstation/front/HttpFront.h"

#include <fmt/core.h>
#include <malloc.h>

#include <utility>  // before Boost 1.74, whose awaitable.hpp uses std::exchange without it

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>
#include <future>
#include <limits>
#include <regex>
#include <thread>

#include "base/Log.h"
#include "base/Text.h"
#include "localstation/LocalStation.h"
#include "localstation/accounts/Secrets.h"
#include "localstation/front/Certificate.h"
#include "localstation/front/Connection.h"
#include "localstation/front/UpdateFolder.h"

namespace jichuan::localstation {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using namespace std::chrono_literals;
using asio::awaitable;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

// Reading and writing take little time; the station's own work blocks on SQLite and scrypt, so it gets threads apart,
// and a slow transaction never stalls the sockets. Hashes may hold some of the workers, never all of them.
constexpr int kCarriers = 2;
constexpr int kWorkers = Secrets::kMostHashing + 4;
// Over all ports. A connection that is not being answered costs a few kilobytes, and with TLS some tens more once its
// client has spoken.
constexpr size_t kMostConnections = 4000;
// One address may hold this many of them, so that a host that opens connections without end cannot take every place
// from the players. Even a household behind one address uses a few each.
constexpr size_t kMostFromOneAddress = 256;
constexpr std::string_view kRiver = "/river";
// Memory freed that malloc may keep for the next connections.
constexpr size_t kMostFreedSince = 8 << 20;
constexpr auto kGiveBackEvery = 1s;

auto Redirect(ErrorCode& error) {
    return asio::redirect_error(asio::use_awaitable, error);
}

HttpResponse Status(http::status status) {
    return HttpResponse(status, 11);
}

HttpResponse Content(std::string body, std::string_view type) {
    HttpResponse response(http::status::ok, 11);
    response.set(http::field::content_type, boost::beast::string_view(type.data(), type.size()));
    response.body() = std::move(body);
    return response;
}

// What a Range header asks for: the whole file, or one span "first-last", "first-" or "-count". Several spans could
// ask for the file many times over in one answer, so they count as malformed.
struct Span {
    bool asked = false;
    bool malformed = false;
    std::optional<uint64_t> first;
    std::optional<uint64_t> last;
};

// A position of any length: one too long for 64 bits lies past the end of any file, and reads as the furthest one.
std::optional<uint64_t> ParsePosition(std::string_view digits) {
    if (digits.empty() || !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return ParseInteger<uint64_t>(digits).value_or(std::numeric_limits<uint64_t>::max());
}

Span ParseSpan(std::string_view header) {
    if (header.empty()) return {};
    const size_t dash = header.find('-');
    if (!header.starts_with("bytes=") || dash == std::string_view::npos || Contains(header, ",")) {
        return {.asked = true, .malformed = true};
    }
    const std::string_view from = header.substr(6, dash - 6);
    const std::string_view to = header.substr(dash + 1);
    Span span{.asked = true, .first = ParsePosition(from), .last = ParsePosition(to)};
    span.malformed = (!from.empty() && !span.first) || (!to.empty() && !span.last) || (!span.first && !span.last) ||
                     (span.first && span.last && *span.last < *span.first);
    return span;
}

// The whole file, or the part that the span asks for; or a refusal when the span lies outside. A last byte past the end
// stands for the end, however far past it is.
HttpResponse Cut(AnswerBody::FileSpan file, uint64_t size, const Span& span) {
    uint64_t first = 0;
    uint64_t end = size;
    if (span.asked && !span.malformed) {
        first = span.first ? *span.first : size - std::min(*span.last, size);
        end = span.first && span.last && *span.last < size ? *span.last + 1 : size;
    }
    if (span.malformed || (span.asked && first >= end)) {
        HttpResponse refusal = Status(http::status::range_not_satisfiable);
        refusal.set(http::field::content_range, fmt::format("bytes */{}", size));
        return refusal;
    }
    HttpResponse response(span.asked ? http::status::partial_content : http::status::ok, 11);
    response.set(http::field::content_type, "application/octet-stream");
    if (span.asked) response.set(http::field::content_range, fmt::format("bytes {}-{}/{}", first, end - 1, size));
    file.first = first;
    file.size = end - first;
    response.body() = std::move(file);
    return response;
}

const std::regex& UpdatePaths() {
    static const std::regex paths(kUpdatePaths);
    return paths;
}

// These run on the workers.
awaitable<std::optional<std::string>> Consult(LocalStation* station, int world, std::string path, std::string body,
                                              std::string peer, Patience* patience) {
    co_return station->Handle(world, path, body, peer, patience);
}

// Opens the file, which its answer then reads as the client takes it.
awaitable<HttpResponse> Fetch(std::string folder, std::string name, std::string range) {
    std::optional<boost::beast::file> file = OpenUpdateFile(folder, name);
    ErrorCode error;
    const uint64_t size = file ? file->size(error) : 0;
    if (!file || error) co_return Status(http::status::not_found);
    co_return Cut({.file = std::move(*file)}, size, ParseSpan(range));
}

std::unique_ptr<asio::ssl::context> SecureContext(const CertificateFiles& files) {
    using Context = asio::ssl::context;
    auto context = std::make_unique<Context>(Context::tls_server);
    context->set_options(Context::default_workarounds | Context::no_sslv2 | Context::no_sslv3 | Context::no_tlsv1 |
                         Context::no_tlsv1_1 | Context::no_compression);
    ErrorCode error;
    context->use_certificate_chain_file(files.certificate, error);
    if (!error) context->use_private_key_file(files.key, Context::pem, error);
    if (error) throw std::runtime_error("cannot use the station's certificate");
    // A kept connection between two requests holds no TLS record buffers.
    SSL_CTX_set_mode(context->native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return context;
}

}  // namespace

// The threads that all ports share, and the connections that they carry.
struct HttpFront::Crew {
    Crew() {
        GiveBackLater();
        for (int carrier = 0; carrier < kCarriers; ++carrier) carriers.emplace_back([this] { Carry(); });
    }
    ~Crew() { Stop(); }

    // Once the ports have stopped accepting.
    void Stop() {
        if (carriers.empty()) return;
        roster.Close();
        asio::post(giving, [this] {
            stopping = true;
            giveBack.cancel();
        });
        busy.reset();
        for (std::thread& carrier : carriers) carrier.join();
        carriers.clear();
        workers.join();
    }

    void Carry() {
        while (true) {
            try {
                io.run();
                return;
            } catch (const std::exception& error) {
                Log::Error("a connection failed: {}", error.what());
            }
        }
    }

    // What a crowd of connections leaves behind is freed but kept by malloc for later, hundreds of MB of it, until it
    // is given back. Looked at now and then rather than at each hang-up, since giving back takes a while. What has been
    // given back still counts as free, so only what was freed since is weighed.
    void GiveBackLater() {
        giveBack.expires_after(kGiveBackEvery);
        giveBack.async_wait([this](const ErrorCode& error) {
            if (error || stopping) return;
            const size_t free = mallinfo2().fordblks;
            if (free > leastFree + kMostFreedSince) {
                malloc_trim(0);
                leastFree = free;
            }
            leastFree = std::min(leastFree, free);
            GiveBackLater();
        });
    }

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
    // On the strand `giving`.
    asio::strand<asio::io_context::executor_type> giving = asio::make_strand(io);
    asio::steady_timer giveBack{giving};
    size_t leastFree = mallinfo2().fordblks;  // since memory was last given back
    bool stopping = false;
    asio::thread_pool workers{kWorkers};
    Roster roster{kMostConnections, kMostFromOneAddress};
    std::vector<std::thread> carriers;
};

// One port. It serves `world` at the root and, when secure, world 2 under "/river".
class HttpFront::Port : public Desk {
public:
    Port(Crew& crew, LocalStation& station, int world, const CertificateFiles* files, const FrontOptions& options,
         int wanted)
        : crew(crew),
          station(station),
          world(world),
          updates(options.updates),
          tls(files ? SecureContext(*files) : nullptr),
          acceptor(asio::make_strand(crew.io)) {
        Bind(options.address, wanted);
        accepting = asio::co_spawn(acceptor.get_executor(), Accept(), asio::use_future);
    }
    ~Port() { Stop(); }

    // Takes no more connections; those under way go on.
    void Stop() {
        if (!accepting.valid()) return;
        asio::post(acceptor.get_executor(), [this] {
            ErrorCode ignored;
            acceptor.close(ignored);
        });
        accepting.wait();
        accepting = {};
    }

    awaitable<HttpResponse> Answer(HttpRequest request, std::string peer, Audience& audience) override {
        const http::verb method = request.method();
        if (method != http::verb::get && method != http::verb::post) co_return Status(http::status::method_not_allowed);
        const auto target = request.target();
        std::string path(target.data(), std::min(target.find('?'), target.size()));

        HttpResponse response;
        try {
            // Not a ?: between the two: GCC 12 frees an awaitable chosen that way twice.
            if (method == http::verb::post) {
                response = co_await Ask(std::move(path), std::move(request.body()), std::move(peer), audience);
            } else {
                response = co_await Get(std::move(path), std::string(request[http::field::range]), std::move(peer));
            }
        } catch (const std::exception& error) {
            Log::Error("a request failed: {}", error.what());
            response = Status(http::status::internal_server_error);
        }
        response.version(request.version());
        co_return response;
    }

    int port = 0;

private:
    void Bind(const std::string& address, int wanted) {
        ErrorCode error;
        const auto found = Tcp::resolver(crew.io).resolve(
            address, std::to_string(wanted), Tcp::resolver::passive | Tcp::resolver::numeric_service, error);
        if (!error && !found.empty()) {
            const Tcp::endpoint endpoint = *found.begin();
            acceptor.open(endpoint.protocol(), error);
            // Lets a restarted station bind at once. SO_REUSEPORT would let two stations share a port without a word.
            if (!error) acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
            if (!error) acceptor.bind(endpoint, error);
            // A short backlog drops players who connect together.
            if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error || found.empty()) {
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}: the port is taken or the address is not ours", address, wanted));
        }
        port = acceptor.local_endpoint().port();
    }

    awaitable<void> Accept() {
        while (acceptor.is_open()) {
            ErrorCode error;
            Tcp::socket socket = co_await acceptor.async_accept(asio::make_strand(crew.io), Redirect(error));
            if (!acceptor.is_open()) co_return;
            if (error) {
                // Most likely out of descriptors: some connections have to end first.
                asio::steady_timer pause(acceptor.get_executor(), 50ms);
                co_await pause.async_wait(Redirect(error));
                continue;
            }
            socket.set_option(Tcp::no_delay(true), error);
            if (tls) {
                Converse(std::move(socket), *tls, *this, crew.roster);
            } else {
                Converse(std::move(socket), *this, crew.roster);
            }
        }
    }

    // Only a published file heeds a Range.
    awaitable<HttpResponse> Get(std::string path, std::string range, std::string peer) {
        if (path == "/bulletin" || path == "/river/bulletin") {
            Audience anyone;  // a bulletin does not wait
            co_return co_await Ask(std::move(path), "", std::move(peer), anyone);
        }
        std::smatch match;
        if (std::regex_match(path, match, UpdatePaths())) {
            co_return co_await asio::co_spawn(crew.workers, Fetch(updates, match[1], std::move(range)),
                                              asio::use_awaitable);
        }
        if (path == "/download") co_return Content(kDownloadPage, "text/html; charset=utf-8");
        co_return Status(http::status::not_found);
    }

    // A long poll is asked again whenever its bell rings or its glance is over, and an answer that must not come sooner
    // waits on a timer, so neither holds a thread meanwhile; once its client has gone, it is not asked again.
    awaitable<HttpResponse> Ask(std::string path, std::string body, std::string peer, Audience& audience) {
        const bool river = tls && path.starts_with(kRiver);
        if (river) path.erase(0, kRiver.size());
        const int asked = river ? 2 : world;
        Patience patience;
        std::optional<std::string> answer;
        do {
            if (patience.waiting) co_await Nap(patience, audience);
            if (audience.Gone()) co_return Status(http::status::service_unavailable);  // read by nobody
            answer = co_await asio::co_spawn(crew.workers, Consult(&station, asked, path, body, peer, &patience),
                                             asio::use_awaitable);
        } while (patience.waiting);
        if (patience.notBefore > Patience::Steady::now()) {
            asio::steady_timer held(co_await asio::this_coro::executor, patience.notBefore);
            ErrorCode ignored;
            co_await held.async_wait(Redirect(ignored));
        }
        if (!answer) co_return Status(http::status::not_found);
        co_return Content(std::move(*answer), "application/json; charset=utf-8");
    }

    // Until the bell of what `patience` waits for rings, it is time to look again, or the client goes.
    awaitable<void> Nap(Patience patience, Audience& audience) {
        if (audience.Gone()) co_return;
        const auto strand = co_await asio::this_coro::executor;
        const auto timer = std::make_shared<asio::steady_timer>(strand, patience.lookAgain);
        const auto wake = std::make_shared<const std::function<void()>>([strand, alarm = std::weak_ptr(timer)] {
            asio::post(strand, [alarm] {
                if (const auto timer = alarm.lock()) timer->cancel();
            });
        });
        station.Listen(patience, wake);
        audience.OnLeaving([timer] { timer->cancel(); });
        ErrorCode cancelled;
        co_await timer->async_wait(Redirect(cancelled));
        audience.OnLeaving(nullptr);
    }

    Crew& crew;
    LocalStation& station;
    const int world;
    const std::string updates;
    const std::unique_ptr<asio::ssl::context> tls;
    Tcp::acceptor acceptor;
    std::future<void> accepting;
};

HttpFront::HttpFront(LocalStation& station, const FrontOptions& options)
    : station(station), crew(std::make_unique<Crew>()) {
    const bool everywhere = options.address == "0.0.0.0" || options.address == "::";
    host = everywhere ? "127.0.0.1" : options.address;
    const CertificateFiles files = EnsureCertificate(options.data, host);
    certificateFile = files.certificate;
    if (Contains(host, ":")) host = "[" + host + "]";

    const auto portAt = [&](int step) { return options.port ? options.port + step : 0; };
    for (int world = 0; world < kWorlds; ++world) {
        ports.push_back(std::make_unique<Port>(*crew, station, world, nullptr, options, portAt(2 * world)));
    }
    ports.push_back(std::make_unique<Port>(*crew, station, 1, &files, options, portAt(1)));
}

HttpFront::~HttpFront() {
    station.ReleaseWatchers(true);
    for (const auto& port : ports) port->Stop();
    crew->Stop();
    station.ReleaseWatchers(false);
}

std::string HttpFront::Url(int world) const {
    return fmt::format("http://{}:{}", host, ports.at(world)->port);
}

std::string HttpFront::SecureUrl() const {
    return fmt::format("https://{}:{}", host, ports.back()->port);
}

}  // namespace jichuan::localstation
