#include <benchmark/benchmark.h>

#include "bench/game_run.h"
#include "ecs/entity.h"
#include "ecs/samples/example_components.h"
#include "engine/scene/scene.h"

namespace bench {
namespace {

/// Returns the one in the middle.
engine::Ref<engine::SceneObject> PlaceEntities(std::int64_t count) {
    engine::Ref<engine::SceneObject> middle;
    for (std::int64_t i = 0; i < count; ++i) {
        engine::SceneObject& object = engine::Scene::Current().CreateObject("Entity");
        object.AddComponent<Quellum::Core::Entity>()
            .AddEComponent<Quellum::Examples::Components::CExampleComponent1>();
        if (i == count / 2) {
            middle = object;
        }
    }
    return middle;
}

/// A frame of the lobby, with that many more entities that have nothing to do.
void IdleEntities(benchmark::State& state) {
    GameRun run;
    PlaceEntities(state.range());
    run.Frame();
    for ([[maybe_unused]] auto iteration : state) {
        run.Frame();
    }
}

/// Removes one of that many entities, and registers it again.
void ReregisterEntity(benchmark::State& state) {
    GameRun run;
    const auto entity = PlaceEntities(state.range());
    run.Frame();
    for ([[maybe_unused]] auto iteration : state) {
        entity->SetActive(false);
        entity->SetActive(true);
    }
}

BENCHMARK(IdleEntities)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);
// Few iterations, because each leaves gaps in lists that only a frame would close.
BENCHMARK(ReregisterEntity)
    ->Arg(100)
    ->Arg(10'000)
    ->Iterations(20'000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
