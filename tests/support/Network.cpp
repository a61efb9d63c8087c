#include "support/Network.h"

#include <algorithm>
#include <climits>

#include "localstation/LocalStation.h"
#include "wire/Reply.h"

namespace jichuan {
namespace {

class Exchange : public HttpExchange {
public:
    Exchange(HttpReply reply, int frames) : reply(std::move(reply)), frames(frames) {}
    std::optional<HttpReply> Poll() override {
        if (frames-- > 0) return std::nullopt;
        return reply;
    }

private:
    HttpReply reply;
    int frames;
};

}  // namespace

class Network::Connection : public Http {
public:
    explicit Connection(Network& network) : network(network) {}
    std::unique_ptr<HttpExchange> Start(HttpRequest request) override { return network.Start(request); }

private:
    Network& network;
};

std::unique_ptr<Http> Network::Connect() {
    return std::make_unique<Connection>(*this);
}

int Network::Count(std::string_view op, std::string_view action) const {
    return std::count_if(posted.begin(), posted.end(),
                         [&](const Request& request) { return request.op == op && request.action == action; });
}

HttpReply Network::Deliver(const HttpRequest& request) {
    const Url url = Url::Parse(request.url).value_or(Url{});
    if (url.port < 18770 || url.port > 18774) return {.fault = HttpFault::kNetwork};

    std::string_view path = url.path;
    int world = (url.port - 18770) / 2;
    if (url.scheme == "https") {
        world = path.starts_with("/river/") ? 2 : 1;
        if (world == 2) path.remove_prefix(6);
    }
    const std::optional<std::string> body =
        station.Handle(world, path, request.body.value_or(""), localstation::LocalStation::kLoopback);
    return {.status = body ? 200 : 404, .data = body.value_or("")};
}

// As on a real network, no answer arrives within the frame that asked.
std::unique_ptr<HttpExchange> Network::Start(const HttpRequest& request) {
    Fate fate;
    if (request.url.ends_with("/api") && request.body) {
        posted.push_back(FromJson<Request>(*request.body));
        if (!fates.empty()) {
            fate = std::move(fates.front());
            fates.pop_front();
        }
    }
    const HttpReply lost{.fault = HttpFault::kNetwork};
    if (fate.stalls) return std::make_unique<Exchange>(lost, INT_MAX);
    if (down || fate.requestLost) return std::make_unique<Exchange>(lost, 1);

    const std::optional<HttpReply> intercepted = intercept ? intercept(request) : std::nullopt;
    HttpReply reply = intercepted ? *intercepted : Deliver(request);
    if (fate.edit) {
        Reply record = FromJson<Reply>(reply.data);
        fate.edit(record);
        reply.data = ToJson(record);
    }
    if (reply.data.size() > request.maxBytes) reply = {.fault = HttpFault::kLimit};
    return std::make_unique<Exchange>(fate.replyLost ? lost : reply, 1 + fate.frames);
}

}  // namespace jichuan
