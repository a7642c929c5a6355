#pragma once

#include "app/managers/m_sound.h"
#include "app/managers/m_vibrations.h"

namespace Pennick::Brindle::Gui {

/// The vibration and the sound of a click, for controls that are no SpecialButton.
inline void PlayClickFeedback() {
    AppManagers::Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}

} // namespace Pennick::Brindle::Gui
