#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace jichuan::localstation {

// Unix seconds. Called from any thread.
using Clock = std::function<int64_t()>;

// The end of the year 9999, after which the client rejects a time.
inline constexpr int64_t kLastSecond = 253402271999;

int64_t SystemClock();
// The number in a file, read anew each time.
Clock FileClock(std::string file);

struct Options {
    std::string data;  // the folder; made when missing
    Clock clock = SystemClock;
    std::string version = "1.18.0";
    // Tests trade safety for speed with these two.
    bool durable = true;  // a commit waits for the disk
    int scryptCost = 15;  // log2 of scrypt's N
    // How many accounts one address may register within a minute. Tests that gather a crowd raise it.
    int registrationsPerMinute = 5;
    // How long a long poll is held without news. The client gives up after 13 seconds.
    std::chrono::milliseconds watchPatience{10000};

    std::string DatabaseFile() const { return data + "/station.db"; }
};

}  // namespace jichuan::localstation
