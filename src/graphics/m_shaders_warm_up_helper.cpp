/*
 * Warms a shader collection on enabling and again on request through a contract, logging the
 * counts and the time taken. The request subscription ends on disabling, and a warm or absent
 * collection makes WarmUp return at once.
 */
#include "graphics/m_shaders_warm_up_helper.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "framework/container.h"
#include "utilities/pennick_log.h"

namespace Pennick::GameGraphics {

void MShadersWarmUpHelper::Describe(engine::TypeBuilder<MShadersWarmUpHelper>& type) {
    type.Field("Shaders", &MShadersWarmUpHelper::Shaders);
}

void MShadersWarmUpHelper::OnEnabled() {
    const auto contract = CShadersWarmUpHelper::Get(this, "");
    contract->WarmUp.Subscribe([this] { WarmUp(); }).AddTo(_lifetimeDisposables);
    // Comes before registration, so whoever waits for the contract finds this first warm-up
    // already done.
    WarmUp();
    Tarnwick::Common::Modules::All().Register(contract);
}

void MShadersWarmUpHelper::WarmUp() {
    if (!Shaders || Shaders->IsWarmedUp()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Shaders->WarmUp();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Utils::PennickLog::Log(fmt::format("Shaders {0} with variants {1} were warmed. ({2} ms)",
                                       Shaders->ShaderCount(), Shaders->VariantCount(),
                                       took.count()));
}

} // namespace Pennick::GameGraphics
