/*
 * Carries a system through its life. It enters the catalogue when created and leaves it when
 * destroyed; each enabling starts an asynchronous initialisation, and the per-frame hooks pass
 * calls on only while `_initialized` is true. A cancellation source ties that initialisation to
 * the enabling that began it. Classes marked for it are added to the container's object at the
 * start.
 */
#include "ecs/base_system.h"

#include <fmt/core.h>

#include "ecs/on_entity_system.h"
#include "ecs/systems_container.h"
#include "engine/core/type_registry.h"
#include "utilities/declared_hooks.h"

namespace Quellum::Core {

void BaseSystem::Describe(engine::TypeBuilder<BaseSystem>& type) {
    type.StartHook(engine::StartMoment::AfterFirstScene, &RegisterMarkedSystems);
}

void BaseSystem::RegisterMarkedSystems() {
    for (const engine::TypeInfo* type : engine::Runtime::Current().Types().All()) {
        if (type->IsAbstract() || !type->IsA(StaticType()) ||
            !type->HasMarker<RegisterAutomatically>()) {
            continue;
        }
        const engine::Ref container(SystemsContainer::Instance());
        // A system catalogues itself in `OnCreated`, so one that already exists is found here and
        // not added twice.
        if (container->CheckIfSystemCataloged(*type)) {
            engine::Log::Info(fmt::format("System {0} is already registered.", type->FullName()));
        } else {
            container->GetSceneObject().AddComponent(*type);
        }
    }
}

void BaseSystem::OnEditorReset() {
    if (GetSceneObject().GetComponents<OnEntitySystem>().size() <= 1) {
        GetSceneObject().SetName(GetType().Name());
    }
}

void BaseSystem::OnAttached() {
    // This only reports; the system goes on with the hook it declared.
    for (const std::string& hook : DeclaredHooks(GetType())) {
        LogError(fmt::format("Prohibited method declared! System = {0}; methodName = {1}",
                             GetType().FullName(), hook));
    }
}

void BaseSystem::OnCreated() {
    // Merged before cataloguing, so that the container gets a system whose tags are ready.
    _tags = MergedMarkers(GetType(), &SystemTags::Tags);
    if (SystemsContainer* container = SystemsContainer::Instance()) {
        container->AddSystemToCatalog(this, GetType());
    }
}

engine::Task<> BaseSystem::Enable() {
    // `OnDisabled` cancelled the old source. With its token, a system enabled again would never
    // get past `ThrowIfCancelled`.
    _initializationCT = {};
    co_await Initialization(_initializationCT.Token());
    // Not reached when the initialisation was cancelled, since that throws.
    CheckDependencies();
}

engine::Task<> BaseSystem::Initialization(engine::CancellationToken token) {
    SetInitialized(false);
    co_await OnSystemEnable();
    // `OnSystemEnable` may be suspended for many frames. Without this check, a system disabled
    // meanwhile would still be marked as initialised when it resumes.
    token.ThrowIfCancelled();
    SetInitialized(true);
}

void BaseSystem::CheckDependencies() const {
    // Runs after each initialisation and on the first frame. A missing system is logged, but this
    // one keeps running.
    for (const auto* required : MergedMarkers(GetType(), &RequireAnotherSystems::RequiredSystems)) {
        const SystemsContainer* container = SystemsContainer::Instance();
        if (container == nullptr || !container->CheckIfSystemEnabled(*required)) {
            LogError(
                fmt::format("Missing required system! EntitySystem = {0}; requiredSystem = {1}",
                            GetType().FullName(), required->FullName()));
        }
    }
}

void BaseSystem::OnFrame() {
    if (_initialized.Value()) {
        OnSystemUpdate();
    }
}

void BaseSystem::OnPhysicsStep() {
    if (_initialized.Value()) {
        OnSystemFixedUpdate();
    }
}

void BaseSystem::OnAfterFrame() {
    if (_initialized.Value()) {
        OnSystemLateUpdate();
    }
}

void BaseSystem::OnDisabled() {
    // Cancelled first, so that a pending initialisation cannot finish for a disabled system. The
    // subclass's hook runs last, when its subscriptions are gone.
    _initializationCT.Cancel();
    LifetimeDisposables.Clear();
    OnSystemDisable();
}

void BaseSystem::OnDestroyed() {
    if (SystemsContainer* container = SystemsContainer::Instance()) {
        container->RemoveSystemFromCatalog(GetType());
    }
}

} // namespace Quellum::Core
