#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/services/device.h"

namespace Pennick::Brindle::Configs {

enum class VibrationsTypes { UIButtonClick, RoundWin, RoundLose, Light };
ENGINE_ENUM(VibrationsTypes, UIButtonClick, RoundWin, RoundLose, Light)

struct VibrationParameters {
    static void Describe(engine::TypeBuilder<VibrationParameters>& type);

    engine::HapticKind hapticType = engine::HapticKind::None;
    /// Whether the two values below replace the default short pulse.
    bool useCustom = false;
    /// In milliseconds.
    int duration = 0;
    /// The amplitude; see engine::Device::Vibrate.
    int strength = 0;
};

using VibrationsDictionary = std::map<VibrationsTypes, VibrationParameters>;

/// What each type of vibration feels like. A type may be absent.
class VibrationsConfig : public engine::Asset {
    ENGINE_TYPE(VibrationsConfig, engine::Asset)

public:
    static void Describe(engine::TypeBuilder<VibrationsConfig>& type);

    VibrationsDictionary vibrations;
};

} // namespace Pennick::Brindle::Configs
