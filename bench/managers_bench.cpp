#include <benchmark/benchmark.h>

#include "app/managers/m_game.h"
#include "bench/game_run.h"

namespace bench {
namespace {

using Pennick::Brindle::Managers;
using Pennick::Brindle::AppManagers::MGame;

void ResolveManager(benchmark::State& state) {
    const GameRun run;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(*Managers::Resolve<MGame>());
    }
}

/// The form that would wait for a manager that is not there yet.
void ResolveManagerAsync(benchmark::State& state) {
    const GameRun run;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(*Managers::ResolveAsync<MGame>().Result());
    }
}

BENCHMARK(ResolveManager)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResolveManagerAsync)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
