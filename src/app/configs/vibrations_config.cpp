#include "app/configs/vibrations_config.h"

#include "engine/assets/fields.h"

namespace Pennick::Brindle::Configs {

void VibrationParameters::Describe(engine::TypeBuilder<VibrationParameters>& type) {
    type.Field("hapticType", &VibrationParameters::hapticType)
        .Field("useCustom", &VibrationParameters::useCustom)
        // A duration of 0 does not vibrate; the strength is an amplitude of the device.
        .Field("duration", &VibrationParameters::duration, engine::AtLeast(0))
        .Field("strength", &VibrationParameters::strength,
               engine::Between(0, engine::Device::StrongestAmplitude));
}

void VibrationsConfig::Describe(engine::TypeBuilder<VibrationsConfig>& type) {
    type.Field("vibrations", &VibrationsConfig::vibrations);
}

} // namespace Pennick::Brindle::Configs
