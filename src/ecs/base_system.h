#pragma once

#include <string>
#include <vector>

#include "ecs/system_attributes.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/reactive/property.h"
#include "utilities/logging_behaviour.h"

namespace Quellum::Core {

/// A system is catalogued by its class, initialises itself at every enabling, and gets its
/// per-frame calls only once that is done. It owns the engine's hooks. The per-frame ones are
/// sealed, so a system overrides `OnSystemUpdate` and the like; a concrete class that declares one
/// of the others gets an error in the log.
class BaseSystem : public Sorvane::Utilities::LoggingBehaviour {
    ENGINE_TYPE(BaseSystem, LoggingBehaviour)

public:
    static void Describe(engine::TypeBuilder<BaseSystem>& type);

    const std::vector<std::string>& Tags() const { return _tags; }
    /// False from each enabling until its initialisation is done. Disabling leaves it alone.
    const engine::ReadOnlyProperty<bool>& Initialized() const { return _initialized; }

    /// Names the object after the class, unless it carries several entity systems.
    void OnEditorReset() override;

protected:
    BaseSystem() = default;

    /// The token is cancelled when the system is disabled meanwhile.
    virtual engine::Task<> Initialization(engine::CancellationToken token);
    virtual engine::Task<> OnSystemEnable() { co_return; }
    virtual void OnSystemDisable() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemLateUpdate() {}

    void OnCreated() override;
    void OnFirstFrame() override { CheckDependencies(); }
    void OnEnabled() override { Enable(); }
    void OnDisabled() override;
    void OnDestroyed() override;

    void SetInitialized(bool value) { _initialized = value; }

    /// Cleared whenever the system is disabled.
    engine::SubscriptionGroup LifetimeDisposables;

private:
    static void RegisterMarkedSystems();

    /// Runs the check for declared hooks, which a subclass cannot skip.
    void OnAttached() final;

    void OnFrame() final;
    void OnPhysicsStep() final;
    void OnAfterFrame() final;
    engine::Task<> Enable();
    void CheckDependencies() const;

    std::vector<std::string> _tags;
    engine::Property<bool> _initialized;
    engine::CancellationSource _initializationCT;
};

} // namespace Quellum::Core
