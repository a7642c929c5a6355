#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecs/base_system.h"
#include "ecs/singleton.h"

namespace Quellum::Core {

/// The catalogue of live systems, one to a class. Its object also carries the systems that are
/// registered automatically.
class SystemsContainer : public Utilities::Singleton<SystemsContainer> {
    ENGINE_TYPE(SystemsContainer, Singleton)

public:
    /// Of two systems of one class the first stays, and an error is logged. Throws
    /// std::invalid_argument for a null system.
    void AddSystemToCatalog(BaseSystem* system, const engine::TypeInfo& systemType);
    void RemoveSystemFromCatalog(const engine::TypeInfo& systemType);
    bool CheckIfSystemCataloged(const engine::TypeInfo& systemType) const;
    bool CheckIfSystemEnabled(const engine::TypeInfo& systemType) const;

    void EnableSystemsWithTag(const std::string& tag) const { Switch({.tag = tag}, true); }
    void DisableSystemsWithTag(const std::string& tag) const { Switch({.tag = tag}, false); }
    void EnableAllRegisteredSystems() const { Switch({}, true); }
    void DisableAllRegisteredSystems() const { Switch({}, false); }

    /// These wait without a time limit for the systems that are catalogued now or, when there is
    /// none yet, in the next frame. A system destroyed meanwhile is not waited for.
    template <class T>
    engine::Task<> SystemInitializationAwaiter() const {
        return Await({.type = &engine::TypeOf<T>()});
    }
    engine::Task<> SystemsWithTagInitializationAwaiter(std::string tag) const {
        return Await({.tag = std::move(tag)});
    }
    engine::Task<> AllSystemsInitializationAwaiter() const { return Await({}); }

private:
    struct Entry {
        const engine::TypeInfo* type;
        engine::Ref<BaseSystem> system;
    };

    /// What is left out matches every system.
    struct Filter {
        const engine::TypeInfo* type;
        std::optional<std::string> tag;
    };

    std::vector<engine::Ref<BaseSystem>> Select(const Filter& filter) const;
    void Switch(const Filter& filter, bool enabled) const;
    engine::Task<> Await(Filter filter) const;
    /// Completes once the system is initialised, or when it is destroyed first.
    static engine::Stream<bool> InitializedOrGone(BaseSystem& system);

    std::vector<Entry> _systemsCatalog;
};

} // namespace Quellum::Core
