/*
 * Sends each line to standard error or to the thread's innermost Capture. Captures nest through
 * `outer`, so they must end in reverse order of creation.
 */
#include "base/Log.h"

#include <cstdio>
#include <utility>

namespace jichuan::Log {
namespace {

thread_local Capture* capture = nullptr;

}  // namespace

void Write(std::string_view level, std::string_view message) {
    std::string line = fmt::format("{}: {}", level, message);
    if (capture) {
        capture->lines.push_back(std::move(line));
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

Capture::Capture() : outer(std::exchange(capture, this)) {}

Capture::~Capture() {
    capture = outer;
}

}  // namespace jichuan::Log
