#pragma once

#include "engine/async/task.h"
#include "utilities/logging_behaviour.h"

namespace Tarnwick::Common::ManagersCore {

/// A manager enters the catalogue when it is created, initialises itself at every enabling, and
/// then registers. It owns the engine's lifecycle hooks: a manager that declares one of them does
/// not compile, so it overrides `ManagerInitialization` and `OnManagerDisable` instead.
class ManagerBase : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(ManagerBase, LoggingBehaviour)

public:
    /// Names the object after the class.
    void OnEditorReset() override { GetSceneObject().SetName(_key.Name()); }

    /// Cleared whenever the manager is disabled or aborts its registration.
    engine::SubscriptionGroup LifetimeDisposables;

protected:
    /// `key` is the class that the manager registers under.
    explicit ManagerBase(const engine::TypeInfo& key) : _key(key) {}

    /// The manager registers when this completes, and not at all when it fails.
    virtual engine::Task<> ManagerInitialization() { co_return; }
    /// Runs last, when the manager is unregistered and its subscriptions have ended.
    virtual void OnManagerDisable() {}

    /// For a manager that lacks something. It stays catalogued, so whoever waits for it times out.
    void AbortRegistration();
    /// Registers now instead of at the end of the initialisation.
    void ForceRegistration();

private:
    void OnCreated() final;
    void OnFirstFrame() final {}
    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final;
    engine::Task<> InitializeAndRegister();
    void Register();
    void Unregister();

    const engine::TypeInfo& _key;
    bool _skipRegistrationOnEnable = false;
};

/// `T` is the manager's own class.
template <class T>
class Manager : public ManagerBase {
    ENGINE_TYPE(Manager, ManagerBase)

protected:
    Manager() : ManagerBase(engine::TypeOf<T>()) {}
};

} // namespace Tarnwick::Common::ManagersCore
