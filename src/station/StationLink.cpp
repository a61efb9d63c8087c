/*
 * Carries one HTTP exchange from start to a single outcome. Send starts it and polls once a frame
 * until a reply, a fault, the deadline or Abort sets `done`. Receive stores an accepted reply,
 * while every failure goes through Stop. LinkIssue then turns the finished outcome into text for
 * the player.
 */
#include "station/StationLink.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr char kCancelled[] = "CANCELLED";
constexpr char kFormat[] = "FORMAT";
constexpr int kBulletinBytes = 131072;

// clang-format off
constexpr std::pair<const char*, const char*> kFaultTexts[] = {
    {kCancelled,          "已取消下载"},
    {HttpFault::kTimeout, "驿站连接超时 · TIMEOUT"},
    {HttpFault::kNetwork, "无法连接网络 · NETWORK"},
    {kFormat,             "回信格式异常 · FORMAT"},
    {HttpFault::kLimit,   "回信过长 · LIMIT"},
    {HttpFault::kDns,     "域名无法解析 · DNS"},
    {HttpFault::kTls,     "安全连接失败 · TLS"},
};
// clang-format on

}  // namespace

StationLink::StationLink(Engine& engine, std::string address, std::optional<std::string> body, int seconds,
                         int maxBytes)
    : StationLink(*engine.http, engine.clock, std::move(address), std::move(body), seconds, maxBytes) {}

// A negative cap becomes 0, since casting it directly to size_t would give an enormous limit.
StationLink::StationLink(Http& http, const Clock& clock, std::string address, std::optional<std::string> body,
                         int seconds, int maxBytes)
    : http(http),
      clock(clock),
      request{std::move(address), std::move(body), std::clamp(seconds, 1, 120),
              static_cast<size_t>(std::max(0, maxBytes))} {}

// Begin empties the body when it hands it over, so this matters for a link that was never sent.
StationLink::~StationLink() {
    if (request.body) Wipe(*request.body);
}

Routine StationLink::Send() {
    // A second call returns at once, and so does a first call on a link already aborted.
    if (done || std::exchange(started, true)) co_return;
    const double deadline = clock.Stopwatch() + request.seconds;
    Begin();
    // If Begin fails, `done` is already set, so Receive never polls a missing exchange.
    while (!done) {
        Receive();
        // Checked after Receive, so a reply that arrives in the deadline's own frame still counts.
        if (clock.Stopwatch() >= deadline) Stop(HttpFault::kTimeout);
        if (!done) co_await NextFrame();
    }
}

void StationLink::Abort() {
    Stop(kCancelled);
}

// The body may hold a password, so it is handed over rather than copied.
void StationLink::Begin() {
    try {
        exchange = http.Start({request.url, std::exchange(request.body, {}), request.seconds, request.maxBytes});
    } catch (const std::exception&) {
        Stop(HttpFault::kNetwork);
    }
}

void StationLink::Receive() {
    std::optional<HttpReply> reply;
    try {
        reply = exchange->Poll();
    } catch (const std::exception&) {
        return Stop(HttpFault::kNetwork);
    }
    if (!reply) return;

    // Copied before the checks, so Direct also holds for a reply that ends in a fault.
    outcome.direct = reply->direct;
    if (!reply->fault.empty()) return Stop(reply->fault);
    // A refusal may come without words, but a success never does.
    if (reply->status == 200 && reply->data.empty()) return Stop(kFormat);
    if (reply->data.size() > request.maxBytes) return Stop(HttpFault::kLimit);
    outcome = std::move(*reply);
    done = true;
    exchange.reset();
}

// The first outcome stands.
void StationLink::Stop(std::string fault) {
    // An Abort or time-out after a reply therefore changes nothing.
    if (std::exchange(done, true)) return;
    outcome.fault = std::move(fault);
    exchange.reset();
}

StationLink BulletinLink(Engine& engine, const std::string& station, int seconds) {
    return StationLink(engine, station + "/bulletin", std::nullopt, seconds, kBulletinBytes);
}

// Faults are matched first, because they leave the response code at 0; only then does the code
// choose the text.
std::string LinkIssue(const StationLink& link) {
    for (const auto& [fault, text] : kFaultTexts) {
        if (link.Fault() == fault) return text;
    }
    switch (link.ResponseCode()) {
    case 200: return "未取得有效回信";
    case 429: return "请求过多 · 429";
    default: return "驿站未响应 · HTTP " + std::to_string(link.ResponseCode());
    }
}

}  // namespace jichuan
