/*
 * Links a component to the Entity on its object. Enabling or disabling only sets a flag there, so
 * several changes in one frame lead to a single refresh.
 */
#include "ecs/entity_component.h"

#include <fmt/core.h>

#include "ecs/entities_container.h"
#include "utilities/declared_hooks.h"

namespace Quellum::Core {

std::vector<engine::Ref<Entity>> EntityComponentBase::EntitiesWith(const engine::TypeInfo& type) {
    const EntitiesContainer* container = EntitiesContainer::Instance();
    return container != nullptr ? container->GetAllEntitiesWithComponent(type)
                                : std::vector<engine::Ref<Entity>>();
}

void EntityComponentBase::OnAttached() {
    for (const std::string& hook : DeclaredHooks(GetType())) {
        engine::Log::Error(
            fmt::format("[EntityComponent]: Prohibited method declared! "
                        "EntityComponent = {0}; methodName = {1}",
                        GetType().FullName(), hook));
    }
}

void EntityComponentBase::OnEnabled() {
    OnComponentEnable();
    AskForRefresh();
}

void EntityComponentBase::OnFirstFrame() {
    _parentEntity = GetComponent<Entity>();
    // Of several components on one object, the first to get here adds the entity and the others
    // find it.
    if (!_parentEntity) {
        _parentEntity = GetSceneObject().AddComponent<Entity>();
    }
    AskForRefresh();
}

void EntityComponentBase::OnDisabled() {
    LifetimeDisposables.Clear();
    AskForRefresh();
    OnComponentDisable();
}

void EntityComponentBase::AskForRefresh() {
    // Null until the first frame, so the request of an earlier enabling is dropped, and
    // `OnFirstFrame` makes it again.
    if (_parentEntity) {
        _parentEntity->NeedToUpdateRegistration = true;
    }
}

} // namespace Quellum::Core
