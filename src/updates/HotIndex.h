#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace jichuan {

// Compared with the `minBuild` and `build` of what is published.
inline constexpr int ClientBuild = 21;

// The folder of the update server that holds everything.
inline constexpr char kUpdateFolder[] = "updates-v2/";

// A PNG file that replaces the built-in painting `key`.
struct HotPainting {
    std::string key;
    std::string sha256;
    int bytes = 0;
    int width = 0;
    int height = 0;

    std::string FileName() const { return sha256 + ".png"; }

    JICHUAN_RECORD(key, sha256, bytes, width, height)
};

// One edition, as latest.json announces it: the newest client, a picture pack and an event script.
struct HotIndex {
    int schema = 0;
    int release = 0;
    int build = 0;          // of the newest client
    int minBuild = 0;       // the oldest client that may use this edition
    int eventsRelease = 0;  // 0 when it brings no script
    int64_t bytes = 0;      // this and the next two describe the newest client's package
    std::string version;
    std::string sha256;
    std::string notes;
    std::string banner;
    std::string caption;
    std::optional<std::vector<HotPainting>> art;  // present in every index that has been checked

    JICHUAN_RECORD(schema, release, build, minBuild, eventsRelease, bytes, version, sha256, notes, banner, caption, art)
};

}  // namespace jichuan
