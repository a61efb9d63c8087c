/*
 * Replaces the global new and delete to count the allocations of each thread, so that a test can
 * compare the count before and after some work.
 */
#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

namespace jichuan {

long AllocationCount() {
    return allocations;
}

}  // namespace jichuan

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may return null for zero bytes, which the throwing form would take for a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
