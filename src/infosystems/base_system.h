#pragma once

#include <cstddef>
#include <tuple>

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

template <class... Types>
struct InfoTypes {};

/// The periodic hooks that take the lists of each shorter run of a system's types, sealed as
/// empty, so that a system cannot override a hook that is never called. `Listed` are the types of
/// this link's hooks; the system's own types end the chain.
template <class Listed, class... Rest>
class SealedListHooks {};

template <class... Listed, class Next, class... Rest>
class SealedListHooks<InfoTypes<Listed...>, Next, Rest...>
    : public SealedListHooks<InfoTypes<Listed..., Next>, Rest...> {
protected:
    ~SealedListHooks() = default;

    // Each link hides those of the longer runs, and the system's own hooks hide them all.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
    virtual void OnUpdate(float /*dt*/, InfoList<Listed>...) final {}
    virtual void OnFixedUpdate(InfoList<Listed>...) final {}
#pragma clang diagnostic pop
};

} // namespace SystemImplementation

/// A behaviour that works on the infos that are registered under exactly these types, if any.
/// With a periodic marker it goes on being called while it is disabled.
template <class... Types>
class BaseSystem
    : public SystemImplementation::BaseSystemCore,
      protected SystemImplementation::InfoHooks<Types>...,
      protected SystemImplementation::SealedListHooks<SystemImplementation::InfoTypes<>, Types...> {
    ENGINE_TYPE(BaseSystem, SystemImplementation::BaseSystemCore)

    template <std::size_t Index>
    using TypeAt = std::tuple_element_t<Index, std::tuple<Types...>>;

protected:
    BaseSystem() : BaseSystemCore({&engine::TypeOf<Types>()...}) {}

    using SystemImplementation::InfoHooks<Types>::OnInfoRegistered...;
    using SystemImplementation::InfoHooks<Types>::OnInfoRemoved...;

    // These hide the sealed hooks of the shorter runs, which nothing calls.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
    virtual void OnUpdate(float /*dt*/, InfoList<Types>...) {}
    virtual void OnFixedUpdate(InfoList<Types>...) {}
#pragma clang diagnostic pop

    /// The live list of one of the system's types. Throws when there is no registry.
    template <class T>
    InfoList<T> ListOf() const {
        return engine::Ref(InfosContainer())->template GetInfos<T>();
    }

    /// The key of each of the system's types, as far as they go.
    const auto& T0Type() const { return engine::TypeOf<TypeAt<0>>(); }
    const auto& T1Type() const { return engine::TypeOf<TypeAt<1>>(); }
    const auto& T2Type() const { return engine::TypeOf<TypeAt<2>>(); }
    const auto& T3Type() const { return engine::TypeOf<TypeAt<3>>(); }
    const auto& T4Type() const { return engine::TypeOf<TypeAt<4>>(); }

    /// `ListOf` each of the system's types, as far as they go.
    auto Info0List() const { return ListOf<TypeAt<0>>(); }
    auto Info1List() const { return ListOf<TypeAt<1>>(); }
    auto Info2List() const { return ListOf<TypeAt<2>>(); }
    auto Info3List() const { return ListOf<TypeAt<3>>(); }
    auto Info4List() const { return ListOf<TypeAt<4>>(); }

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
