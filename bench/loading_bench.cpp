#include "app/managers/m_data.h"
#include "app/managers/m_world.h"
#include "bench/game_run.h"
#include "bench/measuring.h"

namespace bench {
namespace {

using namespace Pennick::Brindle::AppManagers;
using Pennick::Brindle::Managers;

/// Has the world manager replace the level, and returns the longest frame of that, in seconds.
double TimeLoading(GameRun& run, int level) {
    Managers::Resolve<MData>()->Level = level - 1;
    const engine::Task<> loading = Managers::Resolve<MWorld>()->LoadLevel();
    // The systems take up the level's components in the frame that places it.
    return run.RunUntil("the level", [&] { return loading.IsDone(); });
}

/// With nothing loaded yet, not even the models that all levels share.
void LoadFirstLevel(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const GameRun run({.level = static_cast<int>(state.range())});
        state.SetIterationTime(run.LongestStartFrameSeconds());
    }
}

/// After a victory: the level before it is in place, and nothing else has been loaded.
void LoadNextLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        GameRun run({.level = level - 1});
        state.SetIterationTime(TimeLoading(run, level));
    }
}

/// After a defeat.
void LoadSameLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range());
    GameRun run({.level = level});
    for ([[maybe_unused]] auto iteration : state) {
        state.SetIterationTime(TimeLoading(run, level));
    }
}

BENCHMARK(LoadFirstLevel)
    ->Arg(1)
    ->Arg(20)
    ->Iterations(3)
    ->UseManualTime()
    ->Apply(InMillisecondsWithMinimum);
BENCHMARK(LoadNextLevel)
    ->DenseRange(2, 20)
    ->Iterations(3)
    ->UseManualTime()
    ->Apply(InMillisecondsWithMinimum);
BENCHMARK(LoadSameLevel)
    ->Arg(2)
    ->Arg(20)
    ->Iterations(10)
    ->UseManualTime()
    ->Apply(InMillisecondsWithMinimum);

} // namespace
} // namespace bench
