/*
 * Gives access to the managers container without the caller having to check that one exists. When
 * there is none, lookups yield null and waits finish at once.
 */
#include "framework/managers.h"

#include "framework/managers_container.h"

namespace Tarnwick::Common::ManagersCore {

engine::Ref<ManagerBase> Managers::Resolve(const engine::TypeInfo& type) {
    const ManagersContainer* container = ManagersContainer::Instance();
    return container != nullptr ? container->Resolve(type) : nullptr;
}

engine::Task<engine::Ref<ManagerBase>> Managers::ResolveAsync(const engine::TypeInfo* type) {
    const ManagersContainer* container = ManagersContainer::Instance();
    if (container == nullptr) {
        co_return nullptr;
    }
    // This wait is bounded by the container's default timeout, whereas AllManagersRegistration
    // passes no limit of its own.
    co_return co_await container->ResolveAsync(type, ManagersContainer::DEFAULT_TIMEOUT);
}

engine::Task<> Managers::AllManagersRegistration() {
    if (const ManagersContainer* container = ManagersContainer::Instance()) {
        co_await container->AllManagersRegistrationAwaiter();
    }
}

} // namespace Tarnwick::Common::ManagersCore
