#include "support/SignInCrowd.h"

#include <fmt/core.h>

#include <chrono>

#include "support/Stranger.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kGroups = 40;  // so that the tries come steadily, ten at a time
constexpr char kHog[] = "127.2.0.1";

// Apart from the addresses that the other tests use.
std::string Address(int one) {
    return fmt::format("127.1.{}.{}", one / 250, 1 + one % 250);
}

}  // namespace

// A few threads, each of which asks for its share of the addresses at once and then collects the answers, so that a
// try waits no longer for the station than its own answer takes.
std::unique_ptr<SignInCrowd> SignInCrowd::MadeUpNames(int port, int addresses) {
    std::unique_ptr<SignInCrowd> crowd(new SignInCrowd);
    for (int group = 0; group < kGroups; ++group) {
        crowd->threads.emplace_back([crowd = crowd.get(), port, addresses, group] {
            auto due = Steady::now() + group * 2000ms / kGroups;
            for (int round = 0; !crowd->dismissed; ++round, due += 2s) {
                while (Steady::now() < due && !crowd->dismissed) std::this_thread::sleep_for(50ms);
                std::vector<std::unique_ptr<Stranger>> asked;
                for (int one = group; one < addresses && !crowd->dismissed; one += kGroups) {
                    asked.push_back(std::make_unique<Stranger>(Address(one), port));
                    const Request login{
                        .op = "login", .name = fmt::format("无名{}-{}", one, round), .password = "guess"};
                    asked.back()->Post("/api", ToJson(login));
                }
                for (const auto& stranger : asked) crowd->Count(stranger->Answer(5s));
            }
        });
    }
    return crowd;
}

std::unique_ptr<SignInCrowd> SignInCrowd::OneHog(int port, int connections) {
    std::unique_ptr<SignInCrowd> crowd(new SignInCrowd);
    const Request own{.op = "login", .name = "同乡", .password = "hog's own"};
    Request registration = own;
    registration.op = "register";
    Stranger(kHog, port).Exchange("/api", ToJson(registration));
    for (int connection = 0; connection < connections; ++connection) {
        crowd->threads.emplace_back([crowd = crowd.get(), port, body = ToJson(own)] {
            while (!crowd->dismissed) {
                Stranger kept(kHog, port);
                for (std::string answer; !crowd->dismissed;) {
                    answer = kept.Exchange("/api", body);
                    crowd->Count(answer);
                    if (answer.empty()) break;
                }
            }
        });
    }
    return crowd;
}

void SignInCrowd::Dismiss() {
    dismissed = true;
    for (std::thread& thread : threads) thread.join();
    threads.clear();
}

std::map<std::string, int> SignInCrowd::Codes() {
    const std::scoped_lock lock(mutex);
    return codes;
}

void SignInCrowd::Count(const std::string& answer) {
    const std::string code = answer.empty() ? "" : FromJson<Reply>(answer).code;
    const std::scoped_lock lock(mutex);
    ++codes[code];
}

}  // namespace jichuan
