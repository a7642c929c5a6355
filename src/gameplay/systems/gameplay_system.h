#pragma once

#include "ecs/on_component_system.h"
#include "engine/async/task.h"
#include "framework/managers.h"

namespace Pennick::Glimtrail::Systems {

/// What the systems of the gameplay share: they wait for managers, and subscribe on behalf of a
/// level's components.
template <class T>
class GameplaySystem : public Quellum::Core::OnComponentSystem<T> {
    ENGINE_TYPE(GameplaySystem, Quellum::Core::OnComponentSystem<T>)

protected:
    GameplaySystem() = default;

    /// Waits for the managers one after the other. The first that times out is logged and leaves
    /// the system idle; the result is then false.
    template <class... Manager>
    engine::Task<bool> Resolve(engine::Ref<Manager>*... managers) {
        _isIdle = !(co_await ResolveOne(managers) && ...);
        co_return !_isIdle;
    }

    /// An idle system lacks a manager, and must leave its components alone.
    bool IsIdle() const { return _isIdle; }

    /// Ends the subscription when this system or any of the components is disabled.
    template <class... Component>
    engine::Subscription Keep(const engine::Subscription& subscription, Component&... components) {
        (subscription.AddTo(components.LifetimeDisposables), ...);
        return subscription.AddTo(this->LifetimeDisposables);
    }

private:
    template <class Manager>
    engine::Task<bool> ResolveOne(engine::Ref<Manager>* manager) {
        *manager = co_await Tarnwick::Common::ManagersCore::Managers::ResolveAsync<Manager>();
        if (!*manager) {
            this->LogError("Staying idle without " + engine::TypeOf<Manager>().Name());
        }
        co_return static_cast<bool>(*manager);
    }

    bool _isIdle = false;
};

} // namespace Pennick::Glimtrail::Systems
