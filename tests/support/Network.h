#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "wire/Request.h"

namespace jichuan {

struct Reply;

namespace localstation {
class LocalStation;
}

// Joins clients to a station in the same process, on the addresses of `jichuan-station serve`, and fails on request.
class Network {
public:
    explicit Network(localstation::LocalStation& station) : station(station) {}
    std::unique_ptr<Http> Connect();

    // Each of these befalls one coming post to /api, in the order asked for.
    void DropNextRequest() { fates.push_back({.requestLost = true}); }
    void DropNextReply() { fates.push_back({.replyLost = true}); }
    void StallNextRequest() { fates.push_back({.stalls = true}); }
    void DelayNextReply(int frames) { fates.push_back({.frames = frames}); }
    void EditNextReply(std::function<void(Reply&)> edit) { fates.push_back({.edit = std::move(edit)}); }
    void PassNextRequest() { fates.emplace_back(); }

    bool down = false;  // nothing gets through
    // Sees every request first, and may answer it in the station's place.
    std::function<std::optional<HttpReply>(const HttpRequest&)> intercept;

    std::vector<Request> posted;  // every post to /api, lost or not
    int Count(std::string_view op, std::string_view action) const;
    // Hands a request to the station directly.
    HttpReply Deliver(const HttpRequest& request);

private:
    struct Fate {
        bool requestLost = false;
        bool replyLost = false;
        bool stalls = false;
        int frames = 0;
        std::function<void(Reply&)> edit;
    };
    class Connection;

    std::unique_ptr<HttpExchange> Start(const HttpRequest& request);

    localstation::LocalStation& station;
    std::deque<Fate> fates;
};

}  // namespace jichuan
