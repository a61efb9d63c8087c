#pragma once

#include <optional>
#include <string>

namespace jichuan::localstation {

// Marks a data folder as served, and says where. The system lifts the mark when the process ends, however it ends.
class ServingLock {
public:
    // Throws when another station serves the folder.
    explicit ServingLock(const std::string& data);
    ~ServingLock();
    ServingLock(const ServingLock&) = delete;
    ServingLock& operator=(const ServingLock&) = delete;

    void Publish(const std::string& url);

    // What the station that serves the folder has published; none when there is no such station or it is not ready.
    static std::optional<std::string> Published(const std::string& data);

private:
    int file;
};

}  // namespace jichuan::localstation
