#pragma once

#include <map>
#include <memory>
#include <typeinfo>

#include "engine/async/stream_waits.h"
#include "engine/reactive/command.h"
#include "framework/contract.h"

namespace Tarnwick::Common {

/// A registry of contracts, one to a class. Its streams and registrations may outlive it.
class Container {
public:
    virtual ~Container() = default;

    /// Registers the contract under its own class, or under `type`, and announces it at once.
    /// Disposing the result unregisters that class. Throws std::invalid_argument for a null
    /// contract, and std::logic_error when the class is taken or the contract is registered.
    engine::Subscription Register(const std::shared_ptr<ContractBase>& contract);
    engine::Subscription Register(const std::shared_ptr<ContractBase>& contract,
                                  const engine::TypeInfo& type);
    void Unregister(const engine::TypeInfo& type) { _state->contracts.erase(&type); }
    /// Forgets every contract; the container stays usable.
    virtual void Dispose() { _state->contracts.clear(); }

    /// What is registered under exactly `T`, or null. Throws std::bad_cast when that is no `T`.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        return Cast<T>(_state->Find(engine::TypeOf<T>()));
    }

    /// What is registered under exactly `T`, at once, and then every `T` that is registered later.
    template <class T>
    engine::Stream<std::shared_ptr<T>> ResolveStream() const {
        return Watch(engine::TypeOf<T>()).Select(&Cast<T>);
    }

    /// The first of those, and then it completes. Whoever awaits it goes on at once when the
    /// contract is there, and otherwise only after Register has returned.
    template <class T>
    engine::Stream<std::shared_ptr<T>> ResolveAsync() const {
        return ResolveStream<T>().First();
    }

private:
    struct State {
        std::shared_ptr<ContractBase> Find(const engine::TypeInfo& type) const;

        std::map<const engine::TypeInfo*, std::shared_ptr<ContractBase>> contracts;
        engine::Command<std::shared_ptr<ContractBase>> newContract;
    };

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<ContractBase>& contract) {
        return contract ? std::shared_ptr<T>(contract, &dynamic_cast<T&>(*contract)) : nullptr;
    }

    engine::Stream<std::shared_ptr<ContractBase>> Watch(const engine::TypeInfo& type) const;

    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace Modules {

/// The run's one registry of modules.
Container& All();

} // namespace Modules
} // namespace Tarnwick::Common
