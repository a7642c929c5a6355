/*
 * Holds one contract for each type and tells watchers of new ones. The subscription that
 * Register() gives takes the contract out again, and Watch() gives the present contract, if there
 * is one, and then those that come later.
 */
#include "framework/container.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Tarnwick::Common {

engine::Subscription Container::Register(const std::shared_ptr<ContractBase>& contract) {
    // A null contract has no type to ask, so the base type stands in until the other overload
    // throws.
    return Register(contract, contract ? contract->GetType() : ContractBase::StaticType());
}

engine::Subscription Container::Register(const std::shared_ptr<ContractBase>& contract,
                                         const engine::TypeInfo& type) {
    if (!contract) {
        throw std::invalid_argument("contract");
    }
    const auto conflicts = [&](const auto& entry) {
        // One object may not stand under two types either.
        return entry.first == &type || entry.second == contract;
    };
    if (std::ranges::any_of(_state->contracts, conflicts)) {
        throw std::logic_error(
            fmt::format("Current type {0} of contract is exists in container", type.FullName()));
    }
    _state->contracts[&type] = contract;
    _state->newContract.Execute(contract);
    // Holds the state weakly, so a subscription that outlives it does nothing.
    return engine::Subscription::OnDispose([weak = std::weak_ptr(_state), key = &type] {
        if (const auto state = weak.lock()) {
            state->contracts.erase(key);
        }
    });
}

std::shared_ptr<ContractBase> Container::State::Find(const engine::TypeInfo& type) const {
    const auto found = contracts.find(&type);
    return found != contracts.end() ? found->second : nullptr;
}

engine::Stream<std::shared_ptr<ContractBase>> Container::Watch(const engine::TypeInfo& type) const {
    const auto later = _state->newContract.Where(
        [key = &type](const auto& contract) { return contract->GetType().IsA(*key); });
    return engine::Stream<std::shared_ptr<ContractBase>>(
        [weak = std::weak_ptr(_state), key = &type, later](const auto& observer) {
            // Connected before the present contract is given, so that one registered while the
            // observer handles it is not missed.
            later.Connect(observer);
            const auto state = weak.lock();
            if (const auto present = state ? state->Find(*key) : nullptr) {
                observer->Next(present);
            }
        });
}

Container& Modules::All() {
    return engine::RunScoped<Container>();
}

} // namespace Tarnwick::Common
