// Account protection, on /identity.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"

namespace jichuan {

inline constexpr int kMostSignIns = 4;

// The client and the station measure these alike.
bool NameFits(std::string_view name);      // already trimmed
bool PhraseFits(std::string_view phrase);  // a password
// A recovery code without its spaces and dashes, in upper case.
std::string CleanCode(std::string_view code);
bool CodeFits(std::string_view code);

struct IdentityRequest {
    std::string op;  // list, change, prepare, confirm, revoke, others or recover
    std::string token;
    std::string device;
    std::string name;
    std::string current;      // the current password
    std::string replacement;  // the new password
    std::string recovery;

    JICHUAN_RECORD(op, token, device, name, current, replacement, recovery)
};

struct IdentitySession {
    std::string device;  // 32 characters that name this sign-in
    std::string platform;
    int64_t started = 0;
    int64_t expires = 0;
    bool self = false;

    JICHUAN_RECORD(device, platform, started, expires, self)
};

struct IdentityReply {
    bool ok = false;
    std::string code;
    std::string message;
    int64_t now = 0;
    int64_t activated = 0;                  // when the recovery code was enabled; 0 without one
    std::vector<IdentitySession> sessions;  // the asking device first
    std::string recovery;                   // a prepared code, not yet enabled
    int64_t until = 0;                      // when the prepared code lapses

    JICHUAN_RECORD(ok, code, message, now, activated, sessions, recovery, until)
};

}  // namespace jichuan
