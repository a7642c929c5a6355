#pragma once

#include <memory>

#include "engine/reactive/command.h"
#include "engine/render/shader.h"
#include "engine/scene/behaviour.h"
#include "framework/contract.h"

namespace Pennick::GameGraphics {

class CShadersWarmUpHelper : public Tarnwick::Common::Contract<CShadersWarmUpHelper> {
    ENGINE_TYPE(CShadersWarmUpHelper, Contract)

public:
    /// Heard while the MShadersWarmUpHelper is enabled.
    engine::Command<> WarmUp;
};

/// Compiles a collection of shader variants when it is enabled, so that the first frames that need
/// them do not stall.
class MShadersWarmUpHelper : public engine::Behaviour {
    ENGINE_TYPE(MShadersWarmUpHelper, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<MShadersWarmUpHelper>& type);

    /// Blocks. Does nothing without a collection, or when that is warm already.
    void WarmUp();

    std::shared_ptr<engine::ShaderVariantCollection> Shaders;

private:
    void OnEnabled() override;
    void OnDisabled() override { _lifetimeDisposables.Clear(); }

    engine::SubscriptionGroup _lifetimeDisposables;
};

} // namespace Pennick::GameGraphics
