#pragma once

#include <functional>

namespace jichuan::art {

// How many threads one call of `Parallel` may use.
void SetThreadCount(int count);

// Runs task(0) .. task(count - 1), starting them in order, and rethrows the first failure. Drawings that the
// tasks read count as sources of the calling work.
void Parallel(int count, const std::function<void(int)>& task);

}  // namespace jichuan::art
