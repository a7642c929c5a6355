#include "framework/modules/offline_bonus.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "engine/services/device.h"
#include "framework/container.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

void OfflineBonusConfig::Describe(engine::TypeBuilder<OfflineBonusConfig>& type) {
    // The time away is held below the longest wait, and a bonus below 0 would take money. The
    // time away is only compared with the seconds for a bonus: at 0 any time away pays.
    type.Field("maxWaitDays", &OfflineBonusConfig::maxWaitDays, engine::AtLeast(0))
        .Field("limitMaxBonusAmount", &OfflineBonusConfig::limitMaxBonusAmount)
        .Field("maxBonusAmount", &OfflineBonusConfig::maxBonusAmount, engine::AtLeast(0))
        .Field("secondsForGenerateBonus", &OfflineBonusConfig::secondsForGenerateBonus,
               engine::AtLeast(0));
}

float COfflineBonusX::GetCurrentTime() {
    return std::nearbyint(static_cast<float>(engine::Device::UptimeMilliseconds()) / 1000);
}

void OfflineBonusX::Describe(engine::TypeBuilder<OfflineBonusX>& type) {
    type.RequiredField("config", &OfflineBonusX::_config);
}

void OfflineBonusX::OnEnabled() {
    // A second subscription would pay every bonus twice.
    if (_contract) {
        return;
    }
    _contract = COfflineBonusX::Get(this, "");
    const auto generate = [this](const auto& request) { GenerateOfflineBonus(request); };
    _contract->GenerateBonus.Subscribe(generate).AddTo(_lifetimeDisposables);
    _contract->GenerateBonusDouble.Subscribe(generate).AddTo(_lifetimeDisposables);
    _registration = Modules::All().Register(_contract);
}

void OfflineBonusX::OnDestroyed() {
    // Its commands are answered no more, and another module may take its place.
    _registration.Dispose();
}

float OfflineBonusX::GetPassedSeconds(float lastPlayTime) const {
    const float longest = _config->maxWaitDays * HoursInDay * SecondsInHour;
    return lastPlayTime > 0
               ? engine::Clamp(COfflineBonusX::GetCurrentTime() - lastPlayTime, 0.0f, longest)
               : 0;
}

template <class Amount>
void OfflineBonusX::GenerateOfflineBonus(const BonusRequest<Amount>& request) const {
    const float seconds = GetPassedSeconds(request.lastPlayTime);
    Amount bonus = seconds > _config->secondsForGenerateBonus ? seconds * request.ratePerSecond : 0;
    if (_config->limitMaxBonusAmount) {
        bonus = std::min<Amount>(bonus, _config->maxBonusAmount);
    }
    request.callback(std::floor(std::max<Amount>(0, bonus)));
}

} // namespace Tarnwick::Common::Modules::OfflineBonus
