#pragma once

#include <vector>

#include "ecs/entity.h"
#include "utilities/logging_behaviour.h"

namespace Quellum::Core {

/// A piece of an entity's data. It owns the engine's hooks, and reports a subclass that declares
/// one. On its first frame it gives its object an Entity if there is none.
class EntityComponentBase : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(EntityComponentBase, LoggingBehaviour)

public:
    /// Null before the component's first frame.
    Entity* GetEntity() const { return _parentEntity.Get(); }
    /// The systems see the change after the frame.
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    /// Cleared whenever the component is disabled.
    engine::SubscriptionGroup LifetimeDisposables;

protected:
    EntityComponentBase() = default;

    static std::vector<engine::Ref<Entity>> EntitiesWith(const engine::TypeInfo& type);

    virtual void OnComponentCreation() {}
    virtual void OnComponentEnable() {}
    virtual void OnComponentDisable() {}

    void OnAttached() override;
    void OnCreated() override { OnComponentCreation(); }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void AskForRefresh();

    engine::Ref<Entity> _parentEntity;
};

/// `T` is the concrete component class itself.
template <class T>
class EntityComponent : public EntityComponentBase {
    ENGINE_TYPE(EntityComponent, EntityComponentBase)

public:
    /// The registered entities that had a `T` enabled at their last refresh.
    static std::vector<engine::Ref<Entity>> GetAllEntities() {
        return EntitiesWith(engine::TypeOf<T>());
    }

protected:
    EntityComponent() = default;
};

} // namespace Quellum::Core
