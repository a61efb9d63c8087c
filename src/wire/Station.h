#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Record.h"

namespace jichuan {

struct BulletinView {
    int id = 0;  // below 1: no news
    bool maintenance = false;
    std::string title;
    std::string body;
    int64_t starts = 0;
    int64_t ends = 0;

    JICHUAN_RECORD(id, maintenance, title, body, starts, ends)
};

// A station's description of itself, the answer of /bulletin.
struct Station {
    int world = 0;
    bool linked = false;  // joined with its twin world
    std::string version;
    bool sandbox = false;
    int64_t now = 0;
    std::optional<BulletinView> bulletin;

    JICHUAN_RECORD(world, linked, version, sandbox, now, bulletin)
};

}  // namespace jichuan
