/*
 * Ties a scene object's components to the container of entities. The components are gathered once
 * at creation, and enabling and disabling register and unregister the entity. When a refresh was
 * asked for, the after-frame step rebuilds the list of enabled classes and then announces it.
 */
#include "ecs/entity.h"

#include "ecs/entities_container.h"
#include "ecs/entity_component.h"

namespace Quellum::Core {

void Entity::OnCreated() {
    for (EntityComponentBase* component : GetSceneObject().GetComponents<EntityComponentBase>()) {
        if (Find(component->GetType()) == nullptr) {
            _allComponents.emplace_back(component);
        }
    }
    _entitiesContainer = EntitiesContainer::Instance();
}

void Entity::OnEnabled() {
    if (_entitiesContainer) {
        _entitiesContainer->RegisterEntity(*this);
    }
}

void Entity::OnDisabled() {
    if (_entitiesContainer) {
        _entitiesContainer->UnregisterEntity(*this);
    }
}

void Entity::OnAfterFrame() {
    if (!NeedToUpdateRegistration) {
        return;
    }
    // Reset before the announcement, so that a listener that switches a component gets another
    // refresh next time.
    NeedToUpdateRegistration = false;
    _enabledComponents.clear();
    for (const auto& component : _allComponents) {
        if (component && component->IsEnabled()) {
            _enabledComponents.push_back(&component->GetType());
        }
    }
    if (_entitiesContainer) {
        _entitiesContainer->UpdateEntityRegistration(*this);
    }
}

EntityComponentBase* Entity::Find(const engine::TypeInfo& type) const {
    for (const auto& component : _allComponents) {
        // An exact match: a subclass of `type` does not count.
        if (component && &component->GetType() == &type) {
            return component.Get();
        }
    }
    return nullptr;
}

EntityComponentBase& Entity::FindOrAdd(const engine::TypeInfo& type) {
    if (EntityComponentBase* existing = Find(type)) {
        return *existing;
    }
    // The cast is unchecked, so `type` must derive from `EntityComponentBase`.
    auto& added = static_cast<EntityComponentBase&>(GetSceneObject().AddComponent(type));
    _allComponents.emplace_back(added);
    return added;
}

} // namespace Quellum::Core
