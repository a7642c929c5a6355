#pragma once

#include <vector>

#include "ecs/entity.h"
#include "ecs/ref_set.h"
#include "ecs/singleton.h"
#include "engine/reactive/command.h"

namespace Quellum::Core {

/// Knows the enabled entities, and tells the systems what happens to them.
class EntitiesContainer : public Utilities::Singleton<EntitiesContainer> {
    ENGINE_TYPE(EntitiesContainer, Singleton)

public:
    const RefSet<Entity>& RegisteredEntities() const { return _registeredEntities; }

    /// Each does nothing, and announces nothing, for an entity that is not in the state it expects.
    void RegisterEntity(Entity& entity);
    void UnregisterEntity(Entity& entity);
    void UpdateEntityRegistration(Entity& entity);

    /// Those that had such a component enabled at their last refresh.
    std::vector<engine::Ref<Entity>> GetAllEntitiesWithComponent(
        const engine::TypeInfo& type) const;

    engine::Command<engine::Ref<Entity>> EntityRegistered;
    engine::Command<engine::Ref<Entity>> EntityRegistrationUpdated;
    engine::Command<engine::Ref<Entity>> EntityUnregistered;

private:
    RefSet<Entity> _registeredEntities;
};

} // namespace Quellum::Core
