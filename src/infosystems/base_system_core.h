#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/property.h"
#include "infosystems/infos.h"
#include "infosystems/update_provider.h"

namespace Tarnwick::Common::InfoSystems {

/// A system that derives from one of these gets the matching periodic hook.
struct ISystemWithUpdate {};
struct ISystemWithFixedUpdate {};
struct ISystemWithLateUpdate {};

namespace SystemImplementation {

/// The life of an info system, whatever its info types. Nothing is announced and no periodic hook
/// runs until the enable step has completed. It owns the engine's hooks. The created, enabled and
/// disabled ones are sealed, so a system overrides `OnCreate`, `OnSystemEnable` and
/// `OnSystemDisable` instead; a concrete system that declares one of the others gets an error in
/// the log.
class BaseSystemCore : public UpdatableBehaviour {
    ENGINE_TYPE(BaseSystemCore, UpdatableBehaviour)

public:
    /// False from each enabling until its enable step has completed. Disabling leaves it alone.
    const engine::ReadOnlyProperty<bool>& Initialized() const { return _initialized; }

protected:
    using Info = Infos::Info;

    /// `keys` are the info types, in the order in which their infos are announced.
    explicit BaseSystemCore(std::vector<const engine::TypeInfo*> keys) : _keys(std::move(keys)) {}

    /// When this fails the system stays idle until it is enabled again.
    virtual engine::Task<> OnSystemEnable() { co_return; }
    /// Runs before the registry is bound.
    virtual void OnCreate() {}
    virtual void OnSystemDisable() {}
    virtual void OnLateUpdate() {}

    /// Null for a system without info types, and for one made after the registry's shut-down.
    Infos* InfosContainer() const { return _infosContainer.Get(); }
    /// Whether the hooks that take the lists may run now.
    bool IsRunning() const { return _initialized.Value() && (_keys.empty() || _infosContainer); }

    /// Cleared whenever the system is disabled.
    engine::SubscriptionGroup LifetimeDisposables;

private:
    /// Runs the check for declared hooks, which a subclass cannot skip.
    void OnAttached() final;
    void OnCreated() final;
    void OnEnabled() final;
    void OnDisabled() final;
    /// These hand the info to the hook of the type that is exactly `key`.
    virtual void DeliverRegistered(const engine::TypeInfo& key, Info& info) = 0;
    virtual void DeliverRemoved(const engine::TypeInfo& key, Info& info) = 0;

    void OnProviderLateUpdate() final;
    engine::Task<> Initialize();
    void AnnounceExisting(const engine::TypeInfo& key);
    /// Delivers the info now, or when the enable step completes unless the info is disabled first.
    void Announce(const engine::TypeInfo& key, Info& info);

    std::vector<const engine::TypeInfo*> _keys;
    engine::Property<bool> _initialized;
    engine::Ref<Infos> _infosContainer;
};

} // namespace SystemImplementation
} // namespace Tarnwick::Common::InfoSystems
