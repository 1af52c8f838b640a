#pragma once
/// Counts heap allocations, to show that a step in which nothing is created allocates nothing.
///
/// Linking `test_allocations` replaces the global allocation functions of the whole binary;
/// they count every allocation, on any thread, and are otherwise plain malloc and free.
///
///     test::AllocationCounter counter;
///     world.Run(120);
///     EXPECT_EQ(counter.Count(), 0);
#include <cstddef>
#include <cstdint>

namespace test {

/// Allocations made since this counter was made.
class AllocationCounter {
public:
    AllocationCounter();
    int64_t Count() const;

private:
    int64_t start_;
};

/// Allocations made by the whole process so far.
int64_t AllocationsSoFar();

/// Counting malloc and free, for libraries that take allocator hooks of their own.
void* CountedMalloc(std::size_t size);
void CountedFree(void* p);

}  // namespace test
