#pragma once

#include <unordered_map>

#include "ecs/entity_component.h"
#include "ecs/on_entity_system.h"

namespace Quellum::Core {

/// An entity system that requires the component `T`, and reports those components themselves.
template <class T>
class OnComponentSystem : public OnEntitySystem {
    ENGINE_TYPE(OnComponentSystem, OnEntitySystem)

protected:
    OnComponentSystem() = default;

    /// A component joins after its hook has run, and leaves before.
    const RefSet<T>& AffectedComponents() const { return _affectedComponents; }

    virtual void OnComponentRegistered(T& /*component*/) {}
    /// Does not run for a component that has been destroyed on its own.
    virtual void OnComponentUnregistered(T& /*component*/) {}

    TypeList AdditionalRequiredComponents() const override { return TypesOf<T>(); }

    void OnEntityRegistered(Entity& entity) override {
        if (T* component = entity.EComponent<T>()) {
            _componentsByEntity[entity] = component;
            OnComponentRegistered(*component);
            if (IsTracking(entity)) {
                _affectedComponents.Add(component);
            }
        }
    }

    void OnEntityUnregistered(Entity& entity) override {
        if (const auto entry = _componentsByEntity.extract(entity)) {
            _affectedComponents.Remove(entry.mapped());
            if (entry.mapped()) {
                OnComponentUnregistered(*entry.mapped());
            }
        }
    }

    void OnDisabled() override {
        _affectedComponents.Clear();
        _componentsByEntity.clear();
        OnEntitySystem::OnDisabled();
    }

private:
    RefSet<T> _affectedComponents;
    std::unordered_map<engine::Ref<Entity>, engine::Ref<T>> _componentsByEntity;
};

} // namespace Quellum::Core
