#pragma once

#include <memory>

#include "app/configs/vibrations_config.h"
#include "app/managers/app_manager.h"
#include "engine/reactive/property.h"

namespace Pennick::Brindle::AppManagers {

/// Plays the configured vibrations while the saved vibration switch is on.
class MVibrations : public Manager<MVibrations> {
    ENGINE_TYPE(MVibrations, Manager<MVibrations>)

public:
    static void Describe(engine::TypeBuilder<MVibrations>& type);

    /// A default pulse that comes right after another call is dropped. A type without an entry
    /// logs an error.
    void PlayVibration(Configs::VibrationsTypes vibrationType);

    engine::Property<bool> VibrationsEnabled;

private:
    engine::Task<> ManagerInitialization() override;

    std::shared_ptr<Configs::VibrationsConfig> _vibrationsConfig;
    bool _enableLog = false;
    /// Game time of the last vibration, played or dropped.
    float _lastVibrationStartTime = 0;
};

namespace Vibrations {

/// On the registered MVibrations, without waiting for it. Logs an error while there is none.
void PlayVibration(Configs::VibrationsTypes vibrationType);

} // namespace Vibrations
} // namespace Pennick::Brindle::AppManagers
