#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Quellum::Core {

class EntitiesContainer;
class EntityComponentBase;

/// Classes, each named once.
using TypeList = std::vector<const engine::TypeInfo*>;

/// Makes its scene object known to the systems while it is enabled. They judge it by the classes
/// of its enabled components, which it takes stock of after the frame in which one has changed.
class Entity : public engine::Behaviour {
    ENGINE_TYPE(Entity, engine::Behaviour)

public:
    /// As of the last refresh.
    const TypeList& EnabledComponents() const { return _enabledComponents; }

    /// The component of exactly this class, or null.
    template <class T>
    T* EComponent() const {
        return static_cast<T*>(Find(engine::TypeOf<T>()));
    }

    /// The one that it has, or else a new one.
    template <class T>
    T& AddEComponent() {
        return static_cast<T&>(FindOrAdd(engine::TypeOf<T>()));
    }

    /// These two do nothing when the entity has no `T`.
    template <class T>
    void EnableComponent() const {
        if (T* component = EComponent<T>()) {
            component->Enable();
        }
    }

    template <class T>
    void DisableComponent() const {
        if (T* component = EComponent<T>()) {
            component->Disable();
        }
    }

    /// Asks for a refresh in the entity's next after-frame step.
    bool NeedToUpdateRegistration = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;
    EntityComponentBase* Find(const engine::TypeInfo& type) const;
    EntityComponentBase& FindOrAdd(const engine::TypeInfo& type);

    engine::Ref<EntitiesContainer> _entitiesContainer;
    /// Of two of one class, the first counts.
    std::vector<engine::Ref<EntityComponentBase>> _allComponents;
    TypeList _enabledComponents;
};

} // namespace Quellum::Core
