/*
 * Holds the storage, the secrets and the options for all requests, and the version, which can
 * change while they run.
 */
#pragma once

#include <mutex>
#include <string>

#include "localstation/Options.h"
#include "localstation/accounts/Secrets.h"
#include "localstation/storage/Transaction.h"

namespace jichuan::localstation {

// What all requests share.
class Service {
public:
    explicit Service(const Options& options)
        : options(options),
          storage(options.DatabaseFile(), options.durable, options.clock),
          secrets(options.scryptCost, options.registrationsPerMinute),
          version(options.version) {}

    // Returns a copy made under the lock, since a reference could be read while SetVersion
    // replaces the text on another thread.
    std::string Version() {
        const std::scoped_lock lock(versionMutex);
        return version;
    }
    void SetVersion(std::string text) {
        const std::scoped_lock lock(versionMutex);
        version = std::move(text);
    }

    const Options options;
    Storage storage;
    Secrets secrets;

private:
    std::mutex versionMutex;
    std::string version;
};

}  // namespace jichuan::localstation
