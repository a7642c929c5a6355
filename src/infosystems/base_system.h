#pragma once

#include "infosystems/base_info.h"
#include "infosystems/base_system_core.h"

namespace Tarnwick::Common::InfoSystems {

namespace SystemImplementation {

/// The two hooks that a system has for each of its info types.
template <class T>
class InfoHooks {
protected:
    ~InfoHooks() = default;

    /// For each info on an active object: those that are there at every enabling of the system,
    /// and each that is added later.
    virtual void OnInfoRegistered(T& /*info*/) {}
    virtual void OnInfoRemoved(T& /*info*/) {}

    void Hear(bool registered, const engine::TypeInfo& key, Infos::Info& info) {
        if (&key == &engine::TypeOf<T>()) {
            T& typed = static_cast<T&>(info);
            registered ? OnInfoRegistered(typed) : OnInfoRemoved(typed);
        }
    }
};

} // namespace SystemImplementation

/// A behaviour that works on the infos that are registered under exactly these types, if any.
/// With a periodic marker it goes on being called while it is disabled.
template <class... Types>
class BaseSystem : public SystemImplementation::BaseSystemCore,
                   protected SystemImplementation::InfoHooks<Types>... {
    ENGINE_TYPE(BaseSystem, SystemImplementation::BaseSystemCore)

protected:
    BaseSystem() : BaseSystemCore({&engine::TypeOf<Types>()...}) {}

    using SystemImplementation::InfoHooks<Types>::OnInfoRegistered...;
    using SystemImplementation::InfoHooks<Types>::OnInfoRemoved...;

    virtual void OnUpdate(float /*dt*/, InfoList<Types>...) {}
    virtual void OnFixedUpdate(InfoList<Types>...) {}

    /// The live list of one of the system's types. Throws when there is no registry.
    template <class T>
    InfoList<T> ListOf() const {
        return engine::Ref(InfosContainer())->template GetInfos<T>();
    }

private:
    void OnProviderUpdate(float dt) final {
        if (IsRunning()) {
            OnUpdate(dt, ListOf<Types>()...);
        }
    }

    void OnProviderFixedUpdate() final {
        if (IsRunning()) {
            OnFixedUpdate(ListOf<Types>()...);
        }
    }

    void DeliverRegistered([[maybe_unused]] const engine::TypeInfo& key,
                           [[maybe_unused]] Info& info) final {
        (SystemImplementation::InfoHooks<Types>::Hear(true, key, info), ...);
    }

    void DeliverRemoved([[maybe_unused]] const engine::TypeInfo& key,
                        [[maybe_unused]] Info& info) final {
        (SystemImplementation::InfoHooks<Types>::Hear(false, key, info), ...);
    }
};

} // namespace Tarnwick::Common::InfoSystems
