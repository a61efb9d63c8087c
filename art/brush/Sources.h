#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace jichuan::art {

// The drawing files that one work has read, so that it can be repainted when one of them changes.
class Sources {
public:
    // Where this thread's reads are noted, if anywhere.
    static inline thread_local Sources* current = nullptr;

    static std::filesystem::path Locate(const std::string& file) {
        return std::filesystem::path(JICHUAN_DRAWINGS) / (file + ".svg");
    }

    void Note(const std::string& file) {
        const std::scoped_lock lock(mutex);
        files.insert(file);
    }
    const std::set<std::string>& Files() const { return files; }

private:
    std::mutex mutex;
    std::set<std::string> files;
};

}  // namespace jichuan::art
