#include "studio/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "brush/Sources.h"

namespace jichuan::art {
namespace {

int threadCount = 1;

}  // namespace

void SetThreadCount(int count) {
    threadCount = std::max(1, count);
}

void Parallel(int count, const std::function<void(int)>& task) {
    std::atomic<int> next = 0;
    auto work = [&, sources = Sources::current] {
        Sources::current = sources;
        for (int index = next++; index < count; index = next++) task(index);
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < std::min(count, threadCount); ++i) workers.push_back(std::async(std::launch::async, work));
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace jichuan::art
