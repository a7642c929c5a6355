/*
 * Tracks managers by the address of their type: a list of those expected and a map of those ready.
 * RegisterManager fills the map and then publishes the manager through a property. ResolveAsync
 * looks in the map first and otherwise waits on that property, so one arrival can serve several
 * waits.
 */
#include "framework/managers_container.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/async/stream_waits.h"

namespace Tarnwick::Common::ManagersCore {

void ManagersContainer::AddManagerToCatalog(const engine::TypeInfo& type) {
    if (std::ranges::count(_catalogedManagersTypes, &type) > 0) {
        engine::Log::Error(
            fmt::format("[ManagersContainer]: Couldn't add {0} manager to catalog "
                        "Another instance of this manager is already added.",
                        type.FullName()));
        return;
    }
    _catalogedManagersTypes.push_back(&type);
}

void ManagersContainer::RemoveManagerFromCatalog(const engine::TypeInfo& type) {
    std::erase(_catalogedManagersTypes, &type);
}

void ManagersContainer::RegisterManager(const engine::TypeInfo& type,
                                        engine::Ref<ManagerBase> manager) {
    if (!manager) {
        throw std::invalid_argument("manager");
    }
    if (Resolve(type)) {
        engine::Log::Error(
            fmt::format("[ManagersContainer]: Couldn't register manager {0} -> {1}! "
                        "Another instance of this manager is already registered.",
                        type.FullName(), manager->Name()));
        return;
    }
    // The map is filled before the property is set, because waiters go on inside that second
    // assignment and may call Resolve at once. They match the manager's own type while Resolve
    // goes by the key, so `type` must be that same type.
    _registeredManagers[&type] = manager;
    _newRegisteredManager = manager;
}

void ManagersContainer::UnregisterManager(const engine::TypeInfo& type,
                                          engine::Ref<ManagerBase> manager) {
    if (!manager) {
        throw std::invalid_argument("manager");
    }
    _registeredManagers.erase(&type);
}

engine::Ref<ManagerBase> ManagersContainer::Resolve(const engine::TypeInfo& type) const {
    const auto found = _registeredManagers.find(&type);
    return found != _registeredManagers.end() ? found->second.Get() : nullptr;
}

engine::Task<engine::Ref<ManagerBase>> ManagersContainer::ResolveAsync(
    const engine::TypeInfo* managerType, float timeOut) const {
    if (const auto manager = Resolve(*managerType)) {
        co_return manager;
    }
    // Captured before the first suspension; after it the stack would be that of whoever resumed
    // the coroutine.
    const engine::CallStack caller = engine::CallStack::Capture();
    const auto arrivals = _newRegisteredManager.Where([managerType](const auto& manager) {
        return manager && &manager->GetType() == managerType;
    });
    if (const auto manager = co_await engine::FirstValueWithin(arrivals, timeOut)) {
        co_return *manager;
    }
    engine::Log::Error(fmt::format("[ManagersContainer]: Awaiting for {0} Manager timed out!",
                                   managerType->FullName()));
    engine::Log::Error("StackTrace: " + caller.Text());
    co_return nullptr;
}

engine::Task<> ManagersContainer::AllManagersRegistrationAwaiter() const {
    // Walks a copy, since the catalogue may change while a wait is suspended. A time-out doesn't
    // end the loop: two absent managers cost up to 60 s.
    for (const engine::TypeInfo* type : std::vector(_catalogedManagersTypes)) {
        co_await ResolveAsync(type, DEFAULT_TIMEOUT);
    }
}

} // namespace Tarnwick::Common::ManagersCore
