#pragma once

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"

namespace jichuan {

// One run of the real `jichuan-station`. It is killed at the end of the test if it still runs.
class StationProcess {
public:
    explicit StationProcess(const std::string& arguments)
        : output(popen(fmt::format("echo $$; exec '{}' {} 2>&1", STATION_PROGRAM, arguments).c_str(), "r")),
          pid(ParseInteger(ReadLine()).value()) {}
    StationProcess(const StationProcess&) = delete;
    ~StationProcess() {
        if (output) Stop(SIGKILL);
    }

    // Empty once it has ended.
    std::string ReadLine() {
        char line[8192] = "";
        return fgets(line, sizeof line, output) ? Trim(line) : "";
    }

    struct Addresses {
        std::string secure;
        std::string firstWorld;
    };
    // Waits for the line by which `serve` says that it is ready.
    Addresses AwaitReady() {
        const std::vector<std::string> words = Split(ReadLine(), ' ');
        return {words.at(1), words.at(4)};
    }

    pid_t Pid() const { return pid; }

    // While frozen it answers nothing, though the system still takes requests in for it.
    void Freeze() const {
        kill(pid, SIGSTOP);
        waitpid(pid, nullptr, WUNTRACED);
    }
    void Thaw() const { kill(pid, SIGCONT); }

    // Both wait for its end and return its status.
    int Wait() { return pclose(std::exchange(output, nullptr)); }
    int Stop(int signal) {
        kill(pid, signal);
        return Wait();
    }

private:
    FILE* output;
    const pid_t pid;
};

}  // namespace jichuan
