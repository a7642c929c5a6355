/*
 * Ties an info's place in the registry to its enabled state. Enabling starts a task that awaits
 * the info's own enable step and then adds it, and disabling takes it out again.
 */
#include "infosystems/base_info.h"

#include <fmt/core.h>

#include "utilities/declared_hooks.h"

namespace Tarnwick::Common::InfoSystems::InfoImplementation {

void BaseInfoCore::OnAttached() {
    for (const std::string& hook : DeclaredHooks(_key, {engine::Hook::OnAfterFrame})) {
        engine::Log::Error(
            fmt::format("[BaseInfo]: Prohibited method declared! BaseInfo = {0}; methodName = {1}",
                        _key.FullName(), hook));
    }
}

void BaseInfoCore::OnCreated() {
    _infos = SystemImplementation::Infos::Instance();
    OnCreate();
}

void BaseInfoCore::OnEnabled() {
    Register().AddTo(LifetimeDisposables);
}

engine::Task<> BaseInfoCore::Register() {
    co_await OnInfoEnable();
    // The awaited step may outlast the registry or the info's enabled state, so both are tested
    // after it.
    if (_infos && IsActiveAndEnabled()) {
        _infos->AddInfo(_key, *this, _nodeInContainer);
    }
}

void BaseInfoCore::OnDisabled() {
    BaseInfoCoreBase::OnDisabled();
    if (_infos) {
        _infos->RemoveInfo(_key, *this, _nodeInContainer);
    }
}

} // namespace Tarnwick::Common::InfoSystems::InfoImplementation
