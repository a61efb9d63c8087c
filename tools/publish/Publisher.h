#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publish/SigningKey.h"
#include "updates/HotSeal.h"

namespace jichuan {

// What goes into an edition.
struct Draft {
    struct Painting {
        std::string key;
        std::string png;
    };

    int release = HotSeal::kFirstRelease;
    std::string banner = "新画卷";
    std::string caption = "驿站送来了新的画卷。";
    std::string notes = "更新只替换画面和文字，不影响进度。";
    std::vector<Painting> art;
    std::optional<std::string> script;

    // The newest client. An index must describe a package even when none is offered.
    int build = ClientBuild;
    int minBuild = ClientBuild;
    std::string version = HotSeal::kClientVersion;
    std::string package = "-";
};

// The files of an edition, by their names within updates-v2/.
using EditionFiles = std::map<std::string, std::string>;

// Throws InvalidData, with the reason, for whatever a client would refuse.
EditionFiles Compose(const Draft& draft, const SigningKey& key);

// Adds the edition to `site`/updates-v2/, the index last. The release must be above the one that is there.
void Publish(const Draft& draft, const SigningKey& key, const std::string& site);

}  // namespace jichuan
