/*
 * Replaces the global allocation functions so that each goes through CountedMalloc and
 * CountedFree. A counter object keeps the running total from when it was made and reports the
 * difference; frees are not subtracted.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Initialised at compile time, so allocations made while other globals are being constructed are
// already counted.
std::atomic<int64_t> gAllocations{0};
}

namespace test {

AllocationCounter::AllocationCounter() : start_(AllocationsSoFar()) {}
int64_t AllocationCounter::Count() const { return AllocationsSoFar() - start_; }
int64_t AllocationsSoFar() { return gAllocations.load(std::memory_order_relaxed); }

void* CountedMalloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which operator new would take for lack of memory and
    // throw.
    return std::malloc(size ? size : 1);
}
void CountedFree(void* p) { std::free(p); }

}  // namespace test

// The replacements pair malloc with free; the compiler cannot see that through inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = test::CountedMalloc(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which counts, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return test::CountedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return test::CountedMalloc(size); }
void operator delete(void* p) noexcept { test::CountedFree(p); }
void operator delete[](void* p) noexcept { test::CountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { test::CountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { test::CountedFree(p); }
#pragma GCC diagnostic pop
