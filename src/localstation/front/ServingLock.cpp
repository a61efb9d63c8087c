/*
 * Takes a write lock on a file in the data folder and keeps it until the object goes. The file's
 * content is the serving station's URL. It counts only while the lock is held, so a URL left by an
 * ended process is ignored.
 */
#include "localstation/front/ServingLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "base/Disk.h"
#include "base/Errors.h"

namespace jichuan::localstation {
namespace {

std::string LockPath(const std::string& data) {
    return data + "/serving.lock";
}

}  // namespace

ServingLock::ServingLock(const std::string& data)
    : file(open(LockPath(data).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (file < 0) throw StorageError("cannot open " + LockPath(data) + ": " + std::strerror(errno));
    struct flock whole {
        .l_type = F_WRLCK
    };
    if (fcntl(file, F_OFD_SETLK, &whole) != 0 || ftruncate(file, 0) != 0) {
        close(file);
        throw StorageError("another station already serves " + data);
    }
}

ServingLock::~ServingLock() {
    close(file);
}

void ServingLock::Publish(const std::string& url) {
    if (write(file, url.data(), url.size()) != std::ssize(url)) throw StorageError("cannot write the serving lock");
}

std::optional<std::string> ServingLock::Published(const std::string& data) {
    const int file = open(LockPath(data).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct flock whole {
        .l_type = F_WRLCK
    };
    // F_OFD_GETLK takes no lock: it sets l_type to F_UNLCK when nothing stands in the way.
    const bool held = fcntl(file, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
    close(file);
    const std::optional<std::string> url = held ? Disk().Read(LockPath(data)) : std::nullopt;
    // Locked but still empty: the constructor truncates, Publish comes later.
    return url == "" ? std::nullopt : url;
}

}  // namespace jichuan::localstation
