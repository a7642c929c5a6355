#pragma once

#include <map>
#include <vector>

#include "ecs/singleton.h"
#include "engine/reactive/property.h"
#include "framework/manager.h"

namespace Tarnwick::Common::ManagersCore {

/// Knows which managers exist (the catalogue) and which of them are ready (the registered ones).
/// Of two of one class the first keeps its place, and an error is logged.
class ManagersContainer : public Quellum::Utilities::Singleton<ManagersContainer> {
    ENGINE_TYPE(ManagersContainer, Singleton)

public:
    /// In seconds of real time.
    static constexpr float DEFAULT_TIMEOUT = 30;

    void AddManagerToCatalog(const engine::TypeInfo& type);
    void RemoveManagerFromCatalog(const engine::TypeInfo& type);

    /// Whoever waits for the manager goes on inside this call. Both throw std::invalid_argument for
    /// a manager that is null or destroyed.
    void RegisterManager(const engine::TypeInfo& type, engine::Ref<ManagerBase> manager);
    /// Frees the class, whichever manager holds it.
    void UnregisterManager(const engine::TypeInfo& type, engine::Ref<ManagerBase> manager);

    /// Empty when none is registered.
    engine::Ref<ManagerBase> Resolve(const engine::TypeInfo& type) const;
    /// Empty, with two errors in the log, when `timeOut` passes first.
    engine::Task<engine::Ref<ManagerBase>> ResolveAsync(const engine::TypeInfo* managerType,
                                                        float timeOut) const;
    /// Waits for the managers that are catalogued now, in turn, each with the default time-out.
    engine::Task<> AllManagersRegistrationAwaiter() const;

private:
    std::map<const engine::TypeInfo*, engine::Ref<ManagerBase>> _registeredManagers;
    engine::Property<engine::Ref<ManagerBase>> _newRegisteredManager;
    std::vector<const engine::TypeInfo*> _catalogedManagersTypes;
};

} // namespace Tarnwick::Common::ManagersCore
