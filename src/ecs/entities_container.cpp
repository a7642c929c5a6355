/*
 * Keeps the set of registered entities and announces each change after making it. A listener to
 * `EntityUnregistered` therefore no longer finds the entity in the set.
 */
#include "ecs/entities_container.h"

#include <algorithm>

namespace Quellum::Core {

void EntitiesContainer::RegisterEntity(Entity& entity) {
    if (_registeredEntities.Add(entity)) {
        EntityRegistered.Execute(entity);
    }
}

void EntitiesContainer::UnregisterEntity(Entity& entity) {
    if (_registeredEntities.Remove(entity)) {
        EntityUnregistered.Execute(entity);
    }
}

void EntitiesContainer::UpdateEntityRegistration(Entity& entity) {
    if (_registeredEntities.Contains(entity)) {
        EntityRegistrationUpdated.Execute(entity);
    }
}

std::vector<engine::Ref<Entity>> EntitiesContainer::GetAllEntitiesWithComponent(
    const engine::TypeInfo& type) const {
    std::vector<engine::Ref<Entity>> found;
    for (const engine::Ref<Entity> entity : _registeredEntities) {
        // Classes are compared by address, so an entity that has only a subclass of `type` enabled
        // is left out.
        if (std::ranges::count(entity->EnabledComponents(), &type) > 0) {
            found.push_back(entity);
        }
    }
    return found;
}

} // namespace Quellum::Core
