#include <stdexcept>

#include <fmt/core.h>

#include "app/managers/m_data.h"
#include "app/managers/m_world.h"
#include "bench/game_run.h"
#include "bench/measuring.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/template.h"
#include "game/register_types.h"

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

/// A level of so many objects besides its root, one a line, as an author's tool might write it:
/// every other one places a cloud of the scenery, with its renderer.
std::string LevelOfObjects(int count) {
    std::string json = R"({"name": "Crowded", "children": [)";
    for (int i = 0; i < count; ++i) {
        json += i > 0 ? ",\n" : "\n";
        json += i % 2 == 0
                    ? fmt::format(R"({{"template": "Scenery/Cloud", "position": [{}, 3, {}]}})",
                                  i % 7, i % 100)
                    : fmt::format(R"({{"name": "Marker {}", "position": [{}, 0, {}]}})", i, i % 7,
                                  i % 100);
    }
    return json + "\n]}";
}

/// Parses, builds and checks the level file as the game loads it, the templates that it places
/// already loaded. Its time grows in step with the objects.
void LoadLevelOfObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    engine::Runtime runtime({.assets = std::make_shared<AssetsWithLevel>(
                                 RunSettings{.level = 1, .levelJson = LevelOfObjects(count)})});
    game::RegisterTypes(runtime.Types());
    const auto cloud = engine::LoadAsset<engine::Template>("Scenery/Cloud");
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(engine::LoadAsset<engine::Template>("Levels/1"));
        engine::AssetLibrary::Current().ReleaseUnused();
    }
    state.SetComplexityN(count);
}

/// A level of more objects than a template may hold is refused at the first object too many,
/// having cost no more than the reading of its file.
void RefuseLevelOfObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    engine::Runtime runtime({.assets = std::make_shared<AssetsWithLevel>(
                                 RunSettings{.level = 1, .levelJson = LevelOfObjects(count)})});
    game::RegisterTypes(runtime.Types());
    for ([[maybe_unused]] auto iteration : state) {
        try {
            engine::LoadAsset<engine::Template>("Levels/1");
        } catch (const engine::AssetError&) {
            continue;
        }
        throw std::runtime_error(fmt::format("a level of {} objects was loaded", count));
    }
}

BENCHMARK(LoadLevelOfObjects)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Arg(16'000)
    ->Arg(48'000)
    ->Complexity(benchmark::oN)
    ->Apply(InMillisecondsWithMinimum);
BENCHMARK(RefuseLevelOfObjects)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Apply(InMillisecondsWithMinimum);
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
