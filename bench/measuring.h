#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

/// Milliseconds, and with repetitions also their minimum: on a busy machine, the figure that was
/// disturbed least.
inline void InMillisecondsWithMinimum(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& values) {
            return *std::ranges::min_element(values);
        });
}

} // namespace bench
