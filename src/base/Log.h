#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// One line for each event, on standard error.
namespace jichuan::Log {

void Write(std::string_view level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write("info", fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write("warning", fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write("error", fmt::vformat(format, fmt::make_format_args(args...)));
}

// Collects this thread's lines, in place of printing them, for as long as it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines;

private:
    Capture* outer;
};

}  // namespace jichuan::Log
