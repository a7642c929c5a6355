/*
 * Resolves the offline bonus contract when enabled, then sends it a request that pretends the
 * player was away for a fixed time. The answer comes back through LogBonus.
 */
#include "framework/modules/offline_bonus_example.h"

#include <fmt/core.h>

#include "engine/async/stream_waits.h"
#include "engine/core/log.h"
#include "framework/container.h"

namespace Tarnwick::Common::Modules::OfflineBonus {
namespace {

constexpr float SecondsAway = 10'000;
constexpr float RatePerSecond = 3.275f;

void LogBonus(float bonus) {
    engine::Log::Info(fmt::format("GENERATED BONUS: {}", bonus));
}

} // namespace

void OfflineBonusExample::OnEnabled() {
    ResolveContract();
}

void OfflineBonusExample::OnFirstFrame() {
    GenerateBonus();
}

void OfflineBonusExample::OnApplicationPause(bool paused) {
    if (!paused) {
        GenerateBonus();
    }
}

engine::Task<> OfflineBonusExample::ResolveContract() {
    // Until this has finished `_contract` is null, and GenerateBonus only warns.
    _contract = co_await Modules::All().ResolveAsync<COfflineBonusX>();
}

void OfflineBonusExample::GenerateBonus() const {
    if (!_contract) {
        engine::Log::Warning("GenerateBonus controller not initialized.", this);
        return;
    }
    // At an uptime of 12,000 s the last play time is 2,000; with the config's defaults that pays
    // 10,000 * 3.275 = 32,750. At an uptime of 10,000 s or less it is not above 0, and the bonus
    // is 0.
    _contract->GenerateBonus.Execute(
        {COfflineBonusX::GetCurrentTime() - SecondsAway, RatePerSecond, LogBonus});
}

} // namespace Tarnwick::Common::Modules::OfflineBonus
