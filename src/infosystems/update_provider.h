#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/behaviour.h"

namespace Tarnwick::Common {

/// The one lasting object that relays the engine's periodic calls to its subscribers, whether or
/// not they are enabled. A subscriber that throws cuts that one relay short.
class UpdateProvider : public engine::Behaviour {
    ENGINE_TYPE(UpdateProvider, engine::Behaviour)

public:
    /// Creates the provider on first use.
    static UpdateProvider& Instance();
    /// False before the first use, and once the provider is destroyed or the application quits.
    static bool IsAlive();

    /// Subscribing an equal callback again does nothing.
    void SubscribeUpdate(const engine::Delegate<float>& callback);
    void SubscribeFixedUpdate(const engine::Delegate<>& callback);
    void SubscribeLateUpdate(const engine::Delegate<>& callback);
    void UnSubscribeUpdate(const engine::Delegate<float>& callback) { OnUpdate.Remove(callback); }
    void UnSubscribeFixedUpdate(const engine::Delegate<>& callback) {
        OnFixedUpdate.Remove(callback);
    }
    void UnSubscribeLateUpdate(const engine::Delegate<>& callback) {
        OnLateUpdate.Remove(callback);
    }

    /// Carries the frame's game time in seconds.
    engine::Event<float> OnUpdate;
    engine::Event<> OnFixedUpdate;
    engine::Event<> OnLateUpdate;

private:
    void OnFrame() override;
    void OnPhysicsStep() override { OnFixedUpdate.RaiseUnguarded(); }
    void OnAfterFrame() override { OnLateUpdate.RaiseUnguarded(); }
    void OnDestroyed() override { _alive = false; }
    void OnApplicationQuit() override { _alive = false; }

    bool _alive = false;
};

/// A behaviour that takes its periodic calls from the UpdateProvider, and chooses which. It stays
/// subscribed while it is disabled.
class UpdatableBehaviour : public engine::Behaviour {
    ENGINE_TYPE(UpdatableBehaviour, engine::Behaviour)

protected:
    virtual void OnProviderUpdate(float dt) = 0;
    virtual void OnProviderFixedUpdate() = 0;
    virtual void OnProviderLateUpdate() = 0;
    void OnDestroyed() override;

    void SubscribeUpdate();
    void SubscribeFixedUpdate();
    void SubscribeLateUpdate();
    /// These never create a provider.
    void UnsubscribeUpdate();
    void UnsubscribeFixedUpdate();
    void UnsubscribeLateUpdate();
};

} // namespace Tarnwick::Common
