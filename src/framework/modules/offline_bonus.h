#pragma once

#include <functional>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/reactive/command.h"
#include "engine/scene/behaviour.h"
#include "framework/contract.h"

namespace Tarnwick::Common::Modules::OfflineBonus {

class OfflineBonusConfig : public engine::Asset {
    ENGINE_TYPE(OfflineBonusConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<OfflineBonusConfig>& type);

    /// The longest absence that counts.
    float maxWaitDays = 3;
    bool limitMaxBonusAmount = false;
    float maxBonusAmount = 0;
    /// An absence must be longer than this to earn anything.
    float secondsForGenerateBonus = 300;
};

template <class Amount>
struct BonusRequest {
    /// What COfflineBonusX::GetCurrentTime said then. One that is not above 0, or lies ahead
    /// because the device has been restarted, earns nothing.
    float lastPlayTime = 0;
    Amount ratePerSecond = 0;
    /// Gets the bonus, a whole number that is not negative, during the command's execution.
    std::function<void(Amount)> callback;
};

class COfflineBonusX : public Contract<COfflineBonusX> {
    ENGINE_TYPE(COfflineBonusX, Contract<COfflineBonusX>)

public:
    /// The device's uptime in whole seconds, sleep included.
    static float GetCurrentTime();

    engine::Command<BonusRequest<float>> GenerateBonus;
    engine::Command<BonusRequest<double>> GenerateBonusDouble;
};

/// Works out the reward for the time that the player was away. From its first enabling until it is
/// destroyed, COfflineBonusX is registered and answered.
class OfflineBonusX : public engine::Behaviour {
    ENGINE_TYPE(OfflineBonusX, engine::Behaviour)

public:
    static void Describe(engine::TypeBuilder<OfflineBonusX>& type);

private:
    static constexpr float HoursInDay = 24;
    static constexpr float SecondsInHour = 3600;

    void OnEnabled() override;
    void OnDestroyed() override;
    float GetPassedSeconds(float lastPlayTime) const;
    template <class Amount>
    void GenerateOfflineBonus(const BonusRequest<Amount>& request) const;

    std::shared_ptr<OfflineBonusConfig> _config;
    std::shared_ptr<COfflineBonusX> _contract;
    engine::SubscriptionGroup _lifetimeDisposables;
    engine::Subscription _registration;
};

} // namespace Tarnwick::Common::Modules::OfflineBonus
