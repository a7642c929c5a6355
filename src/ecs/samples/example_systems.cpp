/*
 * Shows two entity systems that answer the same command in opposite directions, and a component
 * system that logs after a delay. Both entity systems need the first two components; the third
 * decides between them, as one requires it and the other excludes it. Switching it therefore moves
 * an entity from one system to the other while both run, and the per-entity group ends the old
 * subscription on the way.
 */
#include "ecs/samples/example_systems.h"

#include "engine/assets/fields.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/reactive/timers.h"

namespace Quellum::Examples::Systems {

using namespace Components;
using namespace Core;

namespace {

constexpr float SlowInitializationSeconds = 2;
constexpr float ReminderSeconds = 5;

void Report(const BaseSystem& system, const std::string& text) {
    engine::Log::Info("[" + system.GetType().Name() + "]: " + text);
}

engine::Subscription CountCommands(const Entity& entity, int step) {
    // Neither component is tested for null, because the markers of both calling systems require
    // them.
    const engine::Ref counter = entity.EComponent<CExampleComponent2>();
    return entity.EComponent<CExampleComponent1>()->ExampleRC.Subscribe(
        [counter, step] { counter->ExampleIntProperty += step; });
}

} // namespace

void ESExampleOnEntitySystem1::Describe(engine::TypeBuilder<ESExampleOnEntitySystem1>& type) {
    type.Mark(OnEntitiesWithComponents{
        TypesOf<CExampleComponent1, CExampleComponent2, CExampleComponent3>()});
}

engine::Task<> ESExampleOnEntitySystem1::OnSystemEnable() {
    Report(*this, "system initialization finished");
    // Makes the function a coroutine although it waits for nothing.
    co_return;
}

void ESExampleOnEntitySystem1::OnEntityRegistered(Entity& entity) {
    Report(*this, entity.Name() + " was registered");
    AddToEntityDisposable(entity, CountCommands(entity, 1));
}

void ESExampleOnEntitySystem1::OnEntityUnregistered(Entity& entity) {
    // The command subscription has ended by now, since RemoveEntity clears the group before this
    // hook.
    Report(*this, entity.Name() + " was unregistered");
}

void ESExampleOnEntitySystem2::Describe(engine::TypeBuilder<ESExampleOnEntitySystem2>& type) {
    // The order 10 is stored as 210: the marker clamps to -50..50 and adds 200, so 80 would become
    // 250.
    type.Mark(OnEntitiesWithComponents{TypesOf<CExampleComponent1, CExampleComponent2>()})
        .Mark(OnEntitiesWithoutComponents{TypesOf<CExampleComponent3>()})
        .Mark(SystemExecutionOrder(10))
        .Mark(SystemTags{{"Tag1", "Tag2"}})
        .Mark(RequireAnotherSystems{TypesOf<ESExampleOnEntitySystem1>()});
}

engine::Task<> ESExampleOnEntitySystem2::OnSystemEnable() {
    Report(*this, "system initialization started");
    // Initialization awaits this hook before it collects entities, so none is registered with this
    // system during the delay.
    co_await engine::Seconds(SlowInitializationSeconds);
    Report(*this, "system initialization finished");
}

void ESExampleOnEntitySystem2::OnEntityRegistered(Entity& entity) {
    Report(*this, entity.Name() + " was registered");
    AddToEntityDisposable(entity, CountCommands(entity, -1));
}

void ESExampleOnEntitySystem2::OnEntityUnregistered(Entity& entity) {
    Report(*this, entity.Name() + " was unregistered");
}

void CSExampleOnComponentSystem::Describe(engine::TypeBuilder<CSExampleOnComponentSystem>& type) {
    type.Field("LogUpdateMessages", &CSExampleOnComponentSystem::LogUpdateMessages);
}

void CSExampleOnComponentSystem::OnComponentRegistered(CExampleComponent1& component) {
    // The timer belongs to the component's group and to the system's, so whichever ends first
    // cancels it.
    engine::Timer(ReminderSeconds)
        .Subscribe([this, registered = engine::Ref(component)] {
            // The number is written out in the text and has to change together with
            // ReminderSeconds.
            Report(*this, registered->Name() + " was registered 5 second ago");
        })
        .AddTo(component.LifetimeDisposables)
        .AddTo(LifetimeDisposables);
}

void CSExampleOnComponentSystem::OnSystemUpdate() {
    if (LogUpdateMessages) {
        for (const auto& component : AffectedComponents()) {
            Report(*this, component->Name() + " update");
        }
    }
}

} // namespace Quellum::Examples::Systems
