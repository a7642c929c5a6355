/*
 * Counts each call of the replaced global operator new on the calling thread, with malloc and free
 * beneath, so that the difference of two readings gives the allocations between them.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

} // namespace

std::int64_t bench::AllocationCount() {
    return allocationCount;
}

// The library's forms for arrays and without exceptions call these.
void* operator new(std::size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
