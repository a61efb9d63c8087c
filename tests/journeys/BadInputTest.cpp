// Short seeded rounds. For a long one set JICHUAN_ROUNDS (a multiplier) and JICHUAN_SEED.
#include <cstdlib>
#include <map>

#include "base/Text.h"
#include "journeys/Monkey.h"
#include "journeys/Mutator.h"
#include "support/Journey.h"
#include "wire/Writes.h"

namespace jichuan {
namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInteger(value).value_or(fallback) : fallback;
}

class BadInput : public Journey {
protected:
    BadInput() {
        for (const char* name : {"阿栗", "菇仔", "青翎"}) {
            Player& player = Register(name);
            if (!monkeys.empty()) Edit(player, monkeys.size() == 1 ? MidGame : Finished);
            monkeys.emplace_back(*this, player, random);
        }
    }

    // Until `count` has gone up by `amount` for each round asked for.
    void Play(const int& count, int amount) {
        const int goal = amount * Setting("JICHUAN_ROUNDS", 1);
        for (; count < goal && !HasFailure(); ++steps) monkeys[steps / 10 % monkeys.size()].Step();
    }

    static std::optional<Request> ApiRequest(const HttpRequest& http) {
        return http.url.ends_with("/api") && http.body ? TryFromJson<Request>(*http.body) : std::nullopt;
    }

    std::mt19937 random{static_cast<unsigned>(Setting("JICHUAN_SEED", 1))};
    Mutator mutator{random};
    std::deque<Monkey> monkeys;
    int steps = 0;
};

TEST_F(BadInput, AMonkeyOnABadLineNeitherRepeatsNorLosesAWrite) {
    std::map<std::pair<int, int64_t>, std::string> applied;  // the write that each account's revision was spent on
    std::map<std::string, std::string> inDoubt;              // by token: a write whose answer never came
    network.intercept = [&](const HttpRequest& http) -> std::optional<HttpReply> {
        const std::optional<Request> request = ApiRequest(http);
        if (!request) return std::nullopt;
        const bool write = IsWrite(request->op, request->action);
        if (write) {
            EXPECT_FALSE(inDoubt.contains(request->token)) << "a write followed one that was never checked";
        }
        if (request->action == "resolve") inDoubt.erase(request->token);
        if (random() % 20 == 0) network.DelayNextReply(random() % 100);

        const unsigned fate = random() % 100;
        if (fate < 3 && write) inDoubt[request->token] = request->rid;
        if (fate == 0) return HttpReply{.fault = HttpFault::kNetwork};

        HttpReply answer = network.Deliver(http);
        const Reply reply = FromJson<Reply>(answer.data);
        if (write && reply.ok) {
            EXPECT_EQ(reply.rev, request->rev + 1) << request->op << " " << request->action;
            EXPECT_TRUE(applied.try_emplace({reply.id, reply.rev}, request->rid).second);
        }
        if (fate == 1) answer = {.fault = HttpFault::kTimeout};
        if (fate == 2) answer.data.resize(answer.data.size() / 2);
        return answer;
    };
    Play(steps, 2000);
    EXPECT_GT(applied.size(), 10u);
}

TEST_F(BadInput, DamagedRepliesAreDrawnOrRefusedOnEveryPage) {
    int damaged = 0;
    network.intercept = [&](const HttpRequest& http) -> std::optional<HttpReply> {
        const std::optional<Request> request = ApiRequest(http);
        if (!request || request->op == "login" || random() % 4 == 0) return std::nullopt;
        Reply reply = FromJson<Reply>(network.Deliver(http).data);
        for (int fields = 1 + random() % 8; fields > 0; --fields) mutator.Mutate(reply);
        ++damaged;
        return HttpReply{.status = 200, .data = ToJson(reply)};
    };
    for (Monkey& monkey : monkeys) monkey.wanderlust = 20;
    Play(damaged, 250);
}

TEST_F(BadInput, DamagedRequestsAreAnsweredInForm) {
    int damaged = 0;
    network.intercept = [&](const HttpRequest& http) -> std::optional<HttpReply> {
        const std::optional<Request> sound = ApiRequest(http);
        if (!sound || sound->op == "logout") return std::nullopt;
        for (int copy = 0; copy < 4; ++copy, ++damaged) {
            Request request = *sound;
            mutator.Mutate(request);
            mutator.Mutate(request);
            request.token = sound->token;
            const Reply reply = FromJson<Reply>(network.Deliver({.url = http.url, .body = ToJson(request)}).data);
            EXPECT_NE(reply.code, "") << ToJson(request);
        }
        return std::nullopt;
    };
    for (Monkey& monkey : monkeys) monkey.wanderlust = 10;
    Play(damaged, 800);
}

}  // namespace
}  // namespace jichuan
