/*
 * Carries out file operations through POSIX calls so that a finished change is on the disk and an
 * unfinished one leaves the old state. Writing goes through Place, which fills and flushes a
 * temporary file before Rename gives it the real name; FlushFolderOf then makes the name itself
 * durable. Most steps first pass through Enter, where the `fault` hook can turn them into an
 * error. System errors leave through Fail, which adds the path and the reason.
 */
#include "base/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/Errors.h"
#include "base/SecureRandom.h"

namespace jichuan {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so nothing may change errno between the failed
// call and Fail. Callers with a std::error_code pass its value instead.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int error = errno) {
    throw StorageError(fmt::format("Cannot {} {}: {}", verb, path, std::generic_category().message(error)));
}

// Owns the descriptor and closes it on every way out. Opening does not throw: the caller must
// check for a negative descriptor while errno still tells why.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const int descriptor;
};

void WriteAll(const OpenFile& file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: if 4 of 10 are taken, the loop goes on with
        // the other 6. An interrupted call is simply repeated.
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }
}

// On false, errno is that of the last call tried, which Rename reports.
bool RenameWithoutReplacing(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    // Some file systems lack the flag. A hard link refuses an existing name just as well.
    if ((errno != EINVAL && errno != ENOSYS) || link(from, to) != 0) return false;
    unlink(from);
    return true;
}

}  // namespace

std::optional<std::string> Disk::Read(const std::string& path, std::size_t maxBytes) const {
    Enter(Step::Read, path);
    const OpenFile file(path, O_RDONLY);
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (file.descriptor < 0) Fail("read", path);
    std::string bytes;
    for (char block[65536];;) {
        const ssize_t count = read(file.descriptor, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block, count);
        // Checked after each block, so an oversized file is given up early instead of being loaded
        // whole. A file of exactly `maxBytes` passes.
        if (bytes.size() > maxBytes) throw InvalidData("File too long: " + path);
    }
}

void Disk::Write(const std::string& path, std::string_view bytes) const {
    Place(path, bytes, Existing::Replace);
    FlushFolderOf(path);
}

void Disk::WriteNew(const std::string& path, std::string_view bytes) const {
    Place(path, bytes, Existing::Keep);
    try {
        FlushFolderOf(path);
    } catch (const StorageError&) {
        // Place has succeeded with Existing::Keep, so the name was free before and this cannot
        // delete an older file.
        unlink(path.c_str());
        throw;
    }
}

void Disk::Move(const std::string& from, const std::string& to) const {
    Rename(from, to, Existing::Replace);
    FlushFolderOf(to);
}

void Disk::MoveNew(const std::string& from, const std::string& to) const {
    Rename(from, to, Existing::Keep);
    FlushFolderOf(to);
}

void Disk::Remove(const std::string& path) const {
    Enter(Step::Remove, path);
    if (unlink(path.c_str()) == 0) return FlushFolderOf(path);
    if (errno != ENOENT) Fail("remove", path);
}

void Disk::MakeFolder(const std::string& path) const {
    Enter(Step::MakeFolder, path);
    std::error_code error;
    // True only when a folder was created; one that was already there needs no flush.
    if (fs::create_directories(path, error)) FlushFolderOf(path);
    if (error) Fail("make the folder", path, error.value());
}

std::vector<std::string> Disk::List(const std::string& folder) const {
    Enter(Step::List, folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error.value());
    std::sort(names.begin(), names.end());
    return names;
}

// Does not ask `fault`, and answers false for any failure of access, not only for a missing file.
bool Disk::Exists(const std::string& path) const {
    return access(path.c_str(), F_OK) == 0;
}

void Disk::Enter(Step step, const std::string& path) const {
    if (fault && fault(step, path)) Fail("use", path, EIO);
}

void Disk::Place(const std::string& path, std::string_view bytes, Existing existing) const {
    // The temporary file lies beside its target because a rename cannot cross file systems.
    const std::string temporary = fmt::format("{}.{}.part", path, RandomId());
    Enter(Step::Create, path);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (file.descriptor < 0) Fail("write", path);
    try {
        Enter(Step::Write, path);
        WriteAll(file, bytes, path);
        Enter(Step::Flush, path);
        // Must come before the rename; otherwise a power cut could leave the final name on
        // incomplete contents.
        if (fsync(file.descriptor) != 0) Fail("flush", path);
        Rename(temporary, path, existing);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Disk::Rename(const std::string& from, const std::string& to, Existing existing) const {
    Enter(Step::Move, to);
    const bool moved = existing == Existing::Replace ? std::rename(from.c_str(), to.c_str()) == 0
                                                     : RenameWithoutReplacing(from.c_str(), to.c_str());
    if (!moved) Fail("move a file to", to);
}

void Disk::FlushFolderOf(const std::string& path) const {
    Enter(Step::FlushFolder, path);
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent part, so its folder is the current one.
    const OpenFile folder(parent.empty() ? "." : parent.string(), O_RDONLY | O_DIRECTORY);
    // EINVAL: this file system has no way to flush a folder.
    if (folder.descriptor < 0 || (fsync(folder.descriptor) != 0 && errno != EINVAL)) Fail("flush the folder of", path);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "jichuan-XXXXXX") {
    // mkdtemp replaces the X's inside `path` itself, which then holds the real name.
    if (!mkdtemp(path.data())) Fail("make the folder", path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, as suits a
    // destructor.
    fs::remove_all(path, ignored);
}

}  // namespace jichuan
