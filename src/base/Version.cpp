/*
 * Reads dotted numbers into a Version, whose four parts compare in order; text that does not parse
 * fails the VersionAtLeast gate.
 */
#include "base/Version.h"

#include "base/Text.h"

namespace jichuan {

std::optional<Version> Version::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '.');
    Version version(kMissing, kMissing);
    if (pieces.size() < 2 || pieces.size() > version.parts.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::optional<int> part = ParseInteger(pieces[i]);
        // The sign test refuses "-0", which parses as 0, and "-1", which would pass for kMissing.
        if (!part || pieces[i].starts_with('-')) return std::nullopt;
        version.parts[i] = *part;
    }
    return version;
}

bool VersionAtLeast(std::string_view text, const Version& least) {
    const std::optional<Version> version = Version::Parse(text);
    return version && *version >= least;
}

}  // namespace jichuan
