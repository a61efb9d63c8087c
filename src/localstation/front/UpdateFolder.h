#pragma once

#include <boost/beast/core/file.hpp>
#include <optional>
#include <string>

namespace jichuan::localstation {

// The paths that `jichuan-publish` writes. The first group is the file's name within updates-v2/.
inline constexpr char kUpdatePaths[] =
    R"(/updates-v2/(latest\.(?:json|sig)|[0-9a-f]{64}\.png|events/[0-9]{1,10}/(?:manifest\.(?:json|sig)|[0-9a-f]{64}\.lua)))";

// `folder` is updates-v2/ or the folder that holds it. Absent for a file that is missing, that is no plain file, or
// that a link places outside.
std::optional<boost::beast::file> OpenUpdateFile(const std::string& folder, const std::string& name);

// The web page at /download.
extern const char kDownloadPage[];

}  // namespace jichuan::localstation
