#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`, which the benchmarks' program replaces.
std::int64_t AllocationCount();

} // namespace bench
