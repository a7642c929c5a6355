#pragma once

#include "ecs/on_component_system.h"
#include "ecs/samples/example_components.h"

// These show the hooks, the markers and the three kinds of subscription group. They run only where
// a scene places them.
namespace Quellum::Examples::Systems {

/// Counts an entity's number up at each of its commands, while it has all three components.
class ESExampleOnEntitySystem1 : public Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem1, Core::OnEntitySystem)

public:
    static void Describe(engine::TypeBuilder<ESExampleOnEntitySystem1>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnEntityRegistered(Core::Entity& entity) override;
    void OnEntityUnregistered(Core::Entity& entity) override;
};

/// Counts it down while the third component is off, and takes its time to initialise.
class ESExampleOnEntitySystem2 : public Core::OnEntitySystem {
    ENGINE_TYPE(ESExampleOnEntitySystem2, Core::OnEntitySystem)

public:
    static void Describe(engine::TypeBuilder<ESExampleOnEntitySystem2>& type);

private:
    engine::Task<> OnSystemEnable() override;
    void OnEntityRegistered(Core::Entity& entity) override;
    void OnEntityUnregistered(Core::Entity& entity) override;
};

/// Logs each component a while after it came, unless it or the system is disabled first.
class CSExampleOnComponentSystem : public Core::OnComponentSystem<Components::CExampleComponent1> {
    ENGINE_TYPE(CSExampleOnComponentSystem, OnComponentSystem)

public:
    static void Describe(engine::TypeBuilder<CSExampleOnComponentSystem>& type);

    /// Also logs every component in every frame.
    bool LogUpdateMessages = false;

private:
    void OnComponentRegistered(Components::CExampleComponent1& component) override;
    void OnSystemUpdate() override;
};

} // namespace Quellum::Examples::Systems
