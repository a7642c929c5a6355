/*
 * Turns a vibration type into a device pulse: the manager looks the type up in its config and
 * plays either the entry's own duration and strength or a short default pulse. Initialization
 * copies the saved switch into a property, which is checked at the start of each play. The free
 * function forwards to the registered manager.
 */
#include "app/managers/m_vibrations.h"

#include "app/managers/m_data.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Pennick::Brindle::AppManagers {
namespace {

constexpr int PulseMilliseconds = 10;
constexpr int PulseAmplitude = 10;
// One millisecond longer than the 10 ms default pulse, so that one has ended before the next may
// start.
constexpr double PulseSpacingSeconds = 0.011;

} // namespace

void MVibrations::Describe(engine::TypeBuilder<MVibrations>& type) {
    type.Field("vibrationsConfig", &MVibrations::_vibrationsConfig)
        .Field("enableLog", &MVibrations::_enableLog);
}

engine::Task<> MVibrations::ManagerInitialization() {
    // PlayVibration dereferences the config unchecked, so a manager without one gives up its
    // registration here.
    if (!_vibrationsConfig) {
        LogError("[Vibrations] VibrationsConfig is not stated");
        LogError("[Vibrations] Couldn't initialize due to errors");
        AbortRegistration();
        co_return;
    }
    const auto data = co_await Managers::ResolveAsync<MData>();
    data->VibrationEnabled.Subscribe([this](bool enabled) { VibrationsEnabled = enabled; })
        .AddTo(LifetimeDisposables);
}

void MVibrations::PlayVibration(Configs::VibrationsTypes vibrationType) {
    if (!VibrationsEnabled.Value()) {
        return;
    }
    const auto found = _vibrationsConfig->vibrations.find(vibrationType);
    if (found == _vibrationsConfig->vibrations.end()) {
        LogError("[Vibrations] " + engine::NameOf(vibrationType) + " vibration is missing");
        return;
    }

    const Configs::VibrationParameters& vibration = found->second;
    const auto now = static_cast<float>(engine::Time::Now());
    if (vibration.useCustom) {
        engine::Device::Vibrate(vibration.duration, vibration.strength);
    } else if (now - _lastVibrationStartTime > PulseSpacingSeconds) {
        engine::Device::Vibrate(PulseMilliseconds, PulseAmplitude);
    }
    // Moved on even when the pulse was dropped, so each call restarts the wait: after a pulse at
    // 1.000 s, calls at 1.008 and 1.016 are both dropped.
    _lastVibrationStartTime = now;
    if (_enableLog) {
        Log("[Vibrations] Played " + engine::NameOf(vibrationType) + " vibration");
    }
}

void Vibrations::PlayVibration(Configs::VibrationsTypes vibrationType) {
    if (const auto manager = Managers::Resolve<MVibrations>()) {
        manager->PlayVibration(vibrationType);
    } else {
        engine::Log::Error(
            "[MVibration]: Action failed. Vibration Manager is not initialized yet.");
    }
}

} // namespace Pennick::Brindle::AppManagers
