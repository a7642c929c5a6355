/*
 * Runs the life of a system. Creation subscribes it to the periodic calls that its marker types
 * ask for and binds the registry; enabling starts the asynchronous enable step and announces
 * infos. Infos found at enabling and infos added later take the same path through Announce to the
 * typed hooks, which waits for _initialized to become true.
 */
#include "infosystems/base_system_core.h"

#include <functional>

#include <fmt/core.h>

#include "infosystems/base_info.h"
#include "utilities/declared_hooks.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

void BaseSystemCore::OnAttached() {
    for (const std::string& hook : DeclaredHooks(GetType(), {engine::Hook::OnAfterFrame})) {
        engine::Log::Error(fmt::format(
            "[BaseSystem]: Prohibited method declared! BaseSystem = {0}; methodName = {1}",
            GetType().FullName(), hook));
    }
}

void BaseSystemCore::OnCreated() {
    if (engine::As<ISystemWithUpdate>(this) != nullptr) {
        SubscribeUpdate();
    }
    if (engine::As<ISystemWithFixedUpdate>(this) != nullptr) {
        SubscribeFixedUpdate();
    }
    if (engine::As<ISystemWithLateUpdate>(this) != nullptr) {
        SubscribeLateUpdate();
    }
    OnCreate();
    if (!_keys.empty()) {
        _infosContainer = Infos::Instance();
    }
}

void BaseSystemCore::OnEnabled() {
    // Reset before the step starts, because a step with nothing to wait for may finish inside
    // Initialize, and a later reset would wipe out its result.
    _initialized = false;
    Initialize();
    if (!_infosContainer) {
        return;
    }
    AnnounceExisting(*_keys.front());
    // When the enable step is already complete, hooks run inside the call above and may disable or
    // destroy this system. Subscribing afterwards would add entries that the disabling can no
    // longer clear.
    if (IsDestroyed() || !IsActiveAndEnabled()) {
        return;
    }
    _infosContainer->NewInfoAdded
        .Subscribe([this](const Infos::InfoData& added) { Announce(*added.key, *added.info); })
        .AddTo(LifetimeDisposables);
    // Nothing has been announced before the enable step completes, so removals are not passed on
    // until then either.
    _infosContainer->InfoRemoved.Where([this](const auto&) { return _initialized.Value(); })
        .Subscribe([this](const Infos::InfoData& gone) { DeliverRemoved(*gone.key, *gone.info); })
        .AddTo(LifetimeDisposables);
    // The first key was announced above: of keys A, B and C, only B and C are left.
    for (const engine::TypeInfo* key : std::span(_keys).subspan(1)) {
        AnnounceExisting(*key);
    }
}

engine::Task<> BaseSystemCore::Initialize() {
    co_await OnSystemEnable();
    _initialized = true;
}

void BaseSystemCore::AnnounceExisting(const engine::TypeInfo& key) {
    if (_infosContainer) {
        _infosContainer->GetInfosOfType(key).ForEach([&](Info& info) { Announce(key, info); });
    }
}

void BaseSystemCore::Announce(const engine::TypeInfo& key, Info& info) {
    const auto deliver = [system = engine::Ref(this), type = &key, subject = engine::Ref(info)] {
        if (system && subject->GetSceneObject().IsActiveInHierarchy()) {
            system->DeliverRegistered(*type, *subject);
        }
    };
    _initialized.Where(std::identity()).First().Subscribe(deliver).AddTo(info.LifetimeDisposables);
}

void BaseSystemCore::OnProviderLateUpdate() {
    // This hook takes no lists, so unlike IsRunning the test leaves out the registry.
    if (_initialized.Value()) {
        OnLateUpdate();
    }
}

void BaseSystemCore::OnDisabled() {
    // The subclass hook runs while the subscriptions still stand, so an info removed inside it is
    // still reported.
    engine::Guarded(this, [this] { OnSystemDisable(); });
    LifetimeDisposables.Clear();
}

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
