#pragma once

#include <memory>

#include "app/configs/sounds_config.h"
#include "app/managers/app_manager.h"
#include "engine/reactive/property.h"

namespace engine {
class AudioSource;
}

namespace Pennick::Brindle::AppManagers {

/// Plays the configured sounds and music while the saved sound switch is on. What is played while
/// it is off is dropped.
class MSound : public Manager<MSound> {
    ENGINE_TYPE(MSound, Manager<MSound>)

public:
    static void Describe(engine::TypeBuilder<MSound>& type);

    /// A type without an entry or a clip logs an error.
    void PlaySound(Configs::SoundTypes soundType);
    void PlaySound(const engine::AudioClip& clip, float volume);
    /// Loops the music from its start.
    void PlayMusic(Configs::MusicTypes musicType);
    void PauseMusic();
    void ResumeMusic();

    engine::Property<bool> SoundEnabled;
    engine::Property<bool> MusicEnabled;

private:
    engine::Task<> ManagerInitialization() override;
    /// Logs whatever is missing.
    bool CheckReferences();

    /// Null, and logged, when the type has no entry or no clip.
    template <class Dictionary>
    const Configs::AudioClipParameters* Find(const Dictionary& entries,
                                             typename Dictionary::key_type type,
                                             const std::string& kind);

    std::shared_ptr<Configs::SoundsConfig> _soundsConfig;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _soundSource;
};

/// The registered MSound, without waiting for it. Each logs an error while there is none.
namespace Sound {

void PlaySound(Configs::SoundTypes soundType);
void PlayMusic(Configs::MusicTypes musicType);
void PauseMusic();
void ResumeMusic();

} // namespace Sound
} // namespace Pennick::Brindle::AppManagers
