#pragma once

#include <optional>
#include <string>

#include "engine/Deployment.h"
#include "station/StationLink.h"
#include "updates/HotSeal.h"

namespace jichuan {

// Where updates come from, and whose signature they must bear.
class UpdateServer {
public:
    UpdateServer(Engine& engine, const Deployment& deployment)
        : deployment(deployment), seal(deployment.updateKey), engine(engine) {}

    // The download, not yet sent, of one file of updates-v2/.
    StationLink Fetch(const std::string& name, int seconds, int maxBytes) const {
        return {engine, deployment.UpdateServer() + "/" + kUpdateFolder + name, std::nullopt, seconds, maxBytes};
    }

    bool OnAndroid() const { return deployment.platform == "android"; }
    bool RunsScripts() const { return OnAndroid() || deployment.platform == "windows"; }

    const Deployment deployment;
    const HotSeal seal;

private:
    Engine& engine;
};

}  // namespace jichuan
