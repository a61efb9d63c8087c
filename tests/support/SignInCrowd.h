#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace jichuan {

// Strangers who sign in from addresses of their own on a station's plain port, in the background, until dismissed.
class SignInCrowd {
public:
    // Each of `addresses` tries a name that it makes up, one every 2 s: within every limit of its own.
    static std::unique_ptr<SignInCrowd> MadeUpNames(int port, int addresses = 400);
    // One address registers an account of its own, then signs it in with its right password without pause, over
    // `connections` kept connections.
    static std::unique_ptr<SignInCrowd> OneHog(int port, int connections = 16);

    SignInCrowd(const SignInCrowd&) = delete;
    ~SignInCrowd() { Dismiss(); }
    void Dismiss();

    // How many of its sign-ins were answered with each code; "" for no answer.
    std::map<std::string, int> Codes();

private:
    SignInCrowd() = default;
    void Count(const std::string& answer);

    std::atomic<bool> dismissed = false;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::map<std::string, int> codes;
};

}  // namespace jichuan
