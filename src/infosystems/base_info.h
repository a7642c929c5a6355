#pragma once

#include "engine/async/task.h"
#include "engine/scene/behaviour.h"
#include "infosystems/info_list.h"
#include "infosystems/infos.h"

namespace Tarnwick::Common::InfoSystems {

namespace InfoImplementation {

/// What every info has, whether or not it registers anywhere.
class BaseInfoCoreBase : public engine::Behaviour {
    ENGINE_TYPE(BaseInfoCoreBase, engine::Behaviour)

public:
    /// Cleared whenever the info is disabled. Systems keep their waits for this info here too.
    engine::SubscriptionGroup LifetimeDisposables;

protected:
    BaseInfoCoreBase() = default;

    void OnDisabled() override { LifetimeDisposables.Clear(); }
};

/// An info that is in the registry from the end of its enable step until it is disabled. It owns
/// the engine's hooks. Those of its life are sealed, so an info overrides `OnInfoEnable` and
/// `OnCreate` instead; the info class that declares a periodic one gets an error in the log.
class BaseInfoCore : public BaseInfoCoreBase {
    ENGINE_TYPE(BaseInfoCore, BaseInfoCoreBase)

protected:
    explicit BaseInfoCore(const engine::TypeInfo& key) : _key(key) {}

    /// The info registers when this completes, and not at all when it fails.
    virtual engine::Task<> OnInfoEnable() { co_return; }
    /// Runs at the end of the created hook.
    virtual void OnCreate() {}

private:
    /// Runs the check for declared hooks, which a subclass cannot skip.
    void OnAttached() final;
    void OnCreated() final;
    void OnFirstFrame() final {}
    void OnEnabled() final;
    void OnDisabled() final;
    void OnDestroyed() final {}
    engine::Task<> Register();

    const engine::TypeInfo& _key;
    engine::Ref<SystemImplementation::Infos> _infos;
    engine::Seat _nodeInContainer;
};

} // namespace InfoImplementation

/// An info that registers nowhere.
class BaseInfoBase : public InfoImplementation::BaseInfoCoreBase {
    ENGINE_TYPE(BaseInfoBase, InfoImplementation::BaseInfoCoreBase)
};

/// A small data component for info systems to work on. `T` is the info's own class, and the key
/// under which it and all its subclasses register.
template <class T>
class BaseInfo : public InfoImplementation::BaseInfoCore {
    ENGINE_TYPE(BaseInfo, InfoImplementation::BaseInfoCore)

public:
    /// Nothing once the registry has shut down.
    static std::optional<InfoList<T>> GetAllInfos() {
        auto* infos = SystemImplementation::Infos::Instance();
        return infos != nullptr ? std::optional(infos->template GetInfos<T>()) : std::nullopt;
    }

protected:
    BaseInfo() : BaseInfoCore(engine::TypeOf<T>()) {}
};

} // namespace Tarnwick::Common::InfoSystems
