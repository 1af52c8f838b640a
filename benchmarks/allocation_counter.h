#pragma once
/// Counts every allocation of the benchmark process, so that a benchmark can show that a
/// step in which nothing is created allocates nothing.
#include <cstdint>

namespace bench {

/// Allocations made so far by the whole process.
int64_t AllocationCount();

}  // namespace bench
