#pragma once

#include <cstdint>
#include <string>

#include "base/Record.h"

namespace jichuan {

// The body of every post to /api and /party/watch. Each operation gives the general arguments its own meaning.
struct Request {
    std::string op;
    std::string name;
    std::string password;
    std::string token;
    std::string rid;  // 32 lower-case hexadecimal digits, new for every request; a resend keeps it
    std::string action;
    std::string text;
    int path = 0;
    int arg = 0;
    int target = 0;
    int world = 0;         // 1 or 2 for the public worlds, 0 for any
    int64_t rev = 0;       // the revision the request was made on
    bool compact = false;  // the sender accepts a compact reply

    JICHUAN_RECORD(op, name, password, token, rid, action, text, path, arg, target, world, rev, compact)
};

}  // namespace jichuan
