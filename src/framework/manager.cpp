/*
 * Carries a manager through its life in the managers container: catalogued when created,
 * registered after its initialisation, unregistered when disabled and removed from the catalogue
 * when destroyed. The catalogue goes by the object's own type, registration by the key. Without a
 * container these steps do nothing.
 */
#include "framework/manager.h"

#include <fmt/core.h>

#include "framework/managers_container.h"

namespace Tarnwick::Common::ManagersCore {

void ManagerBase::OnCreated() {
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        container->AddManagerToCatalog(GetType());
    }
}

void ManagerBase::OnEnabled() {
    // Reset first, so that an abort or forced registration from an earlier enabling does not block
    // this one.
    _skipRegistrationOnEnable = false;
    InitializeAndRegister().AddTo(LifetimeDisposables);
}

engine::Task<> ManagerBase::InitializeAndRegister() {
    co_await ManagerInitialization();
    // Much can happen during the wait: the manager may have been disabled, have aborted, or have
    // registered through ForceRegistration.
    if (!_skipRegistrationOnEnable && IsActiveAndEnabled()) {
        Register();
    }
}

void ManagerBase::AbortRegistration() {
    _skipRegistrationOnEnable = true;
    LifetimeDisposables.Clear();
    Unregister();
}

void ManagerBase::ForceRegistration() {
    // Keeps the initialisation, when it completes later, from registering a second time.
    _skipRegistrationOnEnable = true;
    const ManagersContainer* container = ManagersContainer::Instance();
    if (container != nullptr && container->Resolve(_key)) {
        engine::Log::Info(
            fmt::format("[Manager]: Manager {0} is already registered.", _key.FullName()));
    } else {
        Register();
    }
}

void ManagerBase::OnDisabled() {
    Unregister();
    LifetimeDisposables.Clear();
    OnManagerDisable();
}

void ManagerBase::OnDestroyed() {
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        container->RemoveManagerFromCatalog(GetType());
    }
}

void ManagerBase::Register() {
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        container->RegisterManager(_key, this);
    }
}

void ManagerBase::Unregister() {
    if (ManagersContainer* container = ManagersContainer::Instance()) {
        container->UnregisterManager(_key, this);
    }
}

} // namespace Tarnwick::Common::ManagersCore
