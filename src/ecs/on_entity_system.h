#pragma once

#include <unordered_map>

#include "ecs/base_system.h"
#include "ecs/ref_set.h"

namespace Quellum::Core {

/// A system that tracks the entities which have all its required components enabled and none of
/// its excluded ones. Disabling it forgets them without running a hook.
class OnEntitySystem : public BaseSystem {
    ENGINE_TYPE(OnEntitySystem, BaseSystem)

public:
    /// Ends the subscription when the entity leaves this system or the system is disabled. For an
    /// entity that is not tracked it does nothing at all.
    void AddToEntityDisposable(Entity& entity, const engine::Subscription& disposable);

protected:
    OnEntitySystem() = default;

    const RefSet<Entity>& AffectedEntities() const { return _affectedEntities; }
    /// True from just before OnEntityRegistered until the entity leaves.
    bool IsTracking(Entity& entity) const { return _entitiesDisposables.contains(entity); }

    virtual void OnEntityRegistered(Entity& /*entity*/) {}
    virtual void OnEntityUnregistered(Entity& /*entity*/) {}
    /// Add to what the class's markers say; asked once, when the system is created.
    virtual TypeList AdditionalRequiredComponents() const { return {}; }
    virtual TypeList AdditionalExcludedComponents() const { return {}; }

    engine::Task<> Initialization(engine::CancellationToken token) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    bool IsSuited(const Entity& entity) const;
    void ListenToContainer();
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);

    RefSet<Entity> _affectedEntities;
    TypeList _requiredComponents;
    TypeList _excludedComponents;
    engine::Ref<EntitiesContainer> _entitiesContainer;
    std::unordered_map<engine::Ref<Entity>, engine::SubscriptionGroup> _entitiesDisposables;
};

namespace SystemsEntityDisposableExtension {

/// The chaining form. Throws std::invalid_argument, naming the first argument that is missing.
engine::Subscription AddToEntityDisposable(engine::Subscription disposable, OnEntitySystem* system,
                                           Entity* entity);

} // namespace SystemsEntityDisposableExtension
} // namespace Quellum::Core
