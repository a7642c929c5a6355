/*
 * Keeps track of the entities that match a system's component lists and runs the hooks as they
 * enter and leave. OnCreated fixes the two lists; Initialization then collects the entities that
 * match already, subscribes to the container and admits them one by one, after which the
 * container's events drive AddEntity and RemoveEntity. An entity counts as tracked while it has a
 * group in _entitiesDisposables; _affectedEntities supplies the order for walks.
 */
#include "ecs/on_entity_system.h"

#include <stdexcept>

#include "ecs/entities_container.h"
#include "ecs/enumerable_extension.h"

namespace Quellum::Core {
namespace {

TypeList Joined(TypeList first, const TypeList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

void OnEntitySystem::AddToEntityDisposable(Entity& entity, const engine::Subscription& disposable) {
    if (const auto group = _entitiesDisposables.find(entity); group != _entitiesDisposables.end()) {
        group->second.Add(disposable);
    }
}

void OnEntitySystem::OnCreated() {
    BaseSystem::OnCreated();
    _requiredComponents =
        Joined(MergedMarkers(GetType(), &OnEntitiesWithComponents::RequiredComponents),
               AdditionalRequiredComponents());
    _excludedComponents =
        Joined(MergedMarkers(GetType(), &OnEntitiesWithoutComponents::ExcludedComponents),
               AdditionalExcludedComponents());
    _entitiesContainer = EntitiesContainer::Instance();
}

engine::Task<> OnEntitySystem::Initialization(engine::CancellationToken token) {
    SetInitialized(false);
    co_await OnSystemEnable();
    // A token cancelled during the wait ends the coroutine here, before any entity is collected or
    // any subscription made.
    token.ThrowIfCancelled();

    for (const engine::Ref<Entity> entity : _entitiesContainer->RegisteredEntities()) {
        if (IsSuited(*entity)) {
            // Only a candidate so far: it has no group yet, so IsTracking is false until AddEntity
            // reaches it.
            _affectedEntities.Add(entity);
        }
    }
    // Before the hooks, since those may make entities come and go.
    ListenToContainer();
    // A hook may remove a later candidate, which this walk then skips. An entity that joins
    // meanwhile is not visited here, but has come in through the subscriptions.
    for (const engine::Ref<Entity> entity : _affectedEntities) {
        AddEntity(*entity);
    }
    token.ThrowIfCancelled();
    SetInitialized(true);
}

void OnEntitySystem::ListenToContainer() {
    const auto review = [this](const engine::Ref<Entity>& entity) {
        // An earlier system's hook may have taken the entity away again.
        if (entity && _entitiesContainer->RegisteredEntities().Contains(entity)) {
            // Repeated updates do no harm: AddEntity returns early for a tracked entity, and
            // RemoveEntity runs no hook for an untracked one.
            IsSuited(*entity) ? AddEntity(*entity) : RemoveEntity(*entity);
        }
    };
    _entitiesContainer->EntityRegistered.Subscribe(review).AddTo(LifetimeDisposables);
    _entitiesContainer->EntityUnregistered
        .Subscribe([this](const engine::Ref<Entity>& entity) { RemoveEntity(*entity); })
        .AddTo(LifetimeDisposables);
    _entitiesContainer->EntityRegistrationUpdated.Subscribe(review).AddTo(LifetimeDisposables);
}

bool OnEntitySystem::IsSuited(const Entity& entity) const {
    using namespace Extensions::IEnumerableExtension;
    return ContainsAllItems(entity.EnabledComponents(), _requiredComponents) &&
           !ContainsAnyItems(entity.EnabledComponents(), _excludedComponents);
}

void OnEntitySystem::AddEntity(Entity& entity) {
    // The group has to exist before the hook, which may already add subscriptions to it. It also
    // stops a nested call for the same entity.
    if (!_entitiesDisposables.try_emplace(entity).second) {
        return;
    }
    engine::Guarded(this, [&] { OnEntityRegistered(entity); });
    // The hook may have led to the entity's removal or to OnDisabled; adding it regardless would
    // leave a member without a group.
    if (IsTracking(entity)) {
        _affectedEntities.Add(entity);
    }
}

void OnEntitySystem::RemoveEntity(Entity& entity) {
    _affectedEntities.Remove(entity);
    // Taking the group out first makes IsTracking false, so a nested removal finds nothing and the
    // hook cannot run twice. A candidate that was never admitted has no group and gets no hook.
    if (auto group = _entitiesDisposables.extract(entity)) {
        group.mapped().Clear();
        OnEntityUnregistered(entity);
    }
}

void OnEntitySystem::OnDisabled() {
    engine::Guarded(this, [this] { BaseSystem::OnDisabled(); });
    // Through the ordered set, so that the groups end in the same order in every run.
    for (const engine::Ref<Entity> entity : _affectedEntities) {
        // The extracted node is dropped at once, and the group's subscriptions end with it.
        _entitiesDisposables.extract(entity);
    }
    // Catches groups that the walk did not meet, such as that of an entity whose
    // OnEntityRegistered is still running.
    _entitiesDisposables.clear();
    _affectedEntities.Clear();
}

engine::Subscription SystemsEntityDisposableExtension::AddToEntityDisposable(
    engine::Subscription disposable, OnEntitySystem* system, Entity* entity) {
    if (!disposable || system == nullptr || entity == nullptr) {
        throw std::invalid_argument(!disposable ? "disposable"
                                                : (system == nullptr ? "system" : "entity"));
    }
    system->AddToEntityDisposable(*entity, disposable);
    return disposable;
}

} // namespace Quellum::Core
